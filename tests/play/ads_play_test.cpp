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

// `steps` follow the press of "Modes" unless `fromMenu`; `ads` is the
// network's --ads file, if any.
PlayRun play(const fs::path& dir, const std::string& steps, const std::string& ads = {}, bool fromMenu = false) {
  fs::create_directories(dir);
  testing_support::writeAcceptedConsent(dir / "data");
  const fs::path script = dir / "script.json";
  const fs::path trace = dir / "trace.jsonl";
  std::ofstream(script) << "[" << (fromMenu ? "" : kToModes + ", ") << steps << "]";
  std::string adsOption;
  if (!ads.empty()) {
    std::ofstream(dir / "ads.json") << ads;
    adsOption = " --ads " + (dir / "ads.json").string();
  }
  const std::string cmd = std::string(SALON_BINARY) + " --headless --seed 7 --data-dir " + (dir / "data").string() +
                          adsOption + " --script " + script.string() + " --trace " + trace.string() +
                          " >/dev/null 2>&1";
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

// Each video pays what its own press asked for, whatever came before it or
// is tapped right after it; a no-fill at start does not end videos.
TEST(AdsPlay, EachWatchedVideoPaysWhatItWasStartedFor) {
  struct Case {
    const char* name;
    std::string ads;
    bool fromMenu;
    std::string steps;
    int rewards;
    int coins;            // coins added
    bool modeOpened;      // the Red Carpet mode
    int levelsUnlocked;
  };
  const Case cases[] = {
      {"the salon's skip video closed early, later the coin video watched", "", true, R"(
        {"at": 4, "click": "op:PlayBtn"},
        {"at": 9, "click": "Canvas/UI/Carousel/Panel0/Levels/Level1"},
        {"at": 15, "click": "LevelScreen/Canvas/InstructionPanel/Play"},
        {"at": 17, "click": "LevelScreen/Canvas/TopBar/Pause"},
        {"at": 18, "click": "LevelScreen/Canvas/PausePanel/SkipOffer"},
        {"at": 19.5, "click": "name:AdClose"},
        {"at": 21, "click": "LevelScreen/Canvas/PausePanel/Menu"},
        {"at": 24, "click": "op:Menu"},
        {"at": 29, "click": "Canvas/Menu/Modes"},
        {"at": 34, "click": "Canvas/FreeCoins"},
        {"at": 41, "click": "name:AdClose"},
        {"at": 44, "quit": true})",
       1, 3000, false, 1},
      {"the coin video, then the video mode tapped 0.3 s after the close", "", false, R"(
        {"at": 11, "click": "Canvas/FreeCoins"},
        {"at": 17, "click": "name:AdClose"},
        {"at": 17.3, "click": ")" + kRedCarpet + R"("},
        {"at": 20, "quit": true})",
       1, 3000, false, 1},
      {"no fill at start, the coin video pressed 10 s later", R"({"rewarded": {"loads": [false]}})", false, R"(
        {"at": 13.5, "click": "Canvas/FreeCoins"},
        {"at": 19.5, "click": "name:AdClose"},
        {"at": 22, "quit": true})",
       1, 3000, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = testing_support::uniqueTempDir("ads-play-paid");
    const PlayRun run = play(dir, c.steps, c.ads, c.fromMenu);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(count(run, "rewarded", "reward"), c.rewards);
    const nlohmann::json after = saved(dir);
    EXPECT_EQ(after["Coins"].get<int64_t>(), 700 + c.coins);
    ASSERT_GE(after["StudioLocks"]["Modes"].size(), 3u);
    EXPECT_EQ(!after["StudioLocks"]["Modes"][2].get<bool>(), c.modeOpened);
    EXPECT_EQ(after["LevelsUnlocked"].get<int>(), c.levelsUnlocked);
  }
}

// The banner's "Play" opens the screen its ad pitches; an ad that leads
// nowhere draws no "Play".
TEST(AdsPlay, TheBannersPlayOpensTheScreenItPitches) {
  const fs::path dir = testing_support::uniqueTempDir("ads-play-banner");
  const PlayRun run = play(dir, R"(
    {"at": 5.5, "click": "name:AdCta"},
    {"at": 7, "quit": true})", "", true);
  ASSERT_EQ(run.status, 0);
  std::string landing, lastScene;
  for (const auto& e : run.trace) {
    if (e.value("event", "") == "ad" && e.value("what", "") == "clicked") landing = e.value("landing", "");
    if (e.value("event", "") == "scene") lastScene = e.value("name", "");
  }
  EXPECT_EQ(landing, "ModeSelection") << "the first house ad pitches the Red Carpet studio";
  EXPECT_EQ(lastScene, "ModeSelection");
}

}  // namespace
