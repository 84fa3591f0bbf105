// The salon executable's test options, run from outside the process.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/runner/run_options.h"
#include "tests/support/test_host.h"

namespace {

// Starts the built salon binary through the shell and judges it from outside, by its exit status
// and by the JSON lines it leaves in a trace file. runSalon gives a run its own temporary folder,
// builds the command line and returns status and parsed trace; eventsOf then filters that trace by
// event kind. The option parser alone is called inside the test process. The statuses expected are
// 0 for a normal end, 1 for a failed start, 2 for refused options, script or scene, and 3 for a
// script step that fails while running.
const std::string kFixtures = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/runner";

struct RunResult {
  // The exit code, or -1 if the command did not exit normally; no test expects -1, so such an end
  // cannot pass for a normal one.
  int status;
  std::vector<nlohmann::json> trace;
};

// args is pasted into a shell command unquoted, so spaces split it into several options. The
// script travels in a file, so its quotes and brackets need no shell escaping.
RunResult runSalon(const std::string& args, const std::string& script = "") {
  const auto dir = testing_support::uniqueTempDir("runner");
  std::string cmd = std::string(SALON_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                    " --content " + kFixtures + " --trace " + (dir / "trace.jsonl").string() + " " + args;
  if (!script.empty()) {
    std::ofstream(dir / "script.json") << script;
    cmd += " --script " + (dir / "script.json").string();
  }
  cmd += " 2>/dev/null";
  // std::system returns a wait status, not an exit code; WEXITSTATUS means something only where
  // WIFEXITED holds.
  const int raw = std::system(cmd.c_str());
  RunResult r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}};
  std::ifstream in(dir / "trace.jsonl");
  // A run refused before it writes a trace leaves no file to open, and the loop then adds nothing.
  // A line that is not JSON throws and fails the test.
  for (std::string line; std::getline(in, line);) r.trace.push_back(nlohmann::json::parse(line));
  std::filesystem::remove_all(dir);
  return r;
}

// Keeps the order of the trace. Each line must carry an "event" key, because operator[] on a const
// json value does not tolerate a missing one.
std::vector<nlohmann::json> eventsOf(const RunResult& r, const std::string& kind) {
  std::vector<nlohmann::json> out;
  for (const auto& e : r.trace)
    if (e["event"] == kind) out.push_back(e);
  return out;
}

TEST(RunOptions, BadOptionsAreRefused) {
  // complaint is a piece the error text must contain: the option's name or the kind of fault.
  struct Case { std::vector<std::string> args; const char* complaint; };
  const Case cases[] = {
      {{"--fps", "0"}, "--fps"},
      {{"--frames"}, "needs a value"},
      {{"--window", "big"}, "--window"},
      {{"--seconds", "-1"}, "--seconds"},
      {{"--wat"}, "unknown option"},
      // Numbers that would never end the run.
      {{"--seconds", "nan"}, "--seconds"},
      {{"--seconds", "-nan"}, "--seconds"},
      {{"--seconds", "inf"}, "--seconds"},
      {{"--seconds", "infinity"}, "--seconds"},
      {{"--seconds", "1e300"}, "--seconds"},
      {{"--seconds", "86401"}, "--seconds"},
      {{"--frames", "9223372036854775807"}, "--frames"},
      {{"--frames", "86400001"}, "--frames"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::parseRunOptions(c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.complaint), std::string::npos) << error;
  }
  std::string error;
  auto ok = engine::parseRunOptions(
      {"--headless", "--fps", "30", "--window", "640x360", "--seed", "7", "--fixed-step"}, error);
  ASSERT_TRUE(ok) << error;
  EXPECT_TRUE(ok->fixedStep);
  EXPECT_EQ(ok->fps, 30);
  EXPECT_EQ(ok->windowWidth, 640);
  EXPECT_EQ(*ok->seed, 7u);
  // The limits are inclusive: 86400 seconds and 86400000 frames pass here, while one more of
  // either is refused in the table above.
  ok = engine::parseRunOptions({"--seconds", "86400", "--frames", "86400000"}, error);
  ASSERT_TRUE(ok) << "a day is the longest run: " << error;
  EXPECT_EQ(*ok->seconds, 86400);
}

