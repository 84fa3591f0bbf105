// Scene and prefab files: every field kind read, broken files reported with
// file, object and field, prefab instances with overrides, and the JSON
// reader and writer they are built on.
#include "engine/serial/scene_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/serial/json_reader.h"
#include "engine/serial/json_writer.h"
#include "engine/serial/scene_dump.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

using nlohmann::json;

// Builds scenes and prefabs from JSON in a throwaway content folder and checks the objects, bound
// references and error texts that come out. The small records and components declared first supply
// the field kinds; their fields() methods are the one description that reading, writing and
// dumping share. ContentTest registers the components and moves the content root before a test,
// then puts the root back, so tests that name a component type or a content path need that
// fixture. Broken scenes run as tables through BrokenScene, and unusual but valid values through
// AcceptedForm. References are written as paths, which the reader only lists; building a scene or
// prefab binds them to objects.
enum class Finish { Matte = 0, Glossy = 1, Sparkle = 2 };
// Files hold the names, not the numbers: "Sparkle" reads as 2, while "Shiny" and a bare 1 are both
// refused. The numbers here must match those of the enum.
ENGINE_ENUM(Finish, {{"Matte", 0}, {"Glossy", 1}, {"Sparkle", 2}})

// The smallest asset there is: a file's text.
struct Swatch {
  // Appears in error texts, as in "no swatch file 'art/nope.swatch'".
  static constexpr const char* kAssetKind = "swatch";
  std::string text;
  // A file that cannot be opened gives a Swatch with empty text, not null, so a missing file has
  // to be noticed before this is called.
  static std::shared_ptr<Swatch> loadAsset(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return std::make_shared<Swatch>(Swatch{s.str()});
  }
};

// A record nested inside TestChair and Booking. Faults in it are reported with a dotted path such
// as 'styling.sped'.
struct Styling {
  float speed = 1;
  Finish finish = Finish::Matte;
  // The member names given to the macro are the keys in the JSON, so renaming a member changes
  // what files must say.
  void fields(FieldVisitor& v) { ENGINE_FIELDS(v, speed, finish); }
};

struct PriceTag {
  std::string label;
  int32_t price = 0;
  // Puts a reference inside a list element, which gives labels and errors an indexed path such as
  // 'prices[1].shelf'. Saved records use this type too, but there a path written for it is
  // refused.
  Ref<GameObject> shelf;
  void fields(FieldVisitor& v) { ENGINE_FIELDS(v, label, price, shelf); }
};

// The target for component references and operations. Operation checks need a component with its
// own set of names, so that "Blow" is known here and unknown on TestChair.
class TestDryer : public Component {
  ENGINE_COMPONENT(TestDryer)
 public:
  int32_t heat = 0;
  void fields(FieldVisitor& v) override { ENGINE_FIELDS(v, heat); }
  void blow() {}
  void setHeat(int32_t h) { heat = h; }
  // The strings are what "op" in a file must match, and they need not equal the method names:
  // "SetHeat" calls setHeat with the number given as "arg", while "Blow" takes none.
  static void ops(OpTable<TestDryer>& op) {
    op("Blow", &TestDryer::blow);
    op("SetHeat", &TestDryer::setHeat);
  }
};

class TestChair : public Component {
  ENGINE_COMPONENT(TestChair)
 public:
  bool reclines = false;
  int32_t seats = 0;
  float height = 0;
  std::string label;
  Vec2 footrest;
  Vec3 offset;
  Color tint;
  Finish finish = Finish::Matte;
  Ref<GameObject> mirror;
  // A file gives the object's path only; the component type comes from the Ref, so an object
  // without a TestDryer is an error.
  Ref<TestDryer> dryer;
  Asset<Swatch> swatch;
  Styling styling;
  std::vector<PriceTag> prices;
  // The length is part of the type, so [1, 2] is refused with "expected 3 elements, got 2",
  // whereas the vectors take lists of different lengths.
  std::array<int32_t, 3> slots{};
  // Each element names a target and an operation, with an optional component and argument. Both
  // target and operation are checked when the scene is built.
  std::vector<OpCall> onSit;

  void fields(FieldVisitor& v) override {
    // The order matters to callers: the reader lists references in this order, mirror before
    // dryer, even though a parsed nlohmann::json sorts its keys and would put dryer first.
    ENGINE_FIELDS(v, reclines, seats, height, label, footrest, offset, tint, finish, mirror, dryer, swatch, styling,
                  prices, slots, onSit);
  }
  void sit() {}
  static void ops(OpTable<TestChair>& op) { op("Sit", &TestChair::sit); }
};

// A record as a saved file would hold it: every kind but references.
struct Booking {
  bool confirmed = false;
  int32_t minutes = 0;
  float tip = 0;
  std::string client;
  Vec2 seat;
  Vec3 spot;
  Color dye;
  Finish finish = Finish::Matte;
  Asset<Swatch> swatch;
  Styling styling;
  // PriceTag brings a reference into the record after all. Left unset, it is written as null and
  // reads back without an error.
  std::vector<PriceTag> extras;
  std::array<int32_t, 2> slots{};
  // std::vector<bool> packs its elements and has no bool& to hand out, so the reader and writer
  // cannot treat it like the other lists.
  std::vector<bool> reminders;
  void fields(FieldVisitor& v) {
    ENGINE_FIELDS(v, confirmed, minutes, tip, client, seat, spot, dye, finish, swatch, styling, extras, slots,
                  reminders);
  }
};

// Only a label for error texts: the scene text is passed in directly, and no file is written under
// this name.
const char* const kSceneFile = "scenes/Test.json";

