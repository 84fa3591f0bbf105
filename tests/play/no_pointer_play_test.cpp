// Whole plays without a mouse, through the executable in a real window on
// a virtual display, each from the first scene of a fresh data folder (the
// first start's prompt included) to a saved result: the keyboard alone, a
// gamepad alone (SDL's virtual pad) and a touch screen alone (SDL's finger
// events). The saved file holds the accepted prompt, level 1 of Wash & Dry
// completed with its coins, the Fashion studio's photo in the pictures
// folder; the keys and the pad go on through a contest, dressed, previewed,
// photographed, submitted, judged and paid.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/play/game_run.h"

namespace {

using game_run::GameRun;
using game_run::runGame;
using game_run::scenesOf;
namespace fs = std::filesystem;

// The same path by keys: (seconds, key). Focus starts on each screen's main
// action, so Enter and Space press what a player wants first.
std::vector<std::pair<double, std::string>> keyPath() {
  std::vector<std::pair<double, std::string>> keys = {
      {1.2, "Return"},   // the prompt: Accept
      {8.2, "Return"},   // main menu: Play
      {14.2, "Return"},  // level selection: level 1
      {20.2, "Return"},  // the instruction: Play
  };
  // The salon: Tab picks the tool up and glides it to each target in turn;
  // each next tool waits for the last to be put down, which its step does.
  for (double t = 21; t < 26.5; t += 0.4) keys.emplace_back(t, "Tab");
  const std::vector<std::pair<double, std::string>> rest = {
      {30, "Tab"}, {30.3, "Tab"}, {30.6, "Space"},  // level complete: Next, Replay, Menu
      {34, "Escape"},                               // level selection: back to the menu
      {40, "Down"}, {40.3, "Space"},                // main menu: Modes
      {46.2, "Space"},                              // mode selection: Fashion
      {56.2, "Space"}, {57.7, "Space"},             // the studio: Dress, its first dress
      {58.5, "Tab"}, {58.7, "Tab"}, {58.9, "Tab"}, {59.1, "Tab"}, {59.3, "Tab"},
      {59.8, "Space"},                              // Photo; the studio leaves by itself
      {68, "Escape"},                               // level selection: back to the menu
      {74, "Down"}, {74.3, "Right"}, {74.6, "Space"},  // main menu: Contest
  };
  keys.insert(keys.end(), rest.begin(), rest.end());
  // The contest, open from 77.6 s: Ready, then Start once the opponent is found.
  const double open = 77.6;
  keys.emplace_back(open + 2.2, "Space");
  keys.emplace_back(open + 9.2, "Return");
  // Each of the twelve categories and its first piece: up to the top bar,
  // Home at its left, down into the grid to the category, then down to its
  // row (once it has come in) and left to the first piece.
  double t = open + 12.5;
  for (int c = 0; c < 12; ++c) {
    std::vector<std::string> way(5, "Up");
    way.insert(way.end(), 3, "Left");
    way.insert(way.end(), c >= 6 ? 2 : 1, "Down");
    way.insert(way.end(), c % 6, "Right");
    way.push_back("Space");
    for (const std::string& key : way) keys.emplace_back(t += 0.15, key);
    t += 0.6;
    for (const char* key : {"Down", "Down", "Down", "Left", "Left", "Left", "Left", "Left", "Space"})
      keys.emplace_back(t += 0.15, key);
    t += 0.2;
  }
  const std::vector<std::pair<double, std::string>> judged = {
      {t + 0.3, "Up"}, {t + 0.6, "Right"}, {t + 0.9, "Space"},  // Preview: it opens on Submit
      {t + 3.1, "Up"}, {t + 3.4, "Up"}, {t + 3.7, "Space"},     // Photo, above it; focus comes back to it
      // Submit, once the photo's notice is gone: down past Restyle.
      {t + 8.6, "Down"}, {t + 8.9, "Down"}, {t + 9.2, "Space"},
      {t + 32, "Return"},                                       // the results: Next
  };
  keys.insert(keys.end(), judged.begin(), judged.end());
  return keys;
}

double lastKey(const std::vector<std::pair<double, std::string>>& keys) { return keys.back().first; }

// A key as the gamepad button that stands for it.
std::string padButton(const std::string& key) {
  if (key == "Return" || key == "Space") return "a";
  if (key == "Escape") return "b";
  if (key == "Tab") return "rightshoulder";
  if (key == "Shift+Tab") return "leftshoulder";
  return "dpad_" + std::string(1, static_cast<char>(std::tolower(key[0]))) + key.substr(1);
}

std::string steps(const std::vector<std::pair<double, std::string>>& keys, bool pad, double quitAt) {
  std::string out;
  for (const auto& [at, key] : keys) {
    const std::string name = pad ? padButton(key) : key;
    out += R"({"at": )" + std::to_string(at) + (pad ? R"(, "pad": ")" : R"(, "key": ")") + name + R"("},)";
  }
  return out + R"({"at": )" + std::to_string(quitAt) + R"(, "quit": true})";
}

