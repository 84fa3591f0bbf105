// Scene loading: at once, in the background, by name or position, reloads,
// and what happens when a scene cannot be loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::LogCapture;
using testing_support::TestHost;

// The tests lean on what this fixture holds: First opens at start and sits at position 0, Second
// has an object Other, Broken uses the component NoSuchComponent, and Missing is listed without a
// file.
const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/runner";

TEST(SceneManager, ImmediateLoadSwitchesAtTheEndOfTheFrame) {
  TestHost host(kContent);
  ASSERT_EQ(host.engine().scenes().activeSceneName(), "First");
  // A true result means the load was accepted, not that the switch has happened: the active scene
  // stays First until the frame is stepped.
  ASSERT_TRUE(host.engine().scenes().loadScene("Second"));
  EXPECT_EQ(host.engine().scenes().activeSceneName(), "First");
  host.step();
  EXPECT_EQ(host.engine().scenes().activeSceneName(), "Second");
  EXPECT_NE(host.engine().activeScene().find("Other"), nullptr);
  EXPECT_EQ(host.engine().activeScene().find("Canvas"), nullptr);

  // The integer overload takes a position in the build list, where 0 is First.
  ASSERT_TRUE(host.engine().scenes().loadScene(0));
  host.step();
  EXPECT_EQ(host.engine().scenes().activeSceneName(), "First");
  EXPECT_EQ(host.engine().scenes().activeBuildIndex(), 0);
}

TEST(SceneManager, ASceneThatCannotLoadChangesNothing) {
  struct Case { const char* scene; const char* logged; };
  const Case cases[] = {
      {"Elsewhere", "'Elsewhere' is not in the build"},
      {"Broken", "NoSuchComponent"},
      {"Missing", "has no file"},
  };
  // A new host for each case starts again from First, so a case cannot pass or fail because of the
  // one before.
  for (const Case& c : cases) {
    TestHost host(kContent);
    LogCapture logs;
    EXPECT_FALSE(host.engine().scenes().loadScene(c.scene)) << c.scene;
    // Stepping matters here: a switch queued by mistake would only show at the end of a frame.
    host.step();
    EXPECT_EQ(host.engine().scenes().activeSceneName(), "First") << c.scene;
    EXPECT_TRUE(logs.contains(c.logged)) << c.scene;
  }
  TestHost host(kContent);
  LogCapture logs;
  EXPECT_FALSE(host.engine().scenes().loadScene(17));
  EXPECT_TRUE(logs.contains("build position 17"));
}

// A build list names files under scenes/; it is read like any outside file.
TEST(SceneManager, AHostileBuildListIsRefusedAndTheOldOneKept) {
  // The nested case is put together at run time, so the text is a std::string. Its scene list is
  // valid on its own; the 100000 brackets under "notes" alone must get the whole file refused.
  const struct {
    const char* name;
    std::string text;
    const char* logged;
  } cases[] = {
      {"climbs out", R"({"scenes": ["First", "../../../home/SavedGame"]})", "not a file name under scenes/"},
      {"goes through a folder", R"({"scenes": ["sub/../First"]})", "not a file name under scenes/"},
      {"parent folder", R"({"scenes": [".."]})", "not a file name under scenes/"},
      {"empty name", R"({"scenes": [""]})", "not a file name under scenes/"},
      {"deeply nested", R"({"scenes": ["First"], "notes": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
       "nested deeper than 64 levels"},
  };
  const auto dir = testing_support::uniqueTempDir("build-list");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost host(kContent);
    LogCapture logs;
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // loadBuildList reads it. Truncation clears the previous case from the shared path.
    std::ofstream(dir / "build.json", std::ios::binary | std::ios::trunc) << c.text;
    EXPECT_FALSE(host.engine().scenes().loadBuildList((dir / "build.json").string()));
    EXPECT_TRUE(logs.contains(c.logged)) << ::testing::PrintToString(logs.lines);
    EXPECT_TRUE(logs.contains((dir / "build.json").string()));
    // None of the refused lists names Second, so accepting it proves the fixture's own list is
    // still in use.
    EXPECT_TRUE(host.engine().scenes().loadScene("Second")) << "the old list still holds";
  }
  std::filesystem::remove_all(dir);
}

TEST(SceneManager, BrokenSceneErrorNamesTheFile) {
  TestHost host(kContent);
  LogCapture logs;
  // No step follows, because the error must already be logged when loadScene returns. It has to
  // lead to both the file and the object within it.
  host.engine().scenes().loadScene("Broken");
  EXPECT_TRUE(logs.contains("Broken.json"));
  EXPECT_TRUE(logs.contains("object 'Canvas'"));
}