// A content folder of its own, with the prefabs the tests use.
class ContentTest : public ::testing::Test {
 protected:
  // Several tests may run in one process, so the same two types are registered again and again,
  // and the registry has to accept that.
  void SetUp() override {
    registry().add<TestChair>();
    registry().add<TestDryer>();
    // Saved before the root is replaced below, so that TearDown can put it back for tests that
    // follow.
    savedRoot_ = contentRoot();
    // The process id keeps test processes running side by side out of each other's folder. Within
    // one process the name repeats, which works because TearDown deletes the folder.
    content_ = std::filesystem::temp_directory_path() /
               ("scene-loader-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(content_);
    setContentRoot(content_);

    write("art/towel.swatch", "striped");
    // Written by a generator, as most of the game's are: it says so at its top.
    write("prefabs/Chair.json", R"({"madeBy": "tools/chairs.py", "root": {
      "name": "Chair",
      "components": [
        {"type": "TestChair", "fields": {"label": "Basic", "seats": 1, "mirror": "Mirror", "dryer": ".",
                                         "onSit": [{"target": "Mirror", "op": "Blow"}]}},
        {"type": "TestDryer"}],
      "children": [
        {"name": "Mirror", "components": [{"type": "TestDryer"}]},
        {"name": "Label", "position": [0, 1]}]}})");
    // A prefab holding a prefab, pointing the inner chair at its own lamp.
    write("prefabs/Station.json", R"({"root": {
      "name": "Station",
      "children": [
        {"prefab": "prefabs/Chair.json",
         "overrides": [{"path": ".", "component": "TestChair", "fields": {"mirror": "Lamp"}}]},
        {"name": "Lamp"}]}})");
    // A holds B and B holds A. The fault is expected against LoopB.json, the file whose reference
    // closes the circle.
    write("prefabs/LoopA.json", R"({"root": {"name": "A", "children": [{"prefab": "prefabs/LoopB.json"}]}})");
    write("prefabs/LoopB.json", R"({"root": {"name": "B", "children": [{"prefab": "prefabs/LoopA.json"}]}})");
    // 1e400 is valid JSON grammar but beyond the largest double, about 1.8e308.
    write("prefabs/Huge.json", R"({"root": {"name": "Huge", "position": [1e400, 0]}})");
    // The brackets balance, so nothing but the depth of 100000, against a limit of 64, is wrong
    // with this file.
    write("prefabs/Deep.json", R"({"root": {"name": "Deep", "position": )" + std::string(100000, '[') +
                                   std::string(100000, ']') + "}}");
    // Well-formed JSON whose one fault is a text in an integer field. It is loaded both from
    // inside a scene and on its own, to compare how the object's path is reported.
    write("prefabs/Broken.json", R"({"root": {"name": "Broken", "children": [
      {"name": "Seat", "components": [{"type": "TestChair", "fields": {"seats": "many"}}]}]}})");
  }

  void TearDown() override {
    // The root goes back first, so it does not point at a deleted folder.
    setContentRoot(savedRoot_);
    std::filesystem::remove_all(content_);
  }

  // Creates missing parent folders and replaces an existing file. The stream is a temporary, so
  // the text is flushed and the file closed before the function returns.
  void write(const std::string& relative, const std::string& text) {
    const auto file = content_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  // Only the scene text comes from the caller; prefabs and assets it names are still read from
  // content_. The last two arguments become the scene's name and build index.
  static SceneBuildResult build(const std::string& text) { return buildScene(text, kSceneFile, "Test", 0); }

  // Gives null both when the path finds no object and when the object lacks the component, so a
  // failed lookup does not say which it was.
  template <class T>
  static T* componentAt(const Scene& scene, const std::string& path) {
    GameObject* o = scene.find(path);
    return o ? o->getComponent<T>() : nullptr;
  }

  std::filesystem::path savedRoot_;
  std::filesystem::path content_;
};

// "Salon" with a mirror, a dryer and a chair whose TestChair gets `chairFields`.
std::string salonWithChair(const std::string& chairFields, const std::string& extraChildren = "") {
  // extraChildren is pasted straight after the third child and so must start with a comma. What it
  // adds gets index 3, which is why objects without a usable name are expected as
  // 'Salon/children[3]'.
  return R"({"objects": [{"name": "Salon", "children": [
    {"name": "Mirror"},
    {"name": "Dryer", "components": [{"type": "TestDryer"}]},
    {"name": "Chair", "components": [{"type": "TestChair", "fields": {)" +
         chairFields + "}}]}" + extraChildren + "]}]}";
}

TEST_F(ContentTest, GoodSceneReadsEveryField) {
  SceneBuildResult result = build(R"({"madeBy": "tools/salon.py", "objects": [
    {"name": "Salon", "position": [10, 20], "rotation": [0, 0, 90], "scale": [2, 3], "children": [
      {"name": "Mirror", "active": false},
      {"name": "Dryer", "components": [{"type": "TestDryer", "fields": {"heat": 3}}]},
      {"name": "Chair", "position": [1, 2, 3], "components": [{"type": "TestChair", "enabled": false, "fields": {
        "reclines": true, "seats": -2, "height": 1.5, "label": "Deluxe",
        "footrest": [0.5, 1], "offset": [1, 2], "tint": "#FF800040", "finish": "Sparkle",
        "mirror": "Salon/Mirror", "dryer": "Salon/Dryer", "swatch": "art/towel.swatch",
        "styling": {"speed": 2},
        "prices": [{"label": "Cut", "price": 12, "shelf": "Salon/Mirror"}, {"label": "Dye", "price": 30}],
        "slots": [7, 8, 9],
        "onSit": [{"target": "Salon/Dryer", "op": "SetHeat", "arg": 5},
                  {"target": "Salon/Chair", "component": "TestChair", "op": "Sit"}]}}]}]}]})");

  ASSERT_TRUE(result.scene) << ::testing::PrintToString(result.errors);
  EXPECT_TRUE(result.errors.empty());
  const Scene& scene = *result.scene;
  EXPECT_EQ(scene.name(), "Test");
  EXPECT_EQ(scene.buildIndex(), 0);
  ASSERT_EQ(scene.roots().size(), 1u);

  GameObject* salon = scene.find("Salon");
  // Vectors with three parts may be written with two. The missing z becomes 0 for a position but 1
  // for a scale, as the scale check below shows.
  EXPECT_EQ(salon->localPosition(), (Vec3{10, 20, 0}));
  EXPECT_EQ(salon->localEuler(), (Vec3{0, 0, 90}));
  EXPECT_EQ(salon->localScale(), (Vec3{2, 3, 1}));
  EXPECT_FALSE(scene.find("Salon/Mirror")->activeSelf());
  EXPECT_TRUE(scene.find("Salon/Chair")->activeSelf());
  EXPECT_EQ(componentAt<TestDryer>(scene, "Salon/Dryer")->heat, 3);

  TestChair* chair = componentAt<TestChair>(scene, "Salon/Chair");
  ASSERT_NE(chair, nullptr);
  EXPECT_FALSE(chair->enabled());
  EXPECT_TRUE(chair->reclines);
  EXPECT_EQ(chair->seats, -2);
  EXPECT_FLOAT_EQ(chair->height, 1.5f);
  EXPECT_EQ(chair->label, "Deluxe");
  EXPECT_EQ(chair->footrest, (Vec2{0.5f, 1}));
  // Two numbers are enough here too, with z left at 0; four are refused in the vec3_too_long case.
  EXPECT_EQ(chair->offset, (Vec3{1, 2, 0}));
  // The hex digits are red, green, blue, alpha: 80 is 128 and 40 is 64, each divided by 255.
  EXPECT_EQ(chair->tint, (Color{1, 128 / 255.0f, 0, 64 / 255.0f}));
  EXPECT_EQ(chair->finish, Finish::Sparkle);
  EXPECT_EQ(chair->mirror.get(), scene.find("Salon/Mirror"));
  // The file names the object, and the reference ends up on its TestDryer component.
  EXPECT_EQ(chair->dryer.get(), componentAt<TestDryer>(scene, "Salon/Dryer"));
  EXPECT_EQ(chair->swatch.path(), "art/towel.swatch");
  ASSERT_TRUE(chair->swatch.get());
  EXPECT_EQ(chair->swatch.get()->text, "striped");
  EXPECT_FLOAT_EQ(chair->styling.speed, 2);
  EXPECT_EQ(chair->styling.finish, Finish::Matte) << "absent members keep their values";
  ASSERT_EQ(chair->prices.size(), 2u);
  EXPECT_EQ(chair->prices[0].label, "Cut");
  EXPECT_EQ(chair->prices[0].price, 12);
  EXPECT_EQ(chair->prices[0].shelf.get(), scene.find("Salon/Mirror"));
  EXPECT_EQ(chair->prices[1].price, 30);
  // The second price tag leaves out "shelf", so its reference stays unset without being a fault.
  EXPECT_FALSE(chair->prices[1].shelf);
  EXPECT_EQ(chair->slots, (std::array<int32_t, 3>{7, 8, 9}));
  ASSERT_EQ(chair->onSit.size(), 2u);
  EXPECT_EQ(chair->onSit[0].target.get(), scene.find("Salon/Dryer"));
  EXPECT_EQ(chair->onSit[0].op, "SetHeat");
  EXPECT_EQ(chair->onSit[0].arg, 5);
  // "component" is optional: the first call leaves it out and finds SetHeat on the dryer, while
  // this one names the type it wants.
  EXPECT_EQ(chair->onSit[1].component, "TestChair");

  // Labels name the field for a later MissingReference, set or not.
  EXPECT_EQ(chair->dryer.label(), "field 'dryer' of TestChair on 'Salon/Chair'");
  EXPECT_EQ(chair->prices[1].shelf.label(), "field 'prices[1].shelf' of TestChair on 'Salon/Chair'");
}

TEST_F(ContentTest, DuplicateSiblingNamesAreAllowedAndTheFirstAnswersPaths) {
  SceneBuildResult result = build(R"({"objects": [
    {"name": "Salon", "children": [{"name": "Spot", "position": [1, 0]}, {"name": "Spot", "position": [2, 0]}]},
    {"name": "Chair", "components": [{"type": "TestChair", "fields": {"mirror": "Salon/Spot"}}]}]})");

  ASSERT_TRUE(result.scene) << ::testing::PrintToString(result.errors);
  EXPECT_EQ(result.scene->find("Salon")->childCount(), 2u);
  // The first Spot lies at x = 1 and the second at x = 2, so the number tells which one the path
  // found.
  EXPECT_EQ(componentAt<TestChair>(*result.scene, "Chair")->mirror->localPosition().x, 1);
}

