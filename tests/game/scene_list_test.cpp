// The build's scene list and the scenes the game's screens name: every
// `Scenes` value sits at its own position, the menu at 1 (level selection's
// Back goes there by position), and every scene a setting, a link or a
// button names is in the list.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/field_visitor.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "game/core/scenes.h"
#include "game/game_types.h"
#include "game/screens/level_card_button.h"
#include "game/screens/level_selection_screen.h"
#include "tests/support/test_host.h"

namespace {

// Reads the scene names, in build order, from the source tree's build.json. A missing file, bad
// JSON or an absent "scenes" key throws, which fails the calling test instead of giving it an
// empty list.
std::vector<std::string> buildList() {
  std::ifstream in(std::string(SALON_SOURCE_DIR) + "/content/scenes/build.json");
  const nlohmann::json doc = nlohmann::json::parse(in);
  return doc.at("scenes").get<std::vector<std::string>>();
}

TEST(SceneList, EveryScenesValueIsInTheBuildOnceAtItsOwnPosition) {
  const std::vector<std::string> build = buildList();
  // Stops the test here if the list has fewer than two entries, since build[1] is read next.
  ASSERT_GT(build.size(), 1u);
  EXPECT_EQ(build[1], "MyMainMenu") << "level selection's Back opens build position 1 as the menu";
  std::map<std::string, int> seen;
  for (const std::string& name : build) ++seen[name];
  // Indexing `seen` with a name the build lacks inserts a 0, so a missing scene fails with count 0
  // and a repeated one with 2 or more.
  for (const auto& [name, value] : engine::enumInfo<Scenes>().values) {
    EXPECT_EQ(seen[name], 1) << name << " must be in the build exactly once";
    // Guards the index below. The cast turns a negative value into a huge one, so it fails here
    // too.
    ASSERT_LT(static_cast<size_t>(value), build.size()) << name;
    EXPECT_EQ(build[value], name) << "Scenes::" << name << " is build position " << value;
  }
}

// Declared ahead because visitRecord calls it before its definition.
std::string levelButtonScene(int32_t levelButton);

// Collects the scene names a component's reflected fields hold: `Scenes`
// settings, SceneLink targets, and level buttons bound to SelectItem.
class SceneNames : public engine::FieldVisitor {
 public:
  std::set<std::string> names;

  void visit(const char*, bool&) override {}
  void visit(const char*, int32_t&) override {}
  void visit(const char*, float&) override {}
  // Strings count only under the field name "sceneName"; an empty one means no scene is named.
  void visit(const char* name, std::string& value) override {
    if (std::string_view(name) == "sceneName" && !value.empty()) names.insert(value);
  }
  void visit(const char*, engine::Vec2&) override {}
  void visit(const char*, engine::Vec3&) override {}
  void visit(const char*, engine::Color&) override {}
  void visitEnum(const char*, int32_t& value, const engine::EnumInfo& info) override {
    // Enums are told apart by the address of their info, so other enums are ignored. A number with
    // no name, say 99, is kept as "Scenes value 99", which the build check then reports as absent.
    if (&info == &engine::enumInfo<Scenes>()) {
      const std::string* n = info.nameOf(value);
      names.insert(n ? *n : "Scenes value " + std::to_string(value));
    }
  }
  void visitRef(const char*, engine::RefBase&) override {}
  void visitAsset(const char*, engine::AssetBase&) override {}
  void visitRecord(const char*, engine::RecordAccess& record) override {
    // The type name is tested for null before it is compared, and the match is what makes the cast
    // to OpCall valid.
    if (record.recordTypeName() && std::string_view(record.recordTypeName()) == "OpCall") {
      const auto& call = *static_cast<engine::OpCall*>(record.address());
      // The argument is a level button only when the call's target carries the level selection;
      // elsewhere "SelectItem" may mean something else.
      if (call.target && call.op == "SelectItem" && call.target->getComponent<VELMORA_LevelSelection>()) {
        names.insert(levelButtonScene(call.arg));
      }
    }
    // Goes on into the record's own fields, so names nested in records and lists are found too.
    record.visitFields(*this);
  }
  void visitList(const char*, engine::ListAccess& list) override {
    for (size_t i = 0; i < list.size(); ++i) list.visitElement(i, *this);
  }
};

// LoadLevel's value names double as scene names. An unknown number gives a text that matches no
// scene, so the test fails showing the number.
std::string levelButtonScene(int32_t levelButton) {
  const std::string* n = engine::enumInfo<VELMORA_LevelSelection::LoadLevel>().nameOf(levelButton);
  return n ? *n : "level button " + std::to_string(levelButton);
}

void collect(engine::GameObject& object, SceneNames& into) {
  for (const auto& c : object.components()) {
    c->fields(into);
    // The card's number is a plain integer, which the visitor skips, so it is read from the
    // component directly.
    if (const auto* card = dynamic_cast<const LevelCardButton*>(c.get())) into.names.insert(levelButtonScene(card->levelButton));
  }
  for (const auto& child : object.children()) collect(*child, into);
}

TEST(SceneList, EveryNamedSceneIsInTheBuild) {
  const std::vector<std::string> build = buildList();
  const std::set<std::string> inBuild(build.begin(), build.end());
  int scenesRead = 0;
  std::set<std::string> everyName;
  for (const std::string& scene : build) {
    // A listed scene without a file is passed over; the count after the loop keeps the test from
    // passing with nearly everything skipped.
    if (!std::filesystem::exists(std::string(SALON_SOURCE_DIR) + "/content/scenes/" + scene + ".json")) continue;
    testing_support::TestHost host({}, registerGameTypes);
    ASSERT_TRUE(host.load(scene)) << scene;
    SceneNames names;
    for (const auto& root : host.engine().scenes().active().roots()) collect(*root, names);
    for (const std::string& named : names.names)
      EXPECT_TRUE(inBuild.count(named)) << scene << " names '" << named << "', which is not in the build";
    everyName.insert(names.names.begin(), names.names.end());
    ++scenesRead;
  }
  EXPECT_GE(scenesRead, 2) << "the walk found the game's scene files";
  // The walk sees each way a scene is named: a setting, a link, a level button.
  for (const char* named : {"MyLevelSelection", "MyPlayerSelection", "SalonMode1"})
    EXPECT_TRUE(everyName.count(named)) << named << " was not found named anywhere";
}

}  // namespace
