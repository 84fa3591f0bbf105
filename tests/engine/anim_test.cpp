// Animators: parameters, bindings, clip keyframes and events, on and off, and
// what a broken controller file does.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/ui/image.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The operations clip events call.
class SnipCounter : public Component {
  ENGINE_COMPONENT(SnipCounter)
 public:
  std::vector<int32_t> marks;
  // Optional hook that Mark runs after it has recorded the number, so a test can act from inside
  // an event call. Empty by default, hence the check before the call.
  std::function<void(int32_t)> onMark;
  void Mark(int32_t n) {
    // Recorded before the hook runs, so a mark counts even when the hook switches the animator
    // off.
    marks.push_back(n);
    if (onMark) onMark(n);
  }
  // Publishes Mark under the name that a clip event's "op" field uses. The string is the link to
  // the fixture files, so renaming it here would leave their events with no operation to find.
  static void ops(OpTable<SnipCounter>& op) { op("Mark", &SnipCounter::Mark); }
};

// A content folder of the fixture controllers (under anim/) and small
// pictures made here (under pictures/), made once for the suite.
class AnimTest : public ::testing::Test {
 protected:
  // Eight frames make one second, and sums of 0.125 carry no rounding error: four frames are
  // exactly 0.5. With a step such as 0.1, an event or keyframe at 0.5 could land on either side of
  // a frame.
  static constexpr double kFrame = 0.125;  // exact in binary: clip times land on round numbers