// One broken thing per case; the error must say where it is.
struct BrokenCase {
  // Becomes part of the test's name through caseName, so it may hold only letters, digits and
  // underscores and must be unique within its suite.
  const char* name;
  std::string scene;
  std::string object;  // empty for faults of the file as a whole
  std::string detail;  // the field, key or value the text must name
  // Prefab cases override this, because a fault is reported against the file that contains it,
  // even when a scene pulled that file in.
  std::string file = kSceneFile;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside BrokenCase.
// Printing the name alone keeps scene texts, some of them megabytes long, out of the output.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// Test names from the table, so a failure says which case.
const auto caseName = [](const auto& info) { return std::string(info.param.name); };

// Combining the fixture with the parameter gives each case a fresh content folder.
class BrokenScene : public ContentTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenScene, IsRejectedWithAnErrorSayingWhere) {
  const BrokenCase& c = GetParam();
  SceneBuildResult result = build(c.scene);

  EXPECT_FALSE(result.scene);
  // With an object the start is, for example, "scenes/Test.json: object 'Salon/Chair'". The
  // closing quote matters: it keeps a fault on a deeper path such as 'Salon/Chair/Seat' from
  // matching.
  const std::string start = c.object.empty() ? c.file + ": " : c.file + ": object '" + c.object + "'";
  // One and the same error must have both the right start and the detail. Further errors are
  // tolerated here; the exact count is checked in ReportsEveryFaultInOnePassAndEachOnlyOnce.
  bool found = false;
  for (const auto& e : result.errors)
    found = found || (e.starts_with(start) && e.find(c.detail) != std::string::npos);
  EXPECT_TRUE(found) << "wanted \"" << start << "...\" naming " << c.detail << "\n got "
                     << ::testing::PrintToString(result.errors);
}

const std::string kChair = "Salon/Chair";