void expectSavedPath(const GameRun& run) {
  ASSERT_EQ(run.status, 0) << testing_support::fileText(run.dir / "out.txt");
  const std::vector<std::string> scenes = scenesOf(run);
  ASSERT_FALSE(scenes.empty());
  EXPECT_EQ(scenes.front(), "Consent");
  const nlohmann::json settings =
      nlohmann::json::parse(testing_support::fileText(run.dir / "data" / "settings.json"), nullptr, false);
  EXPECT_EQ(settings.value("IsFirstTime", 0), 1) << "the prompt was accepted: " << settings.dump();
  const nlohmann::json saved = game_run::savedProgress(run.dir);
  EXPECT_EQ(saved.value("LevelsUnlocked", -1), 2) << "level 1 completed";
  EXPECT_GE(saved.value("Coins", -1), 800) << "700 and level 1's 100";
}

// The contest without interstitials: where one would come is a matter of
// timing, not of the input path under test.
GameRun playWithout(const std::string& name, bool pad) {
  const fs::path dir = testing_support::uniqueTempDir(name);
  fs::create_directories(dir);
  std::ofstream(dir / "ads.json") << R"({"interstitial": {"fillRate": 0}})";
  const auto keys = keyPath();
  return runGame(dir, name, steps(keys, pad, lastKey(keys) + 10),  // the way out takes a few seconds
                 {.seed = 11, .consentGiven = false, .args = "--ads " + (dir / "ads.json").string()});
}

void expectContestJudged(const GameRun& run) {
  const std::vector<std::string> scenes = scenesOf(run);
  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[scenes.size() - 2], "UnicornContest");
  EXPECT_EQ(scenes.back(), "MyLevelSelection") << "the results' Next";
  EXPECT_EQ(game_run::photosIn(run.dir), 2u) << "the studio's photo and the contest's preview";
  EXPECT_EQ(game_run::savedProgress(run.dir).value("Coins", -1), 800 + 600) << "the contest judged and paid";
}

TEST(NoPointerPlay, TheKeyboardAloneAcceptsLevelOneAPhotoAndAJudgedContest) {
  const GameRun run = playWithout("keys-alone", false);
  expectSavedPath(run);
  expectContestJudged(run);
}

TEST(NoPointerPlay, AGamepadAloneTakesTheSamePath) {
  const GameRun run = playWithout("pad-alone", true);
  expectSavedPath(run);
  expectContestJudged(run);
  EXPECT_NE(testing_support::fileText(run.dir / "out.txt").find("gamepad connected"), std::string::npos);
}

TEST(NoPointerPlay, ATouchScreenAloneAcceptsAndCompletesLevelOne) {
  // Each tool: the finger down on it, across its targets, and up.
  std::string play = R"({"at": 1.2, "touch": "Canvas/Dialog/Card/Accept"},
    {"at": 8.2, "touch": "Canvas/Menu/Play"},
    {"at": 14.2, "touch": "Canvas/UI/Carousel/Panel0/Play"},
    {"at": 20.2, "touch": "LevelScreen/Canvas/InstructionPanel/Play"},)";
  double t = 21;
  auto tool = [&](const std::string& name, const std::vector<std::string>& targets) {
    play += R"({"at": )" + std::to_string(t) + R"(, "touch": "Level1/Tools/)" + name + R"(", "up": false},)";
    for (const std::string& target : targets) {
      t += 0.3;
      play += R"({"at": )" + std::to_string(t) + R"(, "touch": )" + target + R"(, "up": false},)";
    }
    t += 0.3;
    play += R"({"at": )" + std::to_string(t) + R"(, "touch": )" + targets.back() + R"(},)";
    t += 1.5;  // the step's delay and the next tool
  };
  // Selectors as written in a script: object paths, or points of the reference screen.
  const std::vector<std::string> patches = {R"("Level1/Foam/P1/Soap")", R"("Level1/Foam/P2/Soap")",
                                            R"("Level1/Foam/P3/Soap")"};
  tool("ShampoDrag", patches);
  tool("Shawer", patches);
  tool("Dryer", {"[960, 380]", "[880, 450]", "[1040, 450]", "[960, 520]"});  // over her hair
  play += R"({"at": )" + std::to_string(t + 6) + R"(, "quit": true})";
  const GameRun run = runGame(testing_support::uniqueTempDir("touch-alone"), "touch", play, {.consentGiven = false});
  expectSavedPath(run);
}

}  // namespace