TEST(SceneManager, BackgroundLoadReportsProgressAndSwitchesByItself) {
  TestHost host(kContent);
  auto op = host.engine().scenes().loadSceneAsync("Second");
  ASSERT_TRUE(op);
  EXPECT_FLOAT_EQ(op->progress(), 0);
  float last = 0;
  // Progress may stand still between frames but must not fall. The bound of 300 ends the test if
  // the load never finishes.
  const bool done = host.stepUntil([&] {
    EXPECT_GE(op->progress(), last);
    last = op->progress();
    return op->isDone();
  }, 300);
  ASSERT_TRUE(done);
  EXPECT_FALSE(op->failed());
  EXPECT_FLOAT_EQ(op->progress(), 1);
  // No loadScene call was made: once the operation is done, the switch has already taken place.
  EXPECT_EQ(host.engine().scenes().activeSceneName(), "Second");
}

TEST(SceneManager, BackgroundLoadOfABrokenSceneFailsAndStays) {
  TestHost host(kContent);
  LogCapture logs;
  auto op = host.engine().scenes().loadSceneAsync("Broken");
  ASSERT_TRUE(op);
  // isDone() also turns true for a load that failed, so callers have to ask failed() before
  // relying on the new scene.
  ASSERT_TRUE(host.stepUntil([&] { return op->isDone(); }, 300));
  EXPECT_TRUE(op->failed());
  EXPECT_EQ(host.engine().scenes().activeSceneName(), "First");
  // A name outside the build list gives no operation at all, unlike Broken, which is listed and
  // fails only once its load is under way.
  EXPECT_EQ(host.engine().scenes().loadSceneAsync("Elsewhere"), nullptr);
}

TEST(SceneManager, ReloadMakesTheActiveSceneAfresh) {
  TestHost host(kContent);
  // The Ref is never reset here, so it can test false later only because its object was destroyed.
  engine::Ref<engine::GameObject> before = host.object("Canvas/Play");
  // The scene data puts Play at x = 100. Moving it to 0 first tells a rebuilt object from one that
  // was merely kept.
  host.object("Canvas/Play").setLocalPosition({0, 0, 0});
  ASSERT_TRUE(host.engine().scenes().reloadActive());
  host.step();
  EXPECT_FALSE(before) << "the old scene's objects are gone";
  EXPECT_FLOAT_EQ(host.object("Canvas/Play").localPosition().x, 100);
}

// A scene asked for again while it is the last one built (a level restarted)
// is built afresh from what was read, not from its file; a scene read while
// a bar ran is not read again by the load that follows; a broken scene is
// read and refused each time.
TEST(SceneManager, ASceneAskedForAgainIsNotReadAgain) {
  TestHost host(kContent);
  engine::SceneManager& scenes = host.engine().scenes();
  // Later counts are compared with this one, so the test does not depend on how many files
  // start-up reads.
  const int64_t atStart = scenes.sceneFilesRead();
  EXPECT_GE(atStart, 1);

  host.object("Canvas/Play").setLocalPosition({0, 0, 0});
  ASSERT_TRUE(scenes.reloadActive());
  host.step();
  EXPECT_FLOAT_EQ(host.object("Canvas/Play").localPosition().x, 100) << "built afresh";
  // The background path must use the kept scene data too, so the count still equals atStart after
  // it.
  auto op = scenes.loadSceneAsync("First");
  ASSERT_TRUE(op);
  ASSERT_TRUE(host.stepUntil([&] { return op->isDone(); }, 300));
  EXPECT_FALSE(op->failed());
  EXPECT_EQ(scenes.sceneFilesRead(), atStart) << "a restart reads no scene file";

  // Second replaces First as the kept scene (one read), so going back to First needs its file
  // again (a second read), giving atStart + 2.
  ASSERT_TRUE(scenes.loadScene("Second"));
  host.step();
  ASSERT_TRUE(scenes.loadScene("First"));
  host.step();
  EXPECT_EQ(scenes.sceneFilesRead(), atStart + 2) << "only the last scene built is kept";

  // prepareScene does the third read, and the loadScene after it uses that result, so the count
  // stops at atStart + 3.
  ASSERT_TRUE(scenes.prepareScene("Second"));
  host.step();
  ASSERT_TRUE(scenes.loadScene("Second"));
  host.step();
  EXPECT_EQ(scenes.activeSceneName(), "Second");
  EXPECT_EQ(scenes.sceneFilesRead(), atStart + 3) << "read while the bar ran, and only then";

  LogCapture logs;
  // A failed read is not kept: two attempts add two reads, from atStart + 3 to atStart + 5, and
  // log two refusals.
  EXPECT_FALSE(scenes.loadScene("Broken"));
  EXPECT_FALSE(scenes.loadScene("Broken"));
  EXPECT_EQ(scenes.sceneFilesRead(), atStart + 5);
  EXPECT_EQ(std::count_if(logs.lines.begin(), logs.lines.end(),
                          [](const std::string& l) { return l.find("was not loaded") != std::string::npos; }),
            2)
      << ::testing::PrintToString(logs.lines);
  // Preparing returns true even for Broken. The refusal comes from the later loadScene, so a true
  // result here does not mean the scene can be loaded.
  ASSERT_TRUE(scenes.prepareScene("Broken"));
  host.step();
  EXPECT_FALSE(scenes.loadScene("Broken")) << "a prepared broken scene is refused as well";
  EXPECT_EQ(scenes.activeSceneName(), "Second");
}