// Conversions are strict: an integer field refuses 2.0 although it is whole, and 2147483648 is one
// above the int32 maximum. Colour lists run from 0 to 1, so 255 is out of range. A misspelt key is
// a fault, not something to skip.
INSTANTIATE_TEST_SUITE_P(
    FieldKinds, BrokenScene,
    ::testing::Values(
        BrokenCase{"bool_from_number", salonWithChair(R"("reclines": 1)"), kChair, "field 'reclines'"},
        BrokenCase{"int_from_string", salonWithChair(R"("seats": "12")"), kChair,
                   "field 'seats': expected an integer, got \"12\""},
        BrokenCase{"int_from_fraction", salonWithChair(R"("seats": 1.5)"), kChair, "field 'seats'"},
        BrokenCase{"int_from_whole_float", salonWithChair(R"("seats": 2.0)"), kChair, "field 'seats'"},
        BrokenCase{"int_out_of_range", salonWithChair(R"("seats": 2147483648)"), kChair, "field 'seats'"},
        BrokenCase{"float_from_string", salonWithChair(R"("height": "tall")"), kChair, "field 'height'"},
        BrokenCase{"string_from_number", salonWithChair(R"("label": 3)"), kChair, "field 'label'"},
        BrokenCase{"vec2_too_short", salonWithChair(R"("footrest": [1])"), kChair, "field 'footrest'"},
        BrokenCase{"vec3_too_long", salonWithChair(R"("offset": [1, 2, 3, 4])"), kChair, "field 'offset'"},
        BrokenCase{"colour_bad_hex", salonWithChair(R"("tint": "#12345G")"), kChair, "field 'tint'"},
        BrokenCase{"colour_in_bytes", salonWithChair(R"("tint": [255, 0, 0])"), kChair, "field 'tint'"},
        BrokenCase{"enum_unknown_name", salonWithChair(R"("finish": "Shiny")"), kChair,
                   "field 'finish': \"Shiny\" is not a Finish"},
        BrokenCase{"enum_from_number", salonWithChair(R"("finish": 1)"), kChair, "field 'finish'"},
        BrokenCase{"ref_from_number", salonWithChair(R"("mirror": 3)"), kChair, "field 'mirror'"},
        BrokenCase{"asset_file_missing", salonWithChair(R"("swatch": "art/nope.swatch")"), kChair,
                   "field 'swatch': no swatch file 'art/nope.swatch'"},
        BrokenCase{"asset_from_number", salonWithChair(R"("swatch": 1)"), kChair, "field 'swatch'"},
        BrokenCase{"record_from_list", salonWithChair(R"("styling": [2])"), kChair, "field 'styling'"},
        BrokenCase{"list_from_object", salonWithChair(R"("prices": {})"), kChair, "field 'prices'"},
        BrokenCase{"fixed_array_wrong_length", salonWithChair(R"("slots": [1, 2])"), kChair,
                   "field 'slots': expected 3 elements, got 2"},
        BrokenCase{"field_inside_list_element",
                   salonWithChair(R"("prices": [{"price": 1}, {"label": "Dye", "price": "12"}])"), kChair,
                   "field 'prices[1].price'"},
        BrokenCase{"unknown_field", salonWithChair(R"("colour": "#FFFFFF")"), kChair, "field 'colour'"},
        BrokenCase{"unknown_nested_field", salonWithChair(R"("styling": {"sped": 2})"), kChair,
                   "field 'styling.sped'"}),
    caseName);

// Paths in a scene start at its roots, so "Mirror" alone finds nothing although "Salon/Mirror"
// exists. An operation is looked up only on the component named: the chair's TestChair has no
// "Blow", even though TestDryer does.
INSTANTIATE_TEST_SUITE_P(
    References, BrokenScene,
    ::testing::Values(
        BrokenCase{"dangling_path", salonWithChair(R"("mirror": "Salon/Nowhere")"), kChair,
                   "field 'mirror': no object 'Salon/Nowhere'"},
        BrokenCase{"object_lacks_component", salonWithChair(R"("dryer": "Salon/Mirror")"), kChair,
                   "field 'dryer': 'Salon/Mirror' has no TestDryer"},
        BrokenCase{"dangling_path_in_list",
                   salonWithChair(R"("prices": [{"shelf": "Salon/Mirror"}, {"shelf": "Mirror"}])"), kChair,
                   "field 'prices[1].shelf'"},
        BrokenCase{"unknown_op", salonWithChair(R"("onSit": [{"target": "Salon/Dryer", "op": "Foo"}])"),
                   kChair, "field 'onSit[0].op': no operation 'Foo' on 'Salon/Dryer'"},
        BrokenCase{"op_on_component_the_target_lacks",
                   salonWithChair(R"("onSit": [{"target": "Salon/Dryer", "component": "TestChair", "op": "Sit"}])"),
                   kChair, "field 'onSit[0].component'"},
        BrokenCase{"op_on_other_component_type",
                   salonWithChair(R"("onSit": [{"target": "Salon/Chair", "component": "TestChair", "op": "Blow"}])"),
                   kChair, "field 'onSit[0].op'"},
        BrokenCase{"op_without_target", salonWithChair(R"("onSit": [{"op": "Sit"}])"), kChair,
                   "field 'onSit[0].target'"}),
    caseName);

// Faults of the whole file carry no object, hence the empty strings. An object whose name is
// absent or invalid is reported by its index among its siblings. A slash is refused in a name
// because it separates the parts of a path.
INSTANTIATE_TEST_SUITE_P(
    Structure, BrokenScene,
    ::testing::Values(
        BrokenCase{"not_json", R"({"objects": [)", "", "not valid JSON"},
        BrokenCase{"unknown_top_level_key", R"({"objects": [], "lights": []})", "", "'lights'"},
        BrokenCase{"made_by_not_a_text", R"({"madeBy": 3, "objects": []})", "", "'madeBy' must be a text"},
        BrokenCase{"unknown_component_type",
                   salonWithChair("", R"(, {"name": "Sink", "components": [{"type": "Hairdryer"}]})"), "Salon/Sink",
                   "Hairdryer"},
        BrokenCase{"unknown_object_key", salonWithChair("", R"(, {"name": "Sink", "colour": 1})"), "Salon/Sink",
                   "unknown key 'colour'"},
        BrokenCase{"unknown_component_key",
                   salonWithChair("", R"(, {"name": "Sink", "components": [{"type": "TestDryer", "feilds": {}}]})"),
                   "Salon/Sink", "unknown key 'feilds'"},
        BrokenCase{"fields_on_unknown_component",
                   salonWithChair("", R"(, {"name": "Sink", "components": [{"type": "Tap", "fields": {"a": 1}}]})"),
                   "Salon/Sink", "component Tap"},
        BrokenCase{"missing_name", salonWithChair("", R"(, {"active": true})"), "Salon/children[3]", "'name'"},
        BrokenCase{"name_with_slash", salonWithChair("", R"(, {"name": "A/B"})"), "Salon/children[3]", "A/B"},
        BrokenCase{"bad_position", salonWithChair("", R"(, {"name": "Sink", "position": "left"})"), "Salon/Sink",
                   "field 'position'"},
        BrokenCase{"bad_active", salonWithChair("", R"(, {"name": "Sink", "active": "yes"})"), "Salon/Sink",
                   "field 'active'"}),
    caseName);

// A fault inside a prefab names the prefab's file but gives the object's path in the scene, with
// the instance's name in place of the prefab's own: Broken's Seat, placed as Tall, is
// 'Salon/Tall/Seat'. An instance whose prefab cannot be read has no name yet and goes by index.
// Overriding one component twice is refused, even when the two entries set different fields.
INSTANTIATE_TEST_SUITE_P(
    Prefabs, BrokenScene,
    ::testing::Values(
        BrokenCase{"missing_prefab", salonWithChair("", R"(, {"prefab": "prefabs/Nope.json"})"),
                   "Salon/children[3]", "prefabs/Nope.json"},
        BrokenCase{"prefab_cycle", salonWithChair("", R"(, {"prefab": "prefabs/LoopA.json"})"),
                   "Salon/A/B/children[0]", "prefab cycle: prefabs/LoopA.json -> prefabs/LoopB.json -> prefabs/LoopA.json",
                   "prefabs/LoopB.json"},
        BrokenCase{"fault_inside_prefab", salonWithChair("", R"(, {"prefab": "prefabs/Broken.json", "name": "Tall"})"),
                   "Salon/Tall/Seat", "field 'seats'", "prefabs/Broken.json"},
        BrokenCase{"unknown_instance_key",
                   salonWithChair("", R"(, {"prefab": "prefabs/Chair.json", "name": "Spare", "colour": 1})"),
                   "Salon/Spare", "unknown key 'colour'"},
        BrokenCase{"override_of_missing_object",
                   salonWithChair("", R"(, {"prefab": "prefabs/Chair.json", "name": "Spare",
                                           "overrides": [{"path": "Lamp", "active": false}]})"),
                   "Salon/Spare/Lamp", "no object 'Lamp'"},
        BrokenCase{"override_of_missing_component",
                   salonWithChair("", R"(, {"prefab": "prefabs/Chair.json", "name": "Spare",
                                           "overrides": [{"path": "Label", "component": "TestChair", "fields": {}}]})"),
                   "Salon/Spare/Label", "component TestChair"},
        BrokenCase{"override_with_wrong_field_type",
                   salonWithChair("", R"(, {"prefab": "prefabs/Chair.json", "name": "Spare",
                                           "overrides": [{"path": ".", "component": "TestChair", "fields": {"seats": true}}]})"),
                   "Salon/Spare", "field 'seats'"},
        BrokenCase{"override_with_unknown_key",
                   salonWithChair("", R"(, {"prefab": "prefabs/Chair.json", "name": "Spare",
                                           "overrides": [{"path": "Label", "visible": false}]})"),
                   "Salon/Spare/Label", "unknown key 'visible'"},
        BrokenCase{"component_overridden_twice",
                   salonWithChair("", R"(, {"prefab": "prefabs/Chair.json", "name": "Spare", "overrides": [
                                           {"path": ".", "component": "TestChair", "fields": {"seats": 2}},
                                           {"path": ".", "component": "TestChair", "fields": {"label": "x"}}]})"),
                   "Salon/Spare", "overridden twice"}),
    caseName);