// Every one of these is refused with status 2 before the run starts; before,
// each ran forever, crashed on nesting or cast 1e300 to a float.
TEST(SalonExecutable, AScriptWithAnAbsurdNumberOrNestingIsABadScript) {
  const struct {
    const char* name;
    // A std::string because the nesting case joins two runs of a million brackets when the table
    // is built.
    std::string script;
  } cases[] = {
      {"step time beyond a day", R"([{"at": 1e300, "quit": true}])"},
      {"step time beyond double", R"([{"at": 1e400, "quit": true}])"},
      {"drag seconds beyond a day",
       R"([{"at": 0, "drag": {"from": [1, 1], "to": [2, 2], "seconds": 1e300}}])"},
      {"coordinate beyond a float", R"([{"at": 0, "click": [1e300, 5]}])"},
      {"negative coordinate far off screen", R"([{"at": 0, "move": [5, -1e6]}])"},
      {"drag point far off screen", R"([{"at": 0, "drag": {"from": [1, 1], "to": [2, 1e7], "seconds": 1}}])"},
      {"deeply nested step",
       R"([{"at": 0, "click": )" + std::string(1000000, '[') + std::string(1000000, ']') + "}]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runSalon("--frames 3", c.script).status, 2);
  }
  // Three frames end long before the step at 86400 s is due, so this shows only that the script is
  // accepted at the edge of its limits.
  EXPECT_EQ(runSalon("--frames 3", R"([{"at": 86400, "click": [-100000, 100000]}])").status, 0)
      << "a day and points 100000 px off are still fine";
}

TEST(SalonExecutable, ExitStatusTellsHowTheRunEnded) {
  EXPECT_EQ(runSalon("--frames 3").status, 0);
  EXPECT_EQ(runSalon("--bogus").status, 2);
  EXPECT_EQ(runSalon("--frames 3", "[{\"at\": 0, \"jump\": true}]").status, 2);
  EXPECT_EQ(runSalon("--frames 3", "{\"not\": \"a list\"}").status, 2);
  EXPECT_EQ(runSalon("--scene Nowhere --frames 3").status, 2);
}

TEST(SalonExecutable, TraceRecordsScenesAndTheEnd) {
  RunResult r = runSalon("--frames 10");
  ASSERT_EQ(r.status, 0);
  auto scenes = eventsOf(r, "scene");
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes[0]["name"], "First");
  auto end = eventsOf(r, "end");
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(end[0]["frames"], 10);
  EXPECT_EQ(end[0]["scene"], "First");
  // back() needs a trace that is not empty, which the asserted "end" event guarantees.
  EXPECT_EQ(r.trace.back()["event"], "end");
  EXPECT_TRUE(r.trace.back().contains("t"));
}

TEST(SalonExecutable, ASelectorThatFindsNothingFailsTheRun) {
  RunResult r = runSalon("--seconds 2", R"([{"at": 0.5, "click": "Canvas/Nope"}])");
  EXPECT_EQ(r.status, 3);
  // The trace may hold several errors, so it is enough that one of them names the selector.
  bool said = false;
  for (const auto& e : eventsOf(r, "error"))
    said = said || e["text"].get<std::string>().find("Canvas/Nope") != std::string::npos;
  EXPECT_TRUE(said);
  auto end = eventsOf(r, "end");
  ASSERT_EQ(end.size(), 1u);
  // Steps due at 0.5 s run before the frame that begins then, the 30th.
  EXPECT_EQ(end[0]["frames"], 29) << "the run stops at the failing step";
}

