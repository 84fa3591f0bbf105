// Rewarded videos as a player meets them, through the executable: from the
// splash to mode selection, where the Red Carpet mode opens only for a
// video watched to the end and the coin button pays 3000 coins once per
// watched video. The splash's ad manager serves the whole run; the menu's
// copy removes itself. Two runs on one data folder: the first closes the video
// early, the second watches both videos; the saved file shows each.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/accepted_consent.h"
#include "tests/support/test_host.h"

namespace {

namespace fs = std::filesystem;

struct PlayRun {
  int status = -1;
  std::vector<nlohmann::json> trace;
};

// The splash hands over at 2 s; "Modes" at 7 s reaches mode selection at
// 10 s. The ad manager starts the network at 2 s; a video is loaded a
// second and a half later, and again a second and a half after each close.
const std::string kToModes = R"({"at": 7, "click": "Canvas/Menu/Modes"})";
const std::string kRedCarpet = "Canvas/ModePanel/Mode2";

PlayRun play(const fs::path& dir, const std::string& steps) {
  fs::create_directories(dir);
  testing_support::writeAcceptedConsent(dir / "data");
  const fs::path script = dir / "script.json";
  const fs::path trace = dir / "trace.jsonl";
  std::ofstream(script) << "[" << kToModes << ", " << steps << "]";
  const std::string cmd = std::string(SALON_BINARY) + " --headless --seed 7 --data-dir " + (dir / "data").string() +
                          " --script " + script.string() + " --trace " + trace.string() + " >/dev/null 2>&1";
  PlayRun run;
  const int raw = std::system(cmd.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line));
  return run;
}

bool logged(const PlayRun& run, const std::string& text) {
  for (const auto& e : run.trace)
    if (e.value("event", "") == "log" && e.value("text", "").find(text) != std::string::npos) return true;
  return false;
}

int count(const PlayRun& run, const std::string& format, const std::string& what) {
  int n = 0;
  for (const auto& e : run.trace)
    if (e.value("event", "") == "ad" && e.value("format", "") == format && e.value("what", "") == what) ++n;
  return n;
}

nlohmann::json saved(const fs::path& dir) {
  std::ifstream in(dir / "data" / "SavedGame.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

TEST(AdsPlay, AVideoClosedEarlyOpensNothingAndWatchedVideosOpenTheModeAndPayOnce) {
  const fs::path dir = testing_support::uniqueTempDir("ads-play");

  // She presses the video mode and closes the video after two seconds.
  const PlayRun early = play(dir, R"(
    {"at": 11, "click": ")" + kRedCarpet + R"("},
    {"at": 13, "click": "name:AdClose"},
    {"at": 16, "quit": true})");
  ASSERT_EQ(early.status, 0);
  EXPECT_TRUE(logged(early, "this copy removes itself")) << "the menu's own manager gives way to the splash's";
  EXPECT_EQ(count(early, "rewarded", "shown"), 1);
  EXPECT_EQ(count(early, "rewarded", "closed"), 1);
  EXPECT_EQ(count(early, "rewarded", "reward"), 0) << "closing early earns nothing";
  const nlohmann::json before = saved(dir);
  ASSERT_GE(before["StudioLocks"]["Modes"].size(), 3u);
  EXPECT_TRUE(before["StudioLocks"]["Modes"][2].get<bool>()) << "the mode stays locked";
  const int64_t coins = before["Coins"].get<int64_t>();

  // Next time she watches the mode's video to the end, then the coin video.
  const PlayRun watched = play(dir, R"(
    {"at": 11, "click": ")" + kRedCarpet + R"("},
    {"at": 18, "click": "name:AdClose"},
    {"at": 21, "click": "Canvas/FreeCoins"},
    {"at": 28, "click": "name:AdClose"},
    {"at": 31, "quit": true})");
  ASSERT_EQ(watched.status, 0);
  EXPECT_EQ(count(watched, "rewarded", "shown"), 2);
  EXPECT_EQ(count(watched, "rewarded", "reward"), 2);
  const nlohmann::json after = saved(dir);
  EXPECT_FALSE(after["StudioLocks"]["Modes"][2].get<bool>()) << "a watched video opens the mode";
  EXPECT_EQ(after["Coins"].get<int64_t>(), coins + 3000) << "the coin video pays 3000 once";
}

}  // namespace