  // Runs once, before the first test. The component type has to be registered and the files have
  // to be in place before a test builds a rig, since a controller that names a missing picture is
  // refused.
  static void SetUpTestSuite() {
    registry().add<SnipCounter>();
    // Held by raw pointer because it is made here and not at static initialisation.
    // TearDownTestSuite removes the folder and frees it.
    content_ = new fs::path(testing_support::uniqueTempDir("anim"));
    fs::create_directories(*content_ / "anim");
    fs::create_directories(*content_ / "pictures");
    // Copies plain files from a flat folder. The copy throws if a target already exists, so the
    // destination has to be a fresh directory.
    for (const auto& entry : fs::directory_iterator(fs::path(SALON_SOURCE_DIR) / "tests/fixtures/anim"))
      fs::copy_file(entry.path(), *content_ / "anim" / entry.path().filename());
    // The first three names serve the wetness thresholds, the last two the blade's clip. Tests
    // compare paths or texture pointers and not pixels, so all five pictures can look the same.
    for (const char* name : {"dry", "damp", "soaked", "open", "shut"}) {
      Texture picture(2, 2);
      picture.setPixel(0, 0, {1, 0, 0, 1});
      std::vector<uint8_t> png;
      ASSERT_TRUE(encodePng(picture, png));
      // The stream is a temporary, so the file is flushed and closed at the end of this statement.
      // Binary mode keeps PNG bytes from being altered by newline translation.
      std::ofstream(*content_ / "pictures" / (std::string(name) + ".png"), std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
  }
  static void TearDownTestSuite() {
    fs::remove_all(*content_);
    delete content_;
  }

  void SetUp() override {
    // The content root is shared beyond this fixture, so the old value is kept and TearDown puts
    // it back for whichever tests run next.
    previousContent_ = contentRoot();
    setContentRoot(*content_);
  }
  void TearDown() override { setContentRoot(previousContent_); }

  // Moves the engine on by whole frames, with time advancing before each step so that the step
  // sees the new time. Zero frames does nothing, which the keyframe test uses to look at the pose
  // shown on waking.
  void step(int frames = 1, double seconds = kFrame) {
    for (int i = 0; i < frames; ++i) {
      // An unchecked cast: it holds as long as a default-built Engine runs on a ManualClock.
      static_cast<ManualClock&>(eng.clock()).advance(seconds);
      eng.step();
    }
  }

  // An object with an Animator playing `controller`, and the children its
  // fixtures drive, woken together so the animator finds them.
  GameObject& rig(const std::string& controller) {
    GameObject& root = eng.createObject("Rig");
    // Switched off before anything is added. Otherwise the Animator could wake before its
    // controller path is set.
    root.setActive(false);
    GameObject& hair = root.createChild("Hair");
    hair.addComponent<SpriteRenderer>();
    // A z of 7 is unlike the usual 1, so a scale binding that wrote z as well as x and y would
    // show up.
    hair.setLocalScale({1, 1, 7});
    GameObject& tip = hair.createChild("Tip");
    // The position binding replaces this z and does not add to it: at the far end the test expects
    // 5, not -2 + 5 = 3.
    tip.setLocalPosition({0, 0, -2});
    // An Image where Hair has a SpriteRenderer, so picture bindings are tried on both kinds of
    // target.
    root.createChild("Badge").addComponent<Image>();
    root.createChild("Drops").addComponent<Image>();
    root.createChild("Towel");
    GameObject& blade = root.createChild("Blade");
    blade.addComponent<SpriteRenderer>();
    // Clip position keys drive x and y, so this 3 has to survive every pose of the clip.
    blade.setLocalPosition({0, 0, 3});
    blade.createChild("Spark");
    GameObject& comb = root.createChild("Comb");
    comb.addComponent<SpriteRenderer>();
    // Has no renderer of either kind, which the missing-parts test needs for its 'no
    // SpriteRenderer or Image' message.
    root.createChild("Plain");
    // On the same object as the Animator, because clip events look for their operations there.
    root.addComponent<SnipCounter>();
    root.addComponent<Animator>().controller.setPath("anim/" + controller);
    // Wakes the finished tree. Loading, the first bindings and the first clip pose happen here, so
    // a test that wants the load messages must start its LogCapture before calling rig.
    root.setActive(true);
    return root;
  }

  static Animator& animator(GameObject& rig) { return *rig.getComponent<Animator>(); }
  // Takes a slash-separated path below the rig, such as "Hair/Tip". The result is dereferenced
  // unchecked, so the path must name a part that rig builds.
  static GameObject& at(GameObject& rig, const char* path) { return *rig.find(path); }
  static std::string picturePath(GameObject& rig, const char* path) {
    return at(rig, path).getComponent<SpriteRenderer>()->sprite.path();
  }
  static float spriteAlpha(GameObject& rig, const char* path) {
    return at(rig, path).getComponent<SpriteRenderer>()->color.a;
  }

  // A new engine for each test, since the framework builds a new fixture object every time. The
  // content folder is static and shared, so tests should not change its files.
  Engine eng;

 private:
  static fs::path* content_;
  fs::path previousContent_;
};

fs::path* AnimTest::content_ = nullptr;

// ---- parameters

TEST_F(AnimTest, ParametersStartAtTheirDefaultsAndUnknownNamesWarnOnce) {
  GameObject& chair = rig("salon_chair.controller.json");
  Animator& a = animator(chair);
  // Started after the rig has woken, so the counts below cover parameter calls alone and no load
  // messages.
  testing_support::LogCapture logs;

  EXPECT_TRUE(a.hasParameter("wetness"));
  EXPECT_FALSE(a.hasParameter("Wetness"));
  EXPECT_FLOAT_EQ(a.getFloat("wetness"), 0.25f);
  EXPECT_FLOAT_EQ(a.getFloat("length"), 1.0f);
  a.setFloat("length", 0.4f);
  EXPECT_FLOAT_EQ(a.getFloat("length"), 0.4f);
  EXPECT_FLOAT_EQ(a.getFloat("wetness"), 0.25f) << "other parameters keep theirs";
  EXPECT_TRUE(logs.lines.empty());

  EXPECT_EQ(a.getFloat("shine"), 0.0f);
  EXPECT_EQ(a.getFloat("shine"), 0.0f);
  // Setting an unknown name must not create it. The two getFloat calls share one warning and so do
  // these two, which makes the total 2 and not 4.
  a.setFloat("sheen", 3);
  a.setFloat("sheen", 4);
  EXPECT_FALSE(a.hasParameter("sheen"));
  EXPECT_EQ(logs.lines.size(), 2u) << "one warning per unknown name and call kind";
  EXPECT_TRUE(logs.contains("Animator on 'Rig': getFloat of unknown parameter 'shine' gives 0"));
  EXPECT_TRUE(logs.contains("Animator on 'Rig': setFloat of unknown parameter 'sheen' ignored"));
}

TEST_F(AnimTest, ParametersCanBeSetBeforeTheAnimatorWakes) {
  GameObject& o = eng.createObject("Early");
  o.setActive(false);
  Animator& a = o.addComponent<Animator>();
  a.controller.setPath("anim/salon_chair.controller.json");
  a.setFloat("wetness", 0.7f);
  o.setActive(true);
  EXPECT_FLOAT_EQ(a.getFloat("wetness"), 0.7f);
}

// ---- bindings

struct BindingCase {
  const char* name;
  const char* parameter;
  float value;
  std::function<void(GameObject& rig)> expect;
  // NaN means 'not given', since any ordinary number, even -1, is a possible value. It matters
  // where the default already gives the expected result: wetness starts at 0.25 and shows dry.png,
  // so a case expecting dry.png first sets 0.95 to move away from it.
  float first = std::nanf("");  // set before `value` when given, so the change shows
};

TEST_F(AnimTest, EachBindingKindFollowsItsParameterAtOnce) {
  // Each helper returns a check that outlives the helper call, so arguments are captured by value.
  // This one compares texture pointers, which relies on both lookups of a path giving the same
  // loaded texture.
  auto badgeShows = [](const char* file) {
    return [file](GameObject& r) {
      EXPECT_EQ(at(r, "Badge").getComponent<Image>()->sprite(), Asset<Texture>(file).get());
    };
  };
  auto hairShows = [](const char* file) {
    return [file](GameObject& r) { EXPECT_EQ(picturePath(r, "Hair"), file); };
  };
  auto dropsAlpha = [](float alpha) {
    return [alpha](GameObject& r) { EXPECT_FLOAT_EQ(at(r, "Drops").getComponent<Image>()->color().a, alpha); };
  };
  auto hairScale = [](Vec3 scale) {
    return [scale](GameObject& r) {
      const Vec3 s = at(r, "Hair").localScale();
      EXPECT_FLOAT_EQ(s.x, scale.x);
      EXPECT_FLOAT_EQ(s.y, scale.y);
      EXPECT_FLOAT_EQ(s.z, scale.z);
    };
  };
  auto tipAt = [](Vec3 p) {
    return [p](GameObject& r) {
      const Vec3 q = at(r, "Hair/Tip").localPosition();
      EXPECT_FLOAT_EQ(q.x, p.x);
      EXPECT_FLOAT_EQ(q.y, p.y);
      EXPECT_FLOAT_EQ(q.z, p.z);
    };
  };
  auto towelOn = [](bool on) { return [on](GameObject& r) { EXPECT_EQ(at(r, "Towel").activeSelf(), on); }; };

  // Scale y follows 0.5 + length, so 0 gives 0.5 and 0.5 gives 1. Tip runs from (0, -100, 5) at
  // length 0 back to the origin at 1, so 0.25 leaves three quarters: y -75, z 3.75. Drops' alpha
  // stays within 0.1 to 0.9, and wetness 0.4 gives the middle, 0.5. Thresholds are inclusive, as
  // the cases at 0.5 and 0.8 show.
  const BindingCase cases[] = {
      {"picture below every threshold takes the lowest", "wetness", -1, hairShows("pictures/dry.png"), 0.95f},
      {"picture between thresholds", "wetness", 0.3f, hairShows("pictures/dry.png"), 0.95f},
      {"picture at a threshold takes it", "wetness", 0.5f, hairShows("pictures/damp.png")},
      {"picture above the last", "wetness", 0.95f, hairShows("pictures/soaked.png")},
      {"picture on an Image", "wetness", 0.6f, badgeShows("pictures/damp.png")},
      {"alpha below the range is clamped", "wetness", 0.1f, dropsAlpha(0.1f)},
      {"alpha inside the range", "wetness", 0.4f, dropsAlpha(0.5f)},
      {"alpha above the range is clamped", "wetness", 1, dropsAlpha(0.9f)},
      {"scale at the start keeps z", "length", 0, hairScale({1, 0.5f, 7})},
      {"scale half way", "length", 0.5f, hairScale({1, 1, 7})},
      {"position on a backward range", "length", 0.25f, tipAt({0, -75, 3.75f})},
      {"position at the far end", "length", 0, tipAt({0, -100, 5})},
      {"active below the threshold", "wetness", 0.79f, towelOn(false)},
      {"active at the threshold", "wetness", 0.8f, towelOn(true)},
  };
  for (const BindingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig per case, so every case starts from the file's defaults and not from the last
    // case's values.
    GameObject& chair = rig("salon_chair.controller.json");
    if (!std::isnan(c.first)) animator(chair).setFloat(c.parameter, c.first);
    animator(chair).setFloat(c.parameter, c.value);
    c.expect(chair);  // no frame needed
    eng.destroy(chair);
    step();
  }
}

TEST_F(AnimTest, BindingsShowOnWakeAndApplyAgainEachFrame) {
  GameObject& chair = rig("salon_chair.controller.json");
  EXPECT_EQ(picturePath(chair, "Hair"), "pictures/dry.png") << "the defaults show without a frame";
  EXPECT_FALSE(at(chair, "Towel").activeSelf());
  // Both writes differ from what the bindings produce, so the next frame shows which of the two
  // bindings writes again.
  at(chair, "Hair").setLocalScale({2, 2, 2});
  at(chair, "Hair").getComponent<SpriteRenderer>()->sprite.setPath("pictures/shut.png");
  step();
  // The default length of 1 gives 0.5 + 1 = 1.5, which replaces the 2 written by hand.
  EXPECT_FLOAT_EQ(at(chair, "Hair").localScale().y, 1.5f);
  EXPECT_EQ(picturePath(chair, "Hair"), "pictures/shut.png")
      << "a picture is written when its value changes, not every frame";
  // Passing the 0.5 threshold changes the chosen picture from dry to damp, so the binding writes
  // again and replaces the hand-set one, without waiting for a frame.
  animator(chair).setFloat("wetness", 0.6f);
  EXPECT_EQ(picturePath(chair, "Hair"), "pictures/damp.png");
}

// ---- clips

TEST_F(AnimTest, ClipKeyframesAtGivenTimes) {
  // What Blade and its Spark should look like at one moment. Frames count from the start of the
  // test and not from the previous row, so rows must stay in rising order.
  struct Pose {
    int frame;  // of 1/8 s
    Vec3 position;
    Vec2 scale;
    float rotation;
    float alpha;
    const char* picture;
    bool spark;
  };
  // position 0→(10,20) by 0.5; scale (1,1)→(2,3) over 1; rotation 0→90
  // between 0.25 and 0.75; alpha 1→0 over 1; picture open, shut from 0.5;
  // spark on from 0.25 to 0.75. Blade's own z is 3; the clip loops every second.
  const Pose poses[] = {
      {0, {0, 0, 3}, {1, 1}, 0, 1, "pictures/open.png", false},
      {1, {2.5f, 5, 3}, {1.125f, 1.25f}, 0, 0.875f, "pictures/open.png", false},
      {2, {5, 10, 3}, {1.25f, 1.5f}, 0, 0.75f, "pictures/open.png", true},
      {4, {10, 20, 3}, {1.5f, 2}, 45, 0.5f, "pictures/shut.png", true},
      {5, {10, 20, 3}, {1.625f, 2.25f}, 67.5f, 0.375f, "pictures/shut.png", true},
      {6, {10, 20, 3}, {1.75f, 2.5f}, 90, 0.25f, "pictures/shut.png", false},
      {7, {10, 20, 3}, {1.875f, 2.75f}, 90, 0.125f, "pictures/shut.png", false},
      {9, {2.5f, 5, 3}, {1.125f, 1.25f}, 0, 0.875f, "pictures/open.png", false},
  };
  GameObject& scissors = rig("snip.controller.json");
  GameObject& blade = at(scissors, "Blade");
  int frame = 0;
  for (const Pose& p : poses) {
    SCOPED_TRACE("frame " + std::to_string(p.frame));
    // Steps just the difference between rows. The first row steps zero frames and so checks the
    // pose set on waking. Frame 5 is t = 0.625: rotation (0.625 - 0.25) / 0.5 * 90 = 67.5 and
    // alpha 1 - 0.625 = 0.375. Frame 9 is 1.125 s, which wraps to 0.125 and must match frame 1.
    step(p.frame - frame);
    frame = p.frame;
    const Vec3 pos = blade.localPosition();
    EXPECT_FLOAT_EQ(pos.x, p.position.x);
    EXPECT_FLOAT_EQ(pos.y, p.position.y);
    EXPECT_FLOAT_EQ(pos.z, p.position.z);
    EXPECT_FLOAT_EQ(blade.localScale().x, p.scale.x);
    EXPECT_FLOAT_EQ(blade.localScale().y, p.scale.y);
    EXPECT_FLOAT_EQ(blade.localScale().z, 1) << "left as it was";
    EXPECT_FLOAT_EQ(blade.localEuler().z, p.rotation);
    EXPECT_FLOAT_EQ(spriteAlpha(scissors, "Blade"), p.alpha);
    EXPECT_EQ(picturePath(scissors, "Blade"), p.picture);
    // On/off keys take effect exactly at their time: on at frame 2 (0.25), off at frame 6 (0.75).
    EXPECT_EQ(at(scissors, "Blade/Spark").activeSelf(), p.spark);
  }
}

TEST_F(AnimTest, EventsFireOncePerPassInTimeOrder) {
  GameObject& scissors = rig("snip.controller.json");
  // A reference to the live list, so later steps show up in it without fetching it again.
  const auto& marks = scissors.getComponent<SnipCounter>()->marks;
  EXPECT_TRUE(marks.empty()) << "an event at 0 waits for the first frame";
  step();
  EXPECT_EQ(marks, (std::vector<int32_t>{0}));
  // The frame that reaches 1 s fires the end event, 9, and then the next pass's event at 0, in
  // that order. Neither may be lost or doubled at the wrap.
  step(7);  // to 1 s: the end of the first pass, then the second pass's start
  EXPECT_EQ(marks, (std::vector<int32_t>{0, 1, 2, 9, 0}));
  // Sixteen frames are two more whole passes, each adding 1, 2, 9 and the following pass's 0.
  step(16);
  EXPECT_EQ(marks, (std::vector<int32_t>{0, 1, 2, 9, 0, 1, 2, 9, 0, 1, 2, 9, 0}));
}

TEST_F(AnimTest, AClipThatDoesNotLoopHoldsItsLastPoseAndFiresItsEndOnce) {
  GameObject& rigObject = rig("comb_once.controller.json");
  GameObject& comb = at(rigObject, "Comb");
  const auto& marks = rigObject.getComponent<SnipCounter>()->marks;
  step(2);
  EXPECT_FLOAT_EQ(comb.localPosition().y, -20);
  // Reaches 0.5 s, the clip's full length, where the event with mark 7 fires.
  step(2);
  EXPECT_FLOAT_EQ(comb.localPosition().y, -40);
  EXPECT_EQ(marks, (std::vector<int32_t>{7}));
  // Runs 0.75 s past the end. The time stays pinned at 0.5, so the pose holds and the end event is
  // not reached again.
  step(6);
  EXPECT_FLOAT_EQ(comb.localPosition().y, -40);
  EXPECT_FLOAT_EQ(animator(rigObject).clipTime(), 0.5f);
  EXPECT_EQ(marks, (std::vector<int32_t>{7}));
}

// ---- on and off

TEST_F(AnimTest, DisablingFreezesAndEnablingRestartsFromTheBeginning) {
  // The two ways to stop an animator. Both must freeze and restart it alike, so they share one set
  // of checks.
  struct OffCase {
    const char* name;
    std::function<void(GameObject& rig, bool on)> switchTo;
  };
  const OffCase cases[] = {
      {"the animator disabled", [](GameObject& r, bool on) { animator(r).setEnabled(on); }},
      {"its object switched off", [](GameObject& r, bool on) { r.setActive(on); }},
  };
  for (const OffCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& scissors = rig("snip.controller.json");
    GameObject& blade = at(scissors, "Blade");
    GameObject& spark = at(scissors, "Blade/Spark");
    const auto& marks = scissors.getComponent<SnipCounter>()->marks;
    step(4);  // t = 0.5
    ASSERT_EQ(marks, (std::vector<int32_t>{0, 1}));

    c.switchTo(scissors, false);
    // Set while off: the value is stored but not shown. It appears as Spark's y of 500 once the
    // animator is on again.
    animator(scissors).setFloat("shine", 1);
    step(4);
    EXPECT_FLOAT_EQ(animator(scissors).clipTime(), 0.5f);
    // 45 is the rotation at 0.5 s, halfway between its keys. Staying there shows that the pose is
    // frozen and not reset when switched off.
    EXPECT_FLOAT_EQ(blade.localEuler().z, 45);
    EXPECT_FLOAT_EQ(spark.localPosition().y, 0) << "bindings stop applying";
    EXPECT_EQ(marks, (std::vector<int32_t>{0, 1}));

    c.switchTo(scissors, true);
    EXPECT_FLOAT_EQ(animator(scissors).clipTime(), 0);
    EXPECT_FLOAT_EQ(blade.localPosition().x, 0) << "the first pose shows at once";
    EXPECT_EQ(picturePath(scissors, "Blade"), "pictures/open.png");
    EXPECT_FLOAT_EQ(spark.localPosition().y, 500) << "and the bindings";
    // As after the first wake, the event at 0 waits for a frame. The single new 0 shows a restart,
    // since a clip resumed at 0.5 would not pass time 0 in this frame.
    step();
    EXPECT_EQ(marks, (std::vector<int32_t>{0, 1, 0}));
    eng.destroy(scissors);
    step();
  }
}

TEST_F(AnimTest, AnEventThatSwitchesItsAnimatorOffStopsTheFrameThere) {
  GameObject& scissors = rig("snip.controller.json");
  auto& counter = *scissors.getComponent<SnipCounter>();
  // Switches the animator off while it is still delivering this frame's events, so it has to check
  // its state between one event and the next.
  counter.onMark = [&](int32_t n) {
    if (n == 0) animator(scissors).setEnabled(false);
  };
  step(1, 0.3125);  // one long frame reaches the events at 0 and at 0.25
  EXPECT_EQ(counter.marks, (std::vector<int32_t>{0}));
  // More frames confirm that the event at 0.25 was dropped and not kept back for later.
  step(4);
  EXPECT_EQ(counter.marks, (std::vector<int32_t>{0}));
}

// ---- broken content

TEST_F(AnimTest, BrokenControllerFilesNameEveryProblemAndLoadNothing) {
  // A controller text and a fragment of each message it must produce. The list has to be complete,
  // because the number of errors is compared too.
  struct BrokenCase {
    const char* text;
    std::vector<const char*> problems;
  };
  // The parser gathers problems and does not stop at the first, so one text can cover several
  // rules: the text with two 'wave' clips yields six. Text that is not JSON at all gives one
  // error, as there are no fields left to check.
  const BrokenCase cases[] = {
      {"{ \"parameters\": [", {"c.json: not valid JSON"}},
      {"[]", {"c.json: expected an object"}},
      {R"({ "parameter": [] })", {"field 'parameter': no such field"}},
      {R"({ "parameters": [ { "name": "a" }, { "name": "a" }, { "default": 1 } ] })",
       {"field 'parameters[1].name': a second parameter named 'a'", "field 'parameters[2].name': a parameter needs a name"}},
      {R"({ "parameters": [ { "name": "a" } ], "bindings": [ { "parameter": "b", "kind": "alpha" }, { "parameter": "a" },
            { "parameter": "a", "kind": "colour" }, { "parameter": "a", "kind": "picture" } ] })",
       {"field 'bindings[0].parameter': no parameter named 'b'", "field 'bindings[1].kind': a binding needs a kind",
        "field 'bindings[2].kind': \"colour\" is not a BindingKind",
        "field 'bindings[3].pictures': a picture binding needs at least one picture"}},
      {R"({ "parameters": [ { "name": "a" } ], "bindings": [ { "parameter": "a", "kind": "picture",
            "pictures": [ { "threshold": 0, "picture": "pictures/nope.png" } ] } ] })",
       {"field 'bindings[0].pictures[0].picture': no picture file 'pictures/nope.png'"}},
      {R"({ "defaultClip": "idle", "clips": [ { "name": "wave", "length": 0 }, { "name": "wave", "length": 1,
            "tracks": [ { "path": "A", "rotation": [ { "time": 1.5, "value": 0 } ] } ],
            "events": [ { "time": -1, "op": "X" }, { "time": 0 } ] } ] })",
       {"field 'clips[0].length': a clip needs a length above 0", "field 'clips[1].name': a second clip named 'wave'",
        "field 'clips[1].tracks[0].rotation[0].time': time 1.5 is outside the clip (0 to 1)",
        "field 'clips[1].events[0].time': time -1 is outside the clip",
        "field 'clips[1].events[1].op': an event needs an operation name", "field 'defaultClip': no clip named 'idle'"}},
      {R"({ "clips": [ { "name": "c", "length": 1, "tracks": [ { "path": "A", "position": [ { "time": 0, "value": 3 } ] } ] } ] })",
       {"field 'clips[0].tracks[0].position[0].value': expected"}},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> errors;
    // One problem is enough to refuse the whole controller, and the parts that were valid are not
    // returned.
    EXPECT_EQ(AnimatorController::parse(c.text, "c.json", errors), nullptr);
    // The count catches extra messages, such as one mistake reported twice, while the search below
    // catches absent ones. A mismatch does not end the test, so the missing fragments still get
    // printed.
    EXPECT_EQ(errors.size(), c.problems.size());
    for (const char* problem : c.problems) {
      bool found = false;
      for (const std::string& e : errors) found = found || e.find(problem) != std::string::npos;
      EXPECT_TRUE(found) << "missing: " << problem;
    }
  }
  std::vector<std::string> errors;
  EXPECT_NE(AnimatorController::parse("{}", "c.json", errors), nullptr) << "an empty controller is fine";
  EXPECT_TRUE(errors.empty());
}