// deepArrays(3) is "[[[]]]". The result is valid JSON at whatever depth, so a refusal can only be
// about the nesting.
std::string deepArrays(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Each of these ended the process before scene files went through the JSON
// helper: 1e400 as an uncaught out_of_range, deep nesting as a stack
// overflow in the placement copy or in the error text's dump.
INSTANTIATE_TEST_SUITE_P(
    HostileInput, BrokenScene,
    ::testing::Values(
        BrokenCase{"number_beyond_double", salonWithChair(R"("height": 1e400)"), "", "1e400"},
        BrokenCase{"negative_number_beyond_double", salonWithChair(R"("height": -1e400)"), "", "-1e400"},
        BrokenCase{"deep_position", salonWithChair("", R"(, {"name": "Sink", "position": )" + deepArrays(100000) + "}"),
                   "", "nested deeper than 64 levels"},
        BrokenCase{"deep_field_value", salonWithChair(R"("label": )" + deepArrays(100000)), "",
                   "nested deeper than 64 levels"},
        BrokenCase{"larger_than_the_limit", salonWithChair("") + std::string(8u << 20, ' '), "",
                   "more than the limit of 8388608"},
        BrokenCase{"prefab_beyond_double", salonWithChair("", R"(, {"prefab": "prefabs/Huge.json"})"), "",
                   "1e400", "prefabs/Huge.json"},
        BrokenCase{"prefab_nested_too_deep", salonWithChair("", R"(, {"prefab": "prefabs/Deep.json"})"), "",
                   "nested deeper than 64 levels", "prefabs/Deep.json"}),
    caseName);

TEST(ShownJson, ShowsTheStartOfAValueWithoutWalkingAllOfIt) {
  // Built in place: copying it would recurse as deep as dumping it.
  json deep = json::array();
  json* innermost = &deep;
  // Each turn puts an empty array inside the innermost one and steps into it. The pointer stays
  // valid because an array is not touched again once the loop has moved past it.
  for (int i = 0; i < 100000; ++i) innermost = &innermost->emplace_back(json::array());
  // The braces around true and nullptr make an array, since they are not a list of key and value
  // pairs; the outer ones do form such a list and make an object.
  const json number = 12, text = "tall", object = {{"a", 1}, {"b", {true, nullptr}}},
             empties = {{"a", json::array()}, {"b", json::object()}}, list = std::vector<int>(100, 7),
             longText = std::string(100000, 'x');
  const struct {
    const char* name;
    // A reference, so that filling the table does not copy the deep value.
    const json& value;
    std::string shown;
  } cases[] = {
      {"number", number, "12"},
      {"string", text, "\"tall\""},
      {"short object", object, R"({"a":1,"b":[true,null]})"},
      {"empty containers", empties, R"({"a":[],"b":{}})"},
      {"long list", list, "[7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,..."},
      {"long string", longText, "\"" + std::string(36, 'x') + "..."},
      {"built deep in code", deep, std::string(37, '[') + "..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A cut text is 37 characters and three dots, 40 in all: a quote and 36 letters for the long
    // string, 37 brackets for the deep array.
    EXPECT_EQ(shownJson(c.value), c.shown);
  }
}

// Content paths must stay in the content folder: a scene is outside input,
// and "../" could reach the player's other files. ".." that stays inside
// is allowed, judged on the written path, and the normal form is what opens.
TEST_F(ContentTest, PrefabAndAssetPathsStayInTheContentFolder) {
  // A sibling of the content folder with real files in it, so a refusal cannot be explained by the
  // file not existing.
  const auto outside = content_.parent_path() / ("scene-loader-outside-" + std::to_string(::getpid()));
  std::filesystem::create_directories(outside);
  std::ofstream(outside / "Chair.json") << R"({"root": {"name": "Out"}})";
  std::ofstream(outside / "towel.swatch") << "stolen";
  // One step up and into the sibling folder. The table also uses substr(3), which drops the "../"
  // so that the folder name can follow a longer climb: "prefabs/../../" enters a folder, comes
  // back and then leaves the root.
  const std::string out = "../" + outside.filename().string();
  const struct {
    std::string prefab;
    std::string asset;
    bool inside;
  } cases[] = {
      {out + "/Chair.json", out + "/towel.swatch", false},
      {"prefabs/../../" + out.substr(3) + "/Chair.json", "art/../../" + out.substr(3) + "/towel.swatch", false},
      {"./" + out + "/Chair.json", "./" + out + "/towel.swatch", false},
      {(outside / "Chair.json").string(), (outside / "towel.swatch").string(), false},
      {"prefabs/../prefabs/Chair.json", "art/../art/towel.swatch", true},
      {"./prefabs/Chair.json", "./art/towel.swatch", true},
  };
  for (const auto& c : cases) {
    // Prefab references and asset fields are tried separately, so that a refusal of one does not
    // hide that the other got through.
    for (const bool prefab : {true, false}) {
      const std::string& path = prefab ? c.prefab : c.asset;
      SCOPED_TRACE(path);
      const std::string scene = prefab ? salonWithChair("", R"(, {"prefab": ")" + path + R"(", "name": "Extra"})")
                                       : salonWithChair(R"("swatch": ")" + path + R"(")");
      SceneBuildResult result = build(scene);
      if (c.inside) {
        EXPECT_TRUE(result.scene) << ::testing::PrintToString(result.errors);
        continue;
      }
      EXPECT_FALSE(result.scene);
      // Exactly one error: a path that leaves the folder is not also reported as a missing file.
      ASSERT_EQ(result.errors.size(), 1u) << ::testing::PrintToString(result.errors);
      EXPECT_TRUE(result.errors[0].starts_with(std::string(kSceneFile) + ": object 'Salon/")) << result.errors[0];
      // The error quotes the path as it was written, not its normal form, so the author can search
      // the scene file for it.
      EXPECT_NE(result.errors[0].find("'" + path + "'"), std::string::npos) << result.errors[0];
    }
  }
  // Lies beside content_ and not in it, so TearDown would leave it behind.
  std::filesystem::remove_all(outside);
}

TEST_F(ContentTest, AnAssetPathSetInCodeIsHeldToTheContentFolderToo) {
  const auto outside = content_.parent_path() / ("asset-outside-" + std::to_string(::getpid()));
  std::filesystem::create_directories(outside);
  std::ofstream(outside / "towel.swatch") << "stolen";
  // Must exist before get() is called, because code that uses an asset learns of the refusal from
  // the log and a null result, with no error list to read.
  testing_support::LogCapture log;

  Asset<Swatch> escaping("../" + outside.filename().string() + "/towel.swatch");
  EXPECT_EQ(escaping.get(), nullptr);
  EXPECT_TRUE(escaping.fullPath().empty());
  // False although the file is there: the check on the path comes before the question whether the
  // file exists.
  EXPECT_FALSE(escaping.sourceExists(escaping.path()));
  EXPECT_TRUE(log.contains("swatch '" + escaping.path() + "': '" + escaping.path() + "' leaves the content folder"));

  Asset<Swatch> inside("art/../art/towel.swatch");
  ASSERT_NE(inside.get(), nullptr);
  EXPECT_EQ(inside.get()->text, "striped");
  // fullPath gives the normal form, with "art/../art" reduced to "art".
  EXPECT_EQ(inside.fullPath(), content_ / "art/towel.swatch");
  std::filesystem::remove_all(outside);
}

TEST_F(ContentTest, ReportsEveryFaultInOnePassAndEachOnlyOnce) {
  // Three faults: a bool for the dryer's heat, a text for the chair's seats and an operation
  // target that does not exist. Wrong values must not stop the build before it has looked at the
  // references.
  SceneBuildResult result = build(R"({"objects": [{"name": "Salon", "children": [
    {"name": "Dryer", "components": [{"type": "TestDryer", "fields": {"heat": true}}]},
    {"name": "Chair", "components": [{"type": "TestChair", "fields": {
      "seats": "x", "onSit": [{"target": "Salon/Gone", "op": "Blow"}]}}]}]}]})");

  EXPECT_FALSE(result.scene);
  // The unresolved op target is one fault, not also a missing operation.
  EXPECT_EQ(result.errors.size(), 3u) << ::testing::PrintToString(result.errors);
}

