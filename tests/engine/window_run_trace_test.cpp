// The trace of a run in a window on the wall clock: when the first picture
// was drawn, on the clock a measuring script reads (CLOCK_MONOTONIC, as
// Python's time.monotonic()), and how long the frames worked. Runs that are
// not paced in real time (headless, --fixed-step) tell no frame work.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <time.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/own_x_server.h"
#include "tests/support/test_host.h"

namespace {

// Launches the built program through a shell for 30 frames in a 640x360 window, then checks the
// JSON lines it wrote to a trace file. runSalon reads the clock just before and after the child
// process, and returns its exit status and parsed events in a SalonRun. The tests pick events out
// of that by kind. The paced run compares events with each other and with the two clock readings;
// the unpaced runs only need to finish their frames and leave the frame work fields out.
const std::string kFixtures = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/runner";

// Seconds as a double, so 12 s and 500000000 ns give 12.5. The clock is shared by all processes of
// the machine, which lets a time written by the child be compared with one read here.
double monotonicNow() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

struct SalonRun {
  // Stays -1 for a run that did not exit normally, which no exit code can equal.
  int status = -1;
  double before = 0, after = 0;  // CLOCK_MONOTONIC around the whole run
  std::vector<nlohmann::json> trace;

  // Copies the matching events in the order they were written; an event without a kind counts as
  // "" and so matches no named kind.
  std::vector<nlohmann::json> events(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : trace)
      if (e.value("event", "") == kind) out.push_back(e);
    return out;
  }
};

// `launch` goes before the executable (scripts/with-own-x), `args` after it.
SalonRun runSalon(const std::string& launch, const std::string& args = "") {
  const auto dir = testing_support::uniqueTempDir("window-trace");
  const std::string cmd = launch + " " + SALON_BINARY + " " + args + " --window 640x360 --frames 30 --content " + kFixtures +
                          " --data-dir " + (dir / "data").string() + " --trace " + (dir / "trace.jsonl").string() +
                          " >" + (dir / "out.txt").string() + " 2>&1";
  SalonRun run;
  run.before = monotonicNow();
  // Blocks until the command has ended, so the trace is complete when it is read below.
  const int raw = std::system(cmd.c_str());
  run.after = monotonicNow();
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(dir / "trace.jsonl");
  // With exceptions off, a line that is not JSON becomes a discarded value in the list instead of
  // throwing here.
  for (std::string line; std::getline(in, line);) run.trace.push_back(nlohmann::json::parse(line, nullptr, false));
  // Must come before the folder is removed, as the program's output lies in it. It also fails a
  // test that does not look at the status itself.
  if (run.status != 0) ADD_FAILURE() << testing_support::fileText(dir / "out.txt");
  std::filesystem::remove_all(dir);
  return run;
}

const std::string kXvfb = testing_support::onOwnXServer(1920, 1080);

TEST(WindowRunTrace, TellsWhenTheFirstFrameWasDrawnAndHowLongTheFramesWorked) {
  ASSERT_EQ(testing_support::virtualXServerInstalled(), true) << testing_support::kNoVirtualXServer;
  const SalonRun run = runSalon(kXvfb);
  ASSERT_EQ(run.status, 0);

  const auto first = run.events("first-frame");
  ASSERT_EQ(first.size(), 1u) << "written once, for the first frame drawn";
  EXPECT_EQ(first[0]["frame"], 1);
  const double at = first[0]["monotonic"].get<double>();
  EXPECT_GT(at, run.before) << "not on the clock the test reads";
  EXPECT_LT(at, run.after) << "not on the clock the test reads";

  const auto end = run.events("end");
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(end[0]["frames"], 30);
  const double slowestMs = end[0]["slowestFrameMs"].get<double>();
  EXPECT_GT(slowestMs, 0);
  // The end event's t is in seconds and the frame work in milliseconds, hence the factor.
  EXPECT_LT(slowestMs, end[0]["t"].get<double>() * 1000) << "one frame's work cannot outlast the run";
  const int64_t over = end[0]["framesOver"].get<int64_t>();
  EXPECT_GE(over, 0);
  EXPECT_LE(over, 30);
  const auto late = run.events("late-frame");
  EXPECT_EQ(static_cast<int64_t>(late.size()), over) << "each frame over the interval is written once";
  for (const auto& e : late) {
    // The interval at 60 fps is 1000 / 60, about 16.67 ms; a frame of 16 ms must not be listed as
    // late.
    EXPECT_GT(e["ms"].get<double>(), 1000.0 / 60) << e.dump();
    EXPECT_LE(e["ms"].get<double>(), slowestMs) << e.dump();
    EXPECT_GE(e["frame"].get<int64_t>(), 1) << e.dump();
    EXPECT_LE(e["frame"].get<int64_t>(), 30) << e.dump();
    EXPECT_EQ(e["scene"], "First") << e.dump();
  }
  const int64_t slowestFrame = end[0]["slowestFrame"].get<int64_t>();
  EXPECT_GE(slowestFrame, 1);
  EXPECT_LE(slowestFrame, 30);
  // 30 frames have 29 intervals between them, about 0.483 s; asking for 28, about 0.467 s, leaves
  // one interval of slack.
  EXPECT_GE(end[0]["t"].get<double>(), 28 / 60.0) << "30 frames at 60 fps are paced, not run flat out";
}

TEST(WindowRunTrace, RunsNotPacedInRealTimeTellNoFrameWork) {
  const struct {
    const char* name;
    std::string launch, args;
  } cases[] = {
      {"headless", "", "--headless"},
      {"fixed step in a window", kXvfb, "--fixed-step"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SalonRun run = runSalon(c.launch, c.args);
    const auto end = run.events("end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["frames"], 30);
    // The keys must be absent, not 0: a zero would read as a measured value.
    EXPECT_FALSE(end[0].contains("slowestFrameMs"));
    EXPECT_FALSE(end[0].contains("framesOver"));
  }
}

}  // namespace