// Each of these crashed the game (a recursive copy or dump of 100,000
// levels) or was read as infinity before controllers went through the
// JSON helper.
TEST_F(AnimTest, HostileControllerFilesAreRefusedWithTheirName) {
  // The text is a std::string because the deep cases are put together at run time. The second one
  // has brackets where a key belongs and never closes them, yet the depth message is expected, so
  // depth is judged before grammar. 1e400 is past the largest double, about 1.8e308, and must be
  // an error and not infinity.
  const struct {
    const char* name;
    std::string text;
    const char* problem;
  } cases[] = {
      {"deep list", R"({ "parameters": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
       "c.json: not valid JSON: nested deeper than 64 levels"},
      {"deep object", "{" + std::string(100000, '[') + "}", "c.json: not valid JSON: nested deeper"},
      {"number beyond double", R"({ "clips": [ { "name": "c", "length": 1e400 } ] })", "c.json: not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> errors;
    EXPECT_EQ(AnimatorController::parse(c.text, "c.json", errors), nullptr);
    // Stops the test here when the count is wrong, because the next line reads the first element.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(c.problem)) << errors[0];
  }
}

TEST_F(AnimTest, ABrokenOrMissingControllerIsLoggedAndTheGameGoesOn) {
  // Started before the rigs, since controllers load, and fail, as the rigs wake.
  testing_support::LogCapture logs;
  GameObject& broken = rig("broken.controller.json");
  GameObject& missing = rig("gone.controller.json");
  step(3);
  EXPECT_TRUE(logs.contains("broken.controller.json: field 'bindings[0].parameter': no parameter named 'fome'"));
  EXPECT_TRUE(logs.contains("broken.controller.json: field 'clips[0].length'"));
  EXPECT_TRUE(logs.contains("Animator on 'Rig': controller 'anim/broken.controller.json' could not be loaded"));
  EXPECT_TRUE(logs.contains("gone.controller.json"));
  // With no controller loaded, an animator behaves as if it had no parameters: reads give 0 and
  // lookups give false.
  EXPECT_EQ(animator(broken).getFloat("foam"), 0.0f);
  EXPECT_FALSE(animator(missing).hasParameter("foam"));
}

TEST_F(AnimTest, PartsThatFindNothingAreLoggedOnceAndSkipped) {
  testing_support::LogCapture logs;
  GameObject& tub = rig("missing_parts.controller.json");
  Animator& a = animator(tub);
  step(20);
  // Restarting the clip and setting the parameter both go over the same missing parts again.
  // Together with 40 frames of playing, they must add nothing to the three messages, one for each
  // missing part.
  a.setEnabled(false);
  a.setEnabled(true);
  a.setFloat("foam", 1);
  step(20);
  EXPECT_EQ(logs.lines.size(), 3u);
  EXPECT_TRUE(logs.contains("alpha binding of 'foam': no object 'Bubbles' under it"));
  EXPECT_TRUE(logs.contains("alpha binding of 'foam': 'Plain' has no SpriteRenderer or Image"));
  EXPECT_TRUE(logs.contains("clip 'fizz': no operation 'NoSuchOp' on 'Rig'"));
}

}  // namespace
}  // namespace engine