TEST(SalonExecutable, SelectorsOfEachKindResolve) {
  // The steps cover a path, a "name:" selector and a pixel pair, with a drag mixing two of them.
  // The drag runs from 0.4 to 0.6 s and so is over before the quit at 0.9 s.
  RunResult r = runSalon("--seconds 1",
                   R"([{"at": 0, "press": "Canvas/Play"}, {"at": 0.1, "move": "name:Play"},
                       {"at": 0.2, "release": true}, {"at": 0.3, "click": [960, 540]},
                       {"at": 0.4, "drag": {"from": "Canvas/Play", "to": [10, 10], "seconds": 0.2}},
                       {"at": 0.9, "quit": true}])");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(eventsOf(r, "quit").size(), 1u);
  // Quitting at 0.9 s gives about 54 frames at 60 a second; 60 or more would mean that the
  // --seconds limit ended the run instead.
  EXPECT_LT(eventsOf(r, "end")[0]["frames"].get<int>(), 60);
}

// A move and a release in the same frame: the finger lifts where the move
// took it, so a stroke that comes back to its start is a click and one that
// ends elsewhere is not.
TEST(SalonExecutable, AReleaseLiftsTheFingerWhereTheMoveOfItsFrameLeftIt) {
  struct Case {
    const char* name;
    const char* lastMove;
    size_t clicks;
  };
  for (const Case& c : {Case{"back on the spot", R"("Canvas/Spot")", 1}, Case{"away from it", "[100, 100]", 0}}) {
    SCOPED_TRACE(c.name);
    // The middle move goes to the opposite place from the last one. Were the release to use the
    // position before its own frame, the results would swap: the first case would lift at [100,
    // 100] without a click, and the second on the spot with one.
    const std::string away = c.clicks ? "[100, 100]" : R"("Canvas/Spot")";
    RunResult r = runSalon("--scene Stroke --seconds 1.5",
                           std::string(R"([{"at": 0.5, "press": "Canvas/Spot"}, {"at": 0.7, "move": )") + away +
                               R"(}, {"at": 1.0, "move": )" + c.lastMove + R"(}, {"at": 1.0, "release": true}])");
    ASSERT_EQ(r.status, 0);
    const auto clicks = eventsOf(r, "click");
    ASSERT_EQ(clicks.size(), c.clicks);
    if (c.clicks) {
      EXPECT_EQ(clicks[0]["target"], "Canvas/Spot");
    }
  }
}

TEST(SalonExecutable, NameSelectorSkipsInactiveObjects) {
  // Status 3 and not 2, since the script is well formed and fails only once its step looks for the
  // object.
  EXPECT_EQ(runSalon("--frames 5", R"([{"at": 0, "click": "name:Hidden"}])").status, 3);
}

TEST(SalonExecutable, DumpWritesTheActiveScene) {
  // The dump needs a folder of its own, because runSalon deletes the run's folder before it
  // returns.
  const auto dir = testing_support::uniqueTempDir("dump");
  const std::string dump = (dir / "dump.json").string();
  ASSERT_EQ(runSalon("--frames 2 --dump " + dump).status, 0);
  std::ifstream in(dump);
  const auto doc = nlohmann::json::parse(in);
  EXPECT_EQ(doc["scene"], "First");
  // Without this flag the loop would pass on a dump that lacks the object.
  bool sawPlay = false;
  for (const auto& o : doc["objects"]) {
    if (o["path"] != "Canvas/Play") continue;
    sawPlay = true;
    EXPECT_EQ(o["position"][0], 100);
    EXPECT_EQ(o["position"][1], -50);
  }
  EXPECT_TRUE(sawPlay);
  std::filesystem::remove_all(dir);
}

TEST(SalonExecutable, AnEmptyBuildLogsThatThereIsNothingToShow) {
  const auto dir = testing_support::uniqueTempDir("empty");
  // The command is built by hand because runSalon fixes the content folder to kFixtures.
  const std::string cmd = std::string(SALON_BINARY) + " --headless --frames 5 --data-dir " + (dir / "d").string() +
                          " --content " + SALON_SOURCE_DIR + "/tests/fixtures/empty --trace " +
                          (dir / "t.jsonl").string() + " 2>/dev/null";
  const int raw = std::system(cmd.c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 1) << "nothing to show is a failed start";
  std::ifstream in(dir / "t.jsonl");
  // Searched as plain text, so the test does not depend on which event or key carries the message.
  std::stringstream all;
  all << in.rdbuf();
  EXPECT_NE(all.str().find("no scene to show"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