// Looks at the open scene as it switches off, as a screen that unsubscribes
// from a process-wide object does.
class SceneWatcher : public engine::Component {
  ENGINE_COMPONENT(SceneWatcher)
 public:
  // Static, so the names can still be read after the component is gone with its scene. It also
  // outlives a test, so a test must clear it first.
  static inline std::vector<std::string> seen;
  static void ops(engine::OpTable<SceneWatcher>&) {}
  void onDisable() override { seen.push_back(engine::Engine::current().activeScene().name()); }
};

// Moves its own object to the survivors as it wakes, as a process-wide
// manager does.
class SelfKeeper : public engine::Component {
  ENGINE_COMPONENT(SelfKeeper)
 public:
  static void ops(engine::OpTable<SelfKeeper>&) {}
  // This takes the object out of its scene while that scene is still waking its roots.
  void awake() override { engine::Engine::current().dontDestroyOnLoad(gameObject()); }
};

// Writes a content folder with two scenes, A at position 0 and B at position 1, from the given
// JSON, and returns its path for a TestHost. A is the one that opens at start.
std::filesystem::path contentWith(const std::string& tag, const std::string& first, const std::string& second) {
  const std::filesystem::path dir = testing_support::uniqueTempDir(tag);
  std::filesystem::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes" / "build.json") << R"({ "scenes": ["A", "B"] })";
  std::ofstream(dir / "scenes" / "A.json") << first;
  std::ofstream(dir / "scenes" / "B.json") << second;
  return dir;
}

// Handed to the TestHost rather than called by the test, so that the types are known by the time
// the host builds a scene that names them.
void registerWatchers() {
  engine::registry().add<SceneWatcher>();
  engine::registry().add<SelfKeeper>();
}

TEST(SceneManager, TheOldSceneIsStillOpenWhileItSwitchesOff) {
  SceneWatcher::seen.clear();
  TestHost host(contentWith("scene-off", R"({ "objects": [ { "name": "W", "components": [ { "type": "SceneWatcher" } ] } ] })",
                            R"({ "objects": [] })"),
                registerWatchers);
  host.engine().scenes().loadScene("B");
  host.step();
  ASSERT_EQ(host.engine().scenes().activeSceneName(), "B");
  // Exactly one entry, "A": onDisable ran once, with A still active. A "B" here would mean the new
  // scene had been made active too early.
  EXPECT_EQ(SceneWatcher::seen, (std::vector<std::string>{"A"}));
}

TEST(SceneManager, ARootThatLeavesForTheSurvivorsAsItWakesSkipsNoOther) {
  TestHost host(contentWith("scene-keep", R"({ "objects": [] })",
                            R"({ "objects": [ { "name": "Keeper", "components": [ { "type": "SelfKeeper" } ] },
                                             { "name": "Next" }, { "name": "Last" } ] })"),
                registerWatchers);
  host.engine().scenes().loadScene("B");
  host.step();
  // Keeper leaves the roots while they are being woken. A plain index loop would go wrong: with
  // Keeper gone from slot 0, Next slides into it, the loop moves on to slot 1 and wakes Last, and
  // Next is skipped.
  for (const char* name : {"Keeper", "Next", "Last"}) {
    engine::GameObject* o = host.engine().findByName(name);
    ASSERT_NE(o, nullptr) << name;
    EXPECT_TRUE(o->activeInHierarchy()) << name << " is awake";
  }
}

TEST(SceneManager, SurvivorsOutliveASwitch) {
  TestHost host(kContent);
  engine::GameObject& keep = host.engine().createObject("Keeper");
  host.engine().dontDestroyOnLoad(keep);
  engine::Ref<engine::GameObject> kept = keep;
  host.engine().scenes().loadScene("Second");
  host.step();
  ASSERT_TRUE(kept);
  // Comparing pointers shows that the very same object came through, not a copy made in the new
  // scene.
  EXPECT_EQ(host.engine().findByName("Keeper"), kept.get());
  EXPECT_TRUE(kept->activeInHierarchy());
}

}  // namespace