TEST_F(ContentTest, PrefabInstancesTakeOverridesAndBindTheirOwnReferences) {
  // Left overrides fields, moves and hides a child, and adds a component and a child of its own;
  // Right shows that none of this reaches the shared prefab. Left also points at
  // 'Salon/Right/Label', which stands later in the file, so scene paths can be bound only once the
  // whole tree exists.
  SceneBuildResult result = build(R"({"objects": [{"name": "Salon", "children": [
    {"prefab": "prefabs/Chair.json", "name": "Left", "position": [-5, 0],
     "overrides": [
       {"path": ".", "component": "TestChair",
        "fields": {"label": "Deluxe", "prices": [{"label": "Cut", "shelf": "Salon/Right/Label"}]}},
       {"path": "Label", "active": false, "position": [3, 4]}],
     "components": [{"type": "TestDryer", "fields": {"heat": 9}}],
     "children": [{"name": "Footrest"}]},
    {"prefab": "prefabs/Chair.json", "name": "Right",
     "overrides": [{"path": ".", "component": "TestChair", "fields": {"dryer": null}}]}]}]})");

  ASSERT_TRUE(result.scene) << ::testing::PrintToString(result.errors);
  const Scene& scene = *result.scene;
  GameObject* left = scene.find("Salon/Left");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->localPosition(), (Vec3{-5, 0, 0}));
  // Mirror and Label come from the prefab, and the added Footrest follows them at index 2.
  ASSERT_EQ(left->childCount(), 3u);
  EXPECT_EQ(left->child(2)->name(), "Footrest");
  // The instance's dryer is added to the prefab's and does not replace it. The prefab's comes
  // first, so getComponent and the "." reference checked below both give that one.
  ASSERT_EQ(left->getComponents<TestDryer>().size(), 2u);
  EXPECT_EQ(left->getComponents<TestDryer>()[1]->heat, 9);
  EXPECT_FALSE(scene.find("Salon/Left/Label")->activeSelf());
  EXPECT_EQ(scene.find("Salon/Left/Label")->localPosition(), (Vec3{3, 4, 0}));
  EXPECT_TRUE(scene.find("Salon/Right/Label")->activeSelf());
  // Still the prefab's [0, 1], although Left moved its own copy to [3, 4].
  EXPECT_EQ(scene.find("Salon/Right/Label")->localPosition(), (Vec3{0, 1, 0}));

  TestChair* leftChair = componentAt<TestChair>(scene, "Salon/Left");
  EXPECT_EQ(leftChair->label, "Deluxe");
  EXPECT_EQ(leftChair->seats, 1) << "fields the override leaves out keep the prefab's value";
  // Prefab paths are relative to each instance's own root.
  EXPECT_EQ(leftChair->mirror.get(), scene.find("Salon/Left/Mirror"));
  EXPECT_EQ(leftChair->dryer.get(), left->getComponent<TestDryer>());
  EXPECT_EQ(leftChair->onSit.at(0).target.get(), scene.find("Salon/Left/Mirror"));
  // Values written in the scene file are scene paths.
  EXPECT_EQ(leftChair->prices.at(0).shelf.get(), scene.find("Salon/Right/Label"));
  EXPECT_EQ(leftChair->mirror.label(), "field 'mirror' of TestChair on 'Salon/Left'");

  TestChair* rightChair = componentAt<TestChair>(scene, "Salon/Right");
  EXPECT_EQ(rightChair->label, "Basic");
  EXPECT_EQ(rightChair->mirror.get(), scene.find("Salon/Right/Mirror"));
  EXPECT_FALSE(rightChair->dryer) << "an override to null beats the prefab's reference";
}

