// The fashion contest as a player meets it, in a real window on a virtual
// display: from the menu into the contest, a profile picture, the opponent
// search, eleven pieces worn (one bought with coins, one bonus that pays, one
// opened by a watched video), the preview and its photo (a PNG lands in the
// pictures folder), the submission with its interstitial, the judgement, the
// results doubled by a second video, and level selection. The saved file
// holds the coins and the opened items, and the same seed plays the same
// contest again.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/play/game_run.h"
#include "tests/support/own_x_server.h"
#include "tests/support/test_host.h"

namespace {

namespace fs = std::filesystem;
using namespace game_run;

struct Step {
  double at;
  const char* action;  // "click" or "quit"
  const char* selector;
};

// The contest opens at 10 s (the menu's bar takes 3 s from the press at 7).
// Dress row: Item3 costs 300, Item4 is a bonus of 100, Item5 opens by video.
const Step kPlay[] = {
    {7, "click", "Canvas/Menu/Contest"},
    {11.5, "click", "Canvas/AvtarPanel/Avatar2"},
    {12, "click", "Canvas/AvtarPanel/Ready"},
    {19, "click", "Canvas/StartPanel/Start"},  // shown once the search has ended
    {21.5, "click", "Canvas/Dressing/Rows/DressRow/Item3"},
    {22, "click", "Canvas/Dressing/Rows/DressRow/Item4"},
    {22.5, "click", "Canvas/Dressing/Rows/DressRow/Item5"},
    {28.5, "click", "name:AdClose"},  // after the video's end
    {30.5, "click", "Canvas/Dressing/Categories/Hair"},
    {31, "click", "Canvas/Dressing/Rows/HairRow/Item1"},
    {31.5, "click", "Canvas/Dressing/Categories/Lips"},
    {32, "click", "Canvas/Dressing/Rows/LipsRow/Item2"},
    {32.5, "click", "Canvas/Dressing/Categories/Necklace"},
    {33, "click", "Canvas/Dressing/Rows/NecklaceRow/Item1"},
    {33.5, "click", "Canvas/Dressing/Categories/Earrings"},
    {34, "click", "Canvas/Dressing/Rows/EarringsRow/Item2"},
    {34.5, "click", "Canvas/Dressing/Categories/Bag"},
    {35, "click", "Canvas/Dressing/Rows/BagRow/Item1"},
    {35.5, "click", "Canvas/Dressing/Categories/Stick"},
    {36, "click", "Canvas/Dressing/Rows/StickRow/Item1"},
    {36.5, "click", "Canvas/Dressing/Categories/ClosedEyes"},
    {37, "click", "Canvas/Dressing/Rows/ClosedEyesRow/Item1"},
    {37.5, "click", "Canvas/Dressing/Categories/Wing"},
    {38, "click", "Canvas/Dressing/Rows/WingRow/Item1"},
    {39, "click", "Canvas/Dressing/Preview"},
    {40.5, "click", "Canvas/PreviewPanel/Photo"},
    {42, "click", "Canvas/PreviewPanel/Submit"},
    {46, "click", "name:AdClose"},  // the submission's interstitial
    {67, "click", "Canvas/Results/Double"},
    {73, "click", "name:AdClose"},
    {75.5, "click", "Canvas/Results/Next"},
    {79, "quit", nullptr},
};

// The script's steps, without the array's brackets.
std::string script() {
  std::string out;
  for (const Step& s : kPlay) {
    if (!out.empty()) out += ", ";
    out += R"({"at": )" + std::to_string(s.at) + R"(, ")" + s.action + R"(": )";
    out += s.selector ? "\"" + std::string(s.selector) + "\"" : "true";
    out += "}";
  }
  return out;
}

// The contest's own lines of the log that say how it went.
std::vector<std::string> contestOutcome(const GameRun& run) {
  std::vector<std::string> lines;
  for (const auto& e : run.trace) {
    if (e.value("event", "") != "log") continue;
    const std::string text = e.value("text", "");
    if (text.find("the opponent scores") != std::string::npos || text.find("she wins") != std::string::npos ||
        text.find("she loses") != std::string::npos || text == "Time Run Out")
      lines.push_back(text);
  }
  return lines;
}

TEST(ContestWindowPlay, DressedJudgedPaidAndTheSameSeedPlaysTheSameContest) {
  ASSERT_EQ(testing_support::virtualXServerInstalled(), true) << testing_support::kNoVirtualXServer;
  const fs::path root = testing_support::uniqueTempDir("contest-window");

  const GameRun run = runGame(root / "first", "play", script(), {.seed = 11});
  ASSERT_EQ(run.status, 0) << testing_support::fileText(run.dir / "out.txt");
  const std::vector<std::string> scenes = scenesOf(run);
  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[scenes.size() - 2], "UnicornContest");
  EXPECT_EQ(scenes.back(), "MyLevelSelection") << "Next leaves for level selection";
  EXPECT_EQ(adEvents(run, "rewarded", "reward"), 2) << "the video dress and the doubled reward";
  EXPECT_EQ(adEvents(run, "interstitial", "shown"), 1) << "the submission's interstitial, and no paced one this early";
  EXPECT_EQ(photosIn(run.dir), 1u) << "the preview's photo is kept";

  const std::vector<std::string> outcome = contestOutcome(run);
  ASSERT_EQ(outcome.size(), 3u) << "countdown, opponent, result";
  EXPECT_EQ(outcome[0], "Time Run Out");
  // A bag, a wand, a necklace and earrings: 30 points, a win against anyone.
  EXPECT_NE(outcome[2].find("she wins 30 to"), std::string::npos) << outcome[2];

  const nlohmann::json file =
      nlohmann::json::parse(testing_support::fileText(run.dir / "data" / "SavedGame.json"), nullptr, false);
  ASSERT_TRUE(file.is_object());
  // 700 - 300 for the dress + 100 bonus + 600 for 30 points + 600 doubled.
  EXPECT_EQ(file["Coins"], 1700);
  const nlohmann::json& dresses = file["UniCornMode2Items"]["DressLock"];
  ASSERT_EQ(dresses.size(), 6u);
  EXPECT_EQ(dresses, nlohmann::json({false, false, false, false, false, true}))
      << "the bought, the bonus and the watched dress are open; the last stays locked";
  for (const char* category : {"HairLock", "LipsLock", "BagLock", "WingLock", "GlassesLock"})
    EXPECT_EQ(file["UniCornMode2Items"][category].size(), 6u) << category << " was stored at the set-up";

  // The same seed, the same play: the same opponent and the same result,
  // whether the pointer comes as window events or straight in.
  const GameRun again = runGame(root / "again", "play", script(), {.window = false, .seed = 11});
  ASSERT_EQ(again.status, 0) << testing_support::fileText(again.dir / "out.txt");
  EXPECT_EQ(contestOutcome(again), outcome);
}

}  // namespace
