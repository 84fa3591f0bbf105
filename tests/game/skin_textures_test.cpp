// Character skins: Helper::SetTextures dresses the body materials of a
// character's active renderers and nothing else.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/gfx/mesh_renderer.h"
#include "game/core/skin_textures.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::SkinnedMeshRenderer;
using engine::Texture;

class CharacterSkins : public ::testing::Test {
 protected:
  // Adds an R with one material definition per name, in the order given, so a test can address
  // materials by index.
  template <class R>
  R& renderer(GameObject& o, std::vector<std::string> materialNames) {
    // Remembered so that an object made inactive, such as Spare, is still inactive afterwards.
    const bool active = o.activeSelf();
    o.setActive(false);  // materials first, as the scene loader does, then awake
    R& r = o.addComponent<R>();
    for (std::string& name : materialNames) {
      engine::Material m;
      m.name = std::move(name);
      r.materialDefinitions.push_back(std::move(m));
    }
    o.setActive(active);
    return r;
  }
  // Makes an object under `parent`, or at the root when it is null, and sets its own active flag
  // only.
  GameObject& object(const char* name, GameObject* parent = nullptr, bool active = true) {
    GameObject& o = engine_.createObject(name, parent);
    o.setActive(active);
    return o;
  }

  // Each test gets a fresh engine, which outlives the references the helpers return within that
  // test.
  engine::Engine engine_;
};

// Girl holds Arms, Dress with Legs under it, and the inactive Spare with Foot under it; Twin
// stands outside her tree. Each object rules one way of matching in or out.
TEST_F(CharacterSkins, OnlyBodyMaterialsOfActiveRenderersTakeTheSkin) {
  GameObject& girl = object("Girl");
  auto& body = renderer<SkinnedMeshRenderer>(girl, {"Girl_Body", "Girl_Hair"});
  auto& arms = renderer<MeshRenderer>(object("Arms", &girl), {"Arm_Body_Left", "Nails", "Arm_Body_Right"});
  GameObject& dress = object("Dress", &girl);
  auto& gown = renderer<MeshRenderer>(dress, {"Dress"});
  // Legs and its parent are active, so only the lower-case "body" keeps the skin off it.
  auto& legs = renderer<SkinnedMeshRenderer>(object("Legs", &dress), {"Legs_body"});
  GameObject& spare = object("Spare", &girl, /*active=*/false);
  auto& spareBody = renderer<SkinnedMeshRenderer>(spare, {"Spare_Body"});
  // Foot's own flag is on and its name matches; only its parent Spare being inactive excludes it.
  auto& foot = renderer<MeshRenderer>(object("Foot", &spare), {"Foot_Body"});
  auto& twin = renderer<SkinnedMeshRenderer>(object("Twin"), {"Girl_Body"});

  auto tint = std::make_shared<Texture>(2, 2);
  // Set before the call, so a skin wrongly put on the hair would replace a picture that can be
  // checked.
  body.materials()[1]->setTexture(engine::kMainTexture, tint);  // the hair already has a picture of its own
  auto skin = std::make_shared<Texture>(4, 4);

  Helper::SetTextures(girl, skin);

  // Holds the renderer by reference, so the loop reads the materials as the call left them.
  // Textures compare by pointer, and null means none was set.
  struct Case {
    const char* what;
    MeshRenderer& renderer;
    size_t material;
    std::shared_ptr<Texture> expected;
  };
  const Case cases[] = {
      {"the body", body, 0, skin},
      {"the hair keeps its picture", body, 1, tint},
      {"every body material of one renderer", arms, 0, skin},
      {"not the nails between them", arms, 1, nullptr},
      {"every body material of one renderer", arms, 2, skin},
      {"a dress", gown, 0, nullptr},
      {"the match is case-sensitive", legs, 0, nullptr},
      {"an inactive descendant", spareBody, 0, nullptr},
      {"an active object under an inactive one", foot, 0, nullptr},
      {"another character sharing the body material", twin, 0, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.renderer.materials().at(c.material)->getTexture(engine::kMainTexture), c.expected) << c.what;

  EXPECT_EQ(body.drawnTexture(), skin) << "what is drawn";
  EXPECT_EQ(twin.drawnTexture(), nullptr);
  // Girl's skin must land on the renderer's own materials, or others using the shared one would
  // change with her.
  EXPECT_EQ(body.sharedMaterials()[0]->getTexture(engine::kMainTexture), nullptr) << "the shared material is untouched";
}

TEST_F(CharacterSkins, ASecondSkinReplacesTheFirst) {
  GameObject& girl = object("Girl");
  auto& body = renderer<SkinnedMeshRenderer>(girl, {"Girl_Body"});
  // Both have the same size, so only their identity shows which one is drawn.
  auto first = std::make_shared<Texture>(4, 4), second = std::make_shared<Texture>(4, 4);
  Helper::SetTextures(girl, first);
  Helper::SetTextures(girl, second);
  EXPECT_EQ(body.drawnTexture(), second);
}

}  // namespace