TEST_F(ContentTest, EnclosingPrefabOverridesTheInnerPrefabsReference) {
  SceneBuildResult result = build(R"({"objects": [{"prefab": "prefabs/Station.json", "name": "Corner"}]})");

  ASSERT_TRUE(result.scene) << ::testing::PrintToString(result.errors);
  TestChair* chair = componentAt<TestChair>(*result.scene, "Corner/Chair");
  ASSERT_NE(chair, nullptr);
  // Chair.json points at its own Mirror, but Station.json overrides that with "Lamp", a path from
  // Station's root. The outer file wins, although the inner chair still has a Mirror that would
  // match.
  EXPECT_EQ(chair->mirror.get(), result.scene->find("Corner/Lamp"));
  // The "." was not overridden, so it keeps meaning the root of the inner chair and not Corner,
  // the root of the enclosing prefab.
  EXPECT_EQ(chair->dryer.get(), result.scene->find("Corner/Chair")->getComponent<TestDryer>());
}

TEST_F(ContentTest, BuildPrefabGivesADetachedTreeOrTheErrors) {
  std::vector<std::string> errors;
  std::unique_ptr<GameObject> chair = buildPrefab("prefabs/Chair.json", errors);
  ASSERT_TRUE(chair) << ::testing::PrintToString(errors);
  EXPECT_EQ(chair->name(), "Chair");
  // There is no scene here, so the path is resolved from the prefab's own root.
  EXPECT_EQ(chair->getComponent<TestChair>()->mirror.get(), chair->find("Mirror"));

  std::unique_ptr<GameObject> broken = buildPrefab("prefabs/Broken.json", errors);
  EXPECT_FALSE(broken);
  // The vector is shared by both calls, and the count of one shows that the successful first build
  // left nothing in it.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("prefabs/Broken.json: object 'Broken/Seat', component TestChair, field 'seats'"))
      << errors[0];
}

TEST_F(ContentTest, InstantiatePrefabAttachesUnderTheParentOrLogs) {
  testing_support::LogCapture log;
  Scene scene("Test");
  GameObject& salon = scene.createRoot("Salon");

  GameObject* chair = instantiatePrefab("prefabs/Chair.json", &salon);
  ASSERT_NE(chair, nullptr);
  // The parent keeps the new tree; the returned pointer is only for access, unlike buildPrefab,
  // which hands over ownership.
  EXPECT_EQ(chair->parent(), &salon);
  EXPECT_EQ(scene.find("Salon/Chair"), chair);
  // The label uses the path under the parent, so a later message about this reference says where
  // the object sits in the scene.
  EXPECT_EQ(chair->getComponent<TestChair>()->mirror.label(), "field 'mirror' of TestChair on 'Salon/Chair'");

  EXPECT_EQ(instantiatePrefab("prefabs/Broken.json", &salon), nullptr);
  // A prefab that fails leaves the parent as it was: the one child is the chair attached earlier.
  EXPECT_EQ(salon.childCount(), 1u);
  EXPECT_TRUE(log.contains("prefabs/Broken.json: object 'Broken/Seat'"));
}

// Forms a field accepts besides the plain ones the good scene uses.
struct AcceptedCase {
  const char* name;
  // A JSON object read directly into a TestChair, with no scene around it.
  const char* fields;
  std::function<void(const TestChair&)> check;
};

void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

class AcceptedForm : public ContentTest, public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedForm, Reads) {
  TestChair chair;
  // Rejecting unknown keys also guards the table: a misspelt key would otherwise leave the default
  // in place.
  JsonReader reader(UnknownKeys::Reject);
  reader.read(json::parse(GetParam().fields), chair);
  ASSERT_TRUE(reader.errors().empty()) << ::testing::PrintToString(reader.errors());
  GetParam().check(chair);
}

// Three colour parts leave alpha at 1, and hex digits may be lower case: 33 is 51, and 51 / 255 is
// 0.2. Both int32 limits are accepted. A whole number may go into a float, although 2.0 may not go
// into an integer.
INSTANTIATE_TEST_SUITE_P(
    Reader, AcceptedForm,
    ::testing::Values(
        AcceptedCase{"colour_rgb_is_opaque", R"({"tint": [0.25, 0.5, 1]})",
                     [](const TestChair& c) { EXPECT_EQ(c.tint, (Color{0.25f, 0.5f, 1, 1})); }},
        AcceptedCase{"colour_hex_rgb_is_opaque", R"({"tint": "#ff0033"})",
                     [](const TestChair& c) { EXPECT_EQ(c.tint, (Color{1, 0, 0.2f, 1})); }},
        AcceptedCase{"int_limits", R"({"seats": -2147483648, "slots": [2147483647, 0, 0]})",
                     [](const TestChair& c) {
                       EXPECT_EQ(c.seats, INT32_MIN);
                       EXPECT_EQ(c.slots[0], INT32_MAX);
                     }},
        AcceptedCase{"integer_into_float", R"({"height": 3})",
                     [](const TestChair& c) { EXPECT_EQ(c.height, 3.0f); }},
        AcceptedCase{"empty_asset_is_none", R"({"swatch": ""})",
                     [](const TestChair& c) { EXPECT_TRUE(c.swatch.empty()); }}),
    caseName);

TEST_F(ContentTest, ReaderListsReferencesAndOpCallsForTheCaller) {
  TestChair chair;
  Scene scene;
  // Set beforehand, since a reference that was empty from the start could not show that null
  // clears it.
  chair.mirror = scene.createRoot("Old");
  JsonReader reader(UnknownKeys::Reject);
  reader.read(json::parse(R"({"mirror": null, "dryer": "Salon/Dryer",
                              "onSit": [{"target": "Salon", "op": "Sit"}]})"), chair);

  ASSERT_TRUE(reader.errors().empty()) << ::testing::PrintToString(reader.errors());
  EXPECT_FALSE(chair.mirror) << "null clears the reference at once";
  // The null counts too. Listed with an empty path, it lets a caller tell a reference set to null
  // from one not mentioned, which an override to null depends on.
  ASSERT_EQ(reader.refs().size(), 3u);
  // The reader hands out addresses of members inside the chair, so the chair must not be moved,
  // nor its lists resized, until the caller has bound them.
  EXPECT_EQ(reader.refs()[0].ref, &chair.mirror);
  EXPECT_EQ(reader.refs()[0].path, "");
  EXPECT_EQ(reader.refs()[1].ref, &chair.dryer);
  EXPECT_EQ(reader.refs()[1].path, "Salon/Dryer");
  EXPECT_EQ(reader.refs()[2].field, "onSit[0].target");
  ASSERT_EQ(reader.opCalls().size(), 1u);
  // An operation call is listed in addition to its target, because whether "Sit" exists can be
  // checked only after the target is known.
  EXPECT_EQ(reader.opCalls()[0].call, &chair.onSit[0]);
  EXPECT_EQ(reader.opCalls()[0].field, "onSit[0]");
}

