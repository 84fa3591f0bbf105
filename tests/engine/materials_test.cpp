// Materials: sharing by name, per-renderer copies, and which picture a
// renderer draws.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/engine.h"
#include "engine/gfx/draw_context.h"
#include "engine/gfx/mesh_renderer.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_draw_context.h"
#include "tests/support/test_host.h"

using namespace engine;

namespace {

using testing_support::DrawnQuad;
using testing_support::RecordingContext;

// Writes a square picture of the given side. The folder is made first because opening a stream
// does not create it.
void writePng(const std::filesystem::path& file, int size) {
  Texture picture(size, size);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(encodePng(picture, bytes));
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A content folder with two pictures, art/body.png and art/detail.png,
// in force while it lives.
struct ContentFolder {
  // The old root is read in the initialiser list, before the body changes it, so the destructor
  // has the right one to put back. The pictures exist before the root points at them.
  ContentFolder() : dir(testing_support::uniqueTempDir("materials")), previous(contentRoot()) {
    writePng(dir / "art/body.png", 4);
    writePng(dir / "art/detail.png", 2);
    setContentRoot(dir);
  }
  ~ContentFolder() {
    // The root is put back first, so it never names a deleted folder.
    setContentRoot(previous);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir, previous;
};

// Tests compare this pointer with the one a material gives, so they rely on one path yielding one
// shared Texture object rather than a fresh load each time.
std::shared_ptr<Texture> file(const char* path) { return Asset<Texture>(path).get(); }

class MaterialsTest : public ::testing::Test {
 protected:
  // Builds a definition as a scene file would give it: each pair is a property name and a picture
  // path under the content root. The path is only set here; no picture is handed in.
  static Material material(std::string name, std::vector<std::pair<std::string, std::string>> textures) {
    Material m;
    m.name = std::move(name);
    for (auto& [property, path] : textures) {
      MaterialTexture t;
      t.property = property;
      t.texture.setPath(path);
      m.textures.push_back(std::move(t));
    }
    return m;
  }

  // Adds a renderer of type R to a new object and hands it back awake. The object belongs to the
  // engine, so the reference is good until that object is destroyed.
  template <class R = MeshRenderer>
  R& renderer(const char* objectName, std::vector<Material> materials) {
    GameObject& o = engine_.createObject(objectName);
    o.setActive(false);  // fields first, as the scene loader does, then awake
    R& r = o.addComponent<R>();
    r.materialDefinitions = std::move(materials);
    o.setActive(true);
    return r;
  }

  // Returns the texture of the single quad the renderer draws, for comparing by address. Null
  // means either a plain fill or no quad at all; the check on the count tells the two apart.
  static const Texture* drawn(MeshRenderer& r) {
    RecordingContext context;
    r.draw(context);
    EXPECT_EQ(context.quads.size(), 1u);
    return context.quads.empty() ? nullptr : context.quads[0].texture;
  }

  // Declared before the engine so that the content root is set when the engine starts and the
  // pictures outlast everything that uses them.
  ContentFolder content_;
  Engine engine_;
};

TEST_F(MaterialsTest, RenderersNamingOneMaterialShareIt) {
  MeshRenderer& a = renderer("A", {material("Body", {{"_MainTex", "art/body.png"}})});
  // A different renderer class with the same material name: sharing goes by the name, not by the
  // kind of renderer.
  SkinnedMeshRenderer& b = renderer<SkinnedMeshRenderer>("B", {material("Body", {{"_MainTex", "art/body.png"}})});
  ASSERT_EQ(a.sharedMaterials().size(), 1u);
  EXPECT_EQ(a.sharedMaterials()[0], b.sharedMaterials()[0]);
  EXPECT_EQ(MaterialLibrary::find("Body"), a.sharedMaterials()[0]);

  auto skin = std::make_shared<Texture>(8, 8);
  // Changed through A only, so B drawing the skin proves that both hold the same object.
  a.sharedMaterials()[0]->setTexture("_MainTex", skin);
  EXPECT_EQ(drawn(a), skin.get());
  EXPECT_EQ(drawn(b), skin.get()) << "a change to the shared material shows everywhere";
}

TEST_F(MaterialsTest, InstancesOfOneRendererLeaveTheOthersUnchanged) {
  MeshRenderer& a = renderer("A", {material("Body", {{"_MainTex", "art/body.png"}})});
  MeshRenderer& b = renderer<SkinnedMeshRenderer>("B", {material("Body", {{"_MainTex", "art/body.png"}})});
  auto skin = std::make_shared<Texture>(8, 8);

  // materials() gives A copies of its own, so the new skin lands on a copy.
  a.materials()[0]->setTexture("_MainTex", skin);

  EXPECT_EQ(drawn(a), skin.get());
  EXPECT_EQ(drawn(b), file("art/body.png").get());
  // A still lists the untouched shared material here, although it now draws its own copy.
  EXPECT_EQ(a.sharedMaterials()[0]->getTexture("_MainTex"), file("art/body.png"));
}

TEST_F(MaterialsTest, FirstAccessCopiesOnceAndTheCopiesAreKept) {
  MeshRenderer& a = renderer("A", {material("Body", {{"_MainTex", "art/body.png"}}), material("Eyes", {})});
  MeshRenderer& b = renderer("B", {material("Body", {{"_MainTex", "art/body.png"}})});
  auto early = std::make_shared<Texture>(8, 8);
  // Set before the first materials() call, so the copy has to carry a run-time texture and not
  // just go back to the file.
  a.sharedMaterials()[0]->setTexture("_MainTex", early);

  const auto first = a.materials();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_NE(first[0], a.sharedMaterials()[0]) << "an instance, not the shared object";
  EXPECT_EQ(first[0]->getTexture("_MainTex"), early) << "copied as it was at the time";
  // The vectors hold shared pointers, so equality means the very same instances, not merely equal
  // contents.
  EXPECT_EQ(a.materials(), first) << "the second call copies nothing new";
  EXPECT_EQ(a.material(), first[0].get());

  auto late = std::make_shared<Texture>(8, 8);
  // Goes through B, since A has its own copies by now; the shared material is still the one both
  // were built from.
  b.sharedMaterials()[0]->setTexture("_MainTex", late);
  EXPECT_EQ(drawn(b), late.get());
  EXPECT_EQ(drawn(a), early.get()) << "a renderer with its own copies no longer follows the shared one";
}

TEST_F(MaterialsTest, MainTexDecidesTheDrawnPicture) {
  struct Case {
    const char* name;
    std::vector<Material> materials;
    const char* expected;  // null: a plain fill
  };
  // Each case uses its own material names. The renderers of earlier rounds stay alive in the same
  // engine, and a repeated name would bring back the first definition.
  const Case cases[] = {
      {"main only", {material("M1", {{"_MainTex", "art/body.png"}})}, "art/body.png"},
      {"main after another", {material("M2", {{"_Detail", "art/detail.png"}, {"_MainTex", "art/body.png"}})},
       "art/body.png"},
      {"no main", {material("M3", {{"_Detail", "art/detail.png"}})}, nullptr},
      {"first material wins",
       {material("M4", {{"_MainTex", "art/detail.png"}}), material("M5", {{"_MainTex", "art/body.png"}})},
       "art/detail.png"},
      {"no material", {}, nullptr},
  };
  for (const Case& c : cases) {
    MeshRenderer& r = renderer(c.name, c.materials);
    r.size = {200, 100};
    r.color = {1, 0.5f, 0.5f, 1};
    r.gameObject().setLocalPosition({50, 20, 0});
    RecordingContext context;
    r.draw(context);
    ASSERT_EQ(context.quads.size(), 1u) << c.name;
    EXPECT_EQ(context.quads[0].texture, c.expected ? file(c.expected).get() : nullptr) << c.name;
    EXPECT_EQ(context.quads[0].tint, r.color) << c.name;
    // The quad is centred on the object: x runs 50 - 100 = -50 to 50 + 100 = 150, y runs 20 - 50 =
    // -30 to 20 + 50 = 70. Corners 0 and 2 are opposite, so these two fix the whole rectangle.
    EXPECT_EQ(context.quads[0].quad.corner[0], (Vec2{-50, -30})) << c.name;
    EXPECT_EQ(context.quads[0].quad.corner[2], (Vec2{150, 70})) << c.name;
  }
}

TEST_F(MaterialsTest, RunTimeTextureWinsOverTheFileUntilTakenAway) {
  // A bare material with no renderer: the rule for choosing a texture lives in Material itself.
  Material m = material("Skin", {{"_MainTex", "art/body.png"}});
  auto skin = std::make_shared<Texture>(8, 8);
  m.setTexture("_MainTex", skin);
  EXPECT_EQ(m.getTexture("_MainTex"), skin);
  // Null takes the run-time texture away rather than hiding the file's picture behind an empty
  // one.
  m.setTexture("_MainTex", nullptr);
  EXPECT_EQ(m.getTexture("_MainTex"), file("art/body.png"));
  EXPECT_EQ(m.getTexture("_Missing"), nullptr);

  testing_support::LogCapture log;
  m.setTexture("", skin);
  EXPECT_TRUE(log.contains("without a property name"));
}

TEST_F(MaterialsTest, BadUseIsLoggedAndTheGameGoesOn) {
  // Capturing starts before the renderers are made, because the clash is reported when B wakes up.
  testing_support::LogCapture log;
  MeshRenderer& a = renderer("A", {material("Body", {{"_MainTex", "art/body.png"}})});
  MeshRenderer& b = renderer("B", {material("Body", {{"_MainTex", "art/detail.png"}})});
  EXPECT_TRUE(log.contains("material 'Body' on 'B'")) << "two definitions under one name";
  EXPECT_EQ(drawn(b), file("art/body.png").get()) << "the first definition is kept";
  EXPECT_EQ(a.sharedMaterials()[0], b.sharedMaterials()[0]);

  MeshRenderer& bare = renderer("Bare", {});
  // A renderer without materials gives null and a log line, so callers have to check the pointer.
  EXPECT_EQ(bare.material(), nullptr);
  EXPECT_TRUE(log.contains("'Bare' has no material"));
}

TEST_F(MaterialsTest, SharedMaterialsLastAsLongAsARendererHoldsThem) {
  MeshRenderer& first = renderer("A", {material("Hair", {{"_MainTex", "art/body.png"}})});
  // Leaves a mark on the shared material; if it survived the renderer, the last check would draw
  // this texture instead of the file's.
  first.sharedMaterials()[0]->setTexture("_MainTex", std::make_shared<Texture>(8, 8));
  engine_.destroy(first.gameObject());
  static_cast<ManualClock&>(engine_.clock()).advance(1.0 / 60);
  // Runs a frame so that the destroyed object is really gone. The reference first must not be used
  // after this.
  engine_.step();
  // Null here means the library does not keep a material alive by itself; only the renderers do.
  EXPECT_EQ(MaterialLibrary::find("Hair"), nullptr) << "gone with the last renderer";

  MeshRenderer& next = renderer("B", {material("Hair", {{"_MainTex", "art/body.png"}})});
  EXPECT_EQ(drawn(next), file("art/body.png").get()) << "a new scene starts from the files";
}

TEST(MaterialScenes, SceneFilesNameMaterialsBySharedMaterials) {
  ContentFolder content;
  std::filesystem::create_directories(content.dir / "scenes");
  // The temporary stream is closed at the end of this statement, so the scene is complete on disk
  // before the host loads it.
  std::ofstream(content.dir / "scenes/Mats.json") << R"({ "objects": [
    { "name": "Body", "components": [ { "type": "SkinnedMeshRenderer", "fields": {
        "size": [300, 600], "sortingOrder": 4, "color": "#FFFFFF",
        "sharedMaterials": [ { "name": "Skin", "textures": [
            { "property": "_MainTex", "texture": "art/body.png" } ] } ] } } ] },
    { "name": "Hand", "components": [ { "type": "MeshRenderer", "fields": {
        "sharedMaterials": [ { "name": "Skin", "textures": [
            { "property": "_MainTex", "texture": "art/body.png" } ] } ] } } ] } ] })";
  // The callback registers the material types, which the loader needs to turn the "type" names
  // into components.
  testing_support::TestHost host(content.dir, [] { registerMaterialTypes(); });
  ASSERT_TRUE(host.load("Mats"));
  auto& body = host.component<SkinnedMeshRenderer>("Body");
  auto& hand = host.component<MeshRenderer>("Hand");
  EXPECT_EQ(body.sortingOrder(), 4);
  EXPECT_EQ(body.size, (Vec2{300, 600}));
  // Both objects spell out "Skin" in full, yet they end up with one shared material, as when
  // renderers are built in code. Using at() turns an empty list into a test failure instead of
  // undefined behaviour.
  EXPECT_EQ(body.sharedMaterials().at(0), hand.sharedMaterials().at(0));
  EXPECT_EQ(body.drawnTexture(), file("art/body.png"));
}

}  // namespace