TEST_F(ContentTest, SavedRecordsIgnoreUnknownKeysAndKeepAbsentMembers) {
  PriceTag tag{"Cut", 12, {}};
  const json saved = {{"price", 15}, {"discount", 3}};

  // The last argument says whether unknown keys are ignored: false reports 'discount' here, and
  // true lets it pass in the read below.
  EXPECT_EQ(checkRecord(saved, tag, false), std::vector<std::string>{"field 'discount': no such field"});
  EXPECT_EQ(tag.price, 12) << "checking changes nothing";

  EXPECT_TRUE(readRecord(saved, tag, true).empty());
  // "label" is absent from the saved data, so the value from before the read stays.
  EXPECT_EQ(tag.label, "Cut");
  EXPECT_EQ(tag.price, 15);

  // Ignoring unknown keys does not help here: the key is known, but a saved record has no scene in
  // which a path could be looked up.
  const std::vector<std::string> errors = readRecord(json{{"shelf", "Salon"}}, tag, true);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("field 'shelf'")) << errors[0];
}

TEST_F(ContentTest, AListInTheJsonReplacesTheWholeList) {
  Booking booking;
  // Two old entries with prices other than 0, so that merging into the old list would show as a
  // second element or as a price of 4.
  booking.extras = {{"Wash", 4, {}}, {"Dry", 6, {}}};

  ASSERT_TRUE(readRecord(json::parse(R"({"extras": [{"label": "Trim"}]})"), booking, true).empty());
  ASSERT_EQ(booking.extras.size(), 1u);
  EXPECT_EQ(booking.extras[0].label, "Trim");
  EXPECT_EQ(booking.extras[0].price, 0) << "elements start from their defaults, not from the old list";
}

TEST_F(ContentTest, WrittenRecordReadsBackTheSame) {
  Booking booking;
  booking.confirmed = true;
  booking.minutes = -45;
  // 0.1f is not exactly 0.1 and would print as 0.10000000149011612 if simply widened to double.
  // The writer has to pick the short decimal that still reads back as the same float.
  booking.tip = 0.1f;
  booking.client = "Ms \"Quiff\"";
  booking.seat = {1.5f, -2};
  booking.spot = {1, 2, 3};
  booking.dye = {0.2f, 0.4f, 0.6f, 0.8f};
  booking.finish = Finish::Glossy;
  booking.swatch.setPath("art/towel.swatch");
  booking.styling = {3.25f, Finish::Sparkle};
  booking.extras = {{"Wash", 4, {}}, {"Dry", 6, {}}};
  booking.slots = {5, 6};
  booking.reminders = {true, false, true};

  // ordered_json keeps insertion order, so the keys come out in the order of fields(); a plain
  // json would sort them.
  const nlohmann::ordered_json written = writeRecord(booking);
  std::vector<std::string> keys;
  for (const auto& [key, value] : written.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"confirmed", "minutes", "tip", "client", "seat", "spot", "dye",
                                            "finish", "swatch", "styling", "extras", "slots", "reminders"}));
  EXPECT_EQ(written["finish"], "Glossy");
  EXPECT_EQ(written["tip"].dump(), "0.1");
  // An unset reference is written as null, not left out.
  EXPECT_EQ(written["extras"][0]["shelf"], nullptr);

  Booking read;
  // Converting to plain json sorts the keys, so reading must not depend on their order. With
  // unknown keys reported, a key that the writer makes up would fail here.
  ASSERT_TRUE(readRecord(json(written), read, false).empty());
  EXPECT_EQ(read.confirmed, true);
  EXPECT_EQ(read.minutes, -45);
  // Compared exactly, since a round trip that loses even the last bit is a fault.
  EXPECT_EQ(read.tip, 0.1f);
  EXPECT_EQ(read.client, booking.client);
  EXPECT_EQ(read.seat, booking.seat);
  EXPECT_EQ(read.spot, booking.spot);
  EXPECT_EQ(read.dye, booking.dye);
  EXPECT_EQ(read.finish, Finish::Glossy);
  EXPECT_EQ(read.swatch.path(), "art/towel.swatch");
  EXPECT_EQ(read.styling.speed, 3.25f);
  EXPECT_EQ(read.styling.finish, Finish::Sparkle);
  ASSERT_EQ(read.extras.size(), 2u);
  EXPECT_EQ(read.extras[1].label, "Dry");
  EXPECT_EQ(read.extras[1].price, 6);
  EXPECT_EQ(read.slots, booking.slots);
  EXPECT_EQ(read.reminders, booking.reminders);
}

TEST_F(ContentTest, DumpListsObjectsInHierarchyOrderWithWorldPositions) {
  SceneBuildResult result = build(R"({"objects": [
    {"name": "Salon", "position": [10, 20], "children": [
      {"name": "Chair", "position": [1, 2, 3], "active": false,
       "components": [{"type": "TestChair", "fields": {"finish": "Glossy", "mirror": "Salon/Mirror"}}]},
      {"name": "Mirror"}]},
    {"name": "Till"}]})");
  ASSERT_TRUE(result.scene) << ::testing::PrintToString(result.errors);
  // A second scene, handed over separately. Its objects must appear under "persistent" and not
  // among those of the dumped scene.
  Scene survivors("DontDestroyOnLoad");
  survivors.createRoot("Music");

  const nlohmann::ordered_json dump = dumpScene(*result.scene, &survivors);

  EXPECT_EQ(dump["scene"], "Test");
  std::vector<std::string> paths;
  for (const auto& o : dump["objects"]) paths.push_back(o["path"]);
  // A parent comes before its children, and a whole subtree before the next root, so Till is last.
  // The inactive chair is listed like the others.
  EXPECT_EQ(paths, (std::vector<std::string>{"Salon", "Salon/Chair", "Salon/Mirror", "Till"}));
  const auto& chair = dump["objects"][1];
  EXPECT_EQ(chair["activeSelf"], false);
  // World position: Salon's (10, 20, 0) plus the chair's (1, 2, 3). Salon has no rotation or
  // scale, so the sum is enough.
  EXPECT_EQ(chair["position"], nlohmann::ordered_json::parse("[11, 22, 3]"));
  const auto& fields = chair["components"][0]["fields"];
  EXPECT_EQ(chair["components"][0]["type"], "TestChair");
  EXPECT_EQ(fields["finish"], "Glossy");
  // A reference is written as the path of its object, the same form that a scene file uses.
  EXPECT_EQ(fields["mirror"], "Salon/Mirror");
  EXPECT_EQ(fields["dryer"], nullptr);
  // The scene does not set the tint, so the dump shows its default, opaque white; fields left at
  // their defaults are listed too.
  EXPECT_EQ(fields["tint"], nlohmann::ordered_json::parse("[1, 1, 1, 1]"));
  EXPECT_EQ(dump["persistent"][0]["path"], "Music");
}

}  // namespace
}  // namespace engine
