// Progress per salon and the chosen guest, played through the executable and
// checked in the file it saves: an older file keeps every level it had open,
// a guest bought is seated in every salon and opens no studio, a studio
// bought opens no guest.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/play/game_run.h"

namespace {

namespace fs = std::filesystem;
using namespace game_run;

// The pointer returned borrows from `dump`, so it is good only while that document lives. Null
// covers both a path that is not in the dump and a dump that failed to parse, since a discarded
// parse result is not an object.
const nlohmann::json* dumped(const nlohmann::json& dump, const std::string& path) {
  if (!dump.is_object() || !dump.contains("objects")) return nullptr;
  for (const auto& o : dump["objects"])
    if (o.value("path", "") == path) return &o;
  return nullptr;
}

// `steps` is a run of JSON objects joined by commas, without the enclosing brackets, which lets a
// caller append more of them as text.
GameRun headless(const fs::path& dir, const std::string& name, const std::string& steps, const std::string& args) {
  return runGame(dir, name, steps, {.window = false, .args = args});
}

// Cards count from 0 but levels from 1, so card 2, level 3 gives
// "Canvas/UI/Carousel/Panel2/Levels/Level3/Lock".
std::string badgeLock(int card, int level) {
  return "Canvas/UI/Carousel/Panel" + std::to_string(card) + "/Levels/Level" + std::to_string(level) + "/Lock";
}

TEST(ProgressPlay, AnOlderFileKeepsEveryLevelItHadOpenInEverySalon) {
  const fs::path dir = testing_support::uniqueTempDir("older-progress");
  fs::create_directories(dir / "data");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the game starts.
  std::ofstream(dir / "data" / "SavedGame.json") << R"({"LevelsUnlocked": 3, "Coins": 900})";
  const GameRun run = headless(dir, "levels", R"({"at": 0.5, "quit": true})",
                               "--scene MyLevelSelection --dump " + (dir / "end.json").string());
  ASSERT_EQ(run.status, 0) << testing_support::fileText(dir / "out.txt");
  // With exceptions off, a missing or broken dump does not throw here; it shows up as a null lock
  // below.
  const nlohmann::json end = nlohmann::json::parse(testing_support::fileText(dir / "end.json"), nullptr, false);
  for (int card = 0; card < 3; ++card)
    for (int level = 1; level <= 3; ++level) {
      const nlohmann::json* lock = dumped(end, badgeLock(card, level));
      ASSERT_NE(lock, nullptr) << badgeLock(card, level);
      // The default is true, so a lock dumped without the field fails instead of passing as open.
      EXPECT_FALSE(lock->value("activeSelf", true)) << badgeLock(card, level) << " stays open";
    }
  const nlohmann::json saved = savedProgress(dir);
  EXPECT_EQ(saved["LevelsUnlocked"], 3) << "the old member keeps its meaning";
  EXPECT_EQ(saved["Coins"], 900);
  for (const char* salon : {"SalonMode1", "SalonMode2", "SalonMode3"}) {
    const nlohmann::json& levels = saved["SalonProgress"][salon];
    ASSERT_EQ(levels.size(), 3u) << salon;
    // The saved array counts from 0, so indices 1 and 2 are the second and third levels.
    for (int level = 1; level < 3; ++level) EXPECT_TRUE(levels[level]["opened"].get<bool>()) << salon << level;
  }
}

// From character selection: Lily (500 coins) bought, then one card's Play;
// the salon that opens seats her. Zara looked at afterwards, and not bought,
// changes nothing.
TEST(ProgressPlay, ABoughtGuestIsSeatedInEverySalonAndOpensNoStudio) {
  const char* salons[] = {"SalonMode1", "SalonMode2", "SalonMode3"};
  for (int card = 0; card < 3; ++card) {
    SCOPED_TRACE(salons[card]);
    // A directory for each card keeps one run's purchase and spent coins out of the next.
    const fs::path dir = testing_support::uniqueTempDir("guest-play");
    // Two steps right reach guest 2, Lily, who is bought; one step left then leaves guest 1, Zara,
    // on show when Back is clicked.
    std::string steps = R"({"at": 0.5, "click": "Canvas/Stage/Right"}, {"at": 1, "click": "Canvas/Stage/Right"},
        {"at": 1.5, "click": "op:BuyBtn"}, {"at": 2, "click": "op:BuyWithCoins"}, {"at": 2.5, "click": "Canvas/Stage/Left"},
        {"at": 3, "click": "op:BackBtn"}, {"at": 4, "click": "op:PlayBtn"})";
    // Card 2 needs two turns, at 11 and 11.5, both ahead of Play at 13; card 0 needs none.
    for (int turn = 0; turn < card; ++turn)
      steps += R"(, {"at": )" + std::to_string(11 + turn * 0.5) + R"(, "click": "Canvas/UI/Right"})";
    steps += R"(, {"at": 13, "click": "Canvas/UI/Carousel/Panel)" + std::to_string(card) + R"(/Play"})";
    steps += R"(, {"at": 19, "quit": true})";
    const GameRun run = headless(dir, "guest", steps, "--scene MyPlayerSelection --dump " + (dir / "end.json").string());
    ASSERT_EQ(run.status, 0) << testing_support::fileText(dir / "out.txt");
    const std::vector<std::string> scenes = scenesOf(run);
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), salons[card]);
    const nlohmann::json end = nlohmann::json::parse(testing_support::fileText(dir / "end.json"), nullptr, false);
    const nlohmann::json* lily = dumped(end, "Lily");
    ASSERT_NE(lily, nullptr) << "Lily is in the salon";
    EXPECT_TRUE(lily->value("activeSelf", false));
    // Null means absent from the dump, not merely inactive. The assertion on Lily has to come
    // first, as an unreadable dump would also give null here.
    EXPECT_EQ(dumped(end, "Mia"), nullptr) << "and the salon's other guests are gone";
    EXPECT_EQ(dumped(end, "Zara"), nullptr);

    const nlohmann::json saved = savedProgress(dir);
    // 700 coins at the start less Lily's 500.
    EXPECT_EQ(saved["Coins"], 200);
    // Still Lily's index: looking at Zara last did not move the choice.
    EXPECT_EQ(saved["SelectedGuest"], 2);
    ASSERT_EQ(saved["Players"].size(), 3u);
    EXPECT_FALSE(saved["Players"][2]["isLocked"].get<bool>());
    EXPECT_TRUE(saved["Players"][1]["isLocked"].get<bool>()) << "Zara stays locked";
    for (const auto& studio : saved["StudioLocks"]["Modes"]) EXPECT_TRUE(studio.is_boolean());
    EXPECT_TRUE(saved["StudioLocks"]["Modes"].empty()) << "no studio's lock was touched";
  }
}

TEST(ProgressPlay, ABoughtStudioOpensNoGuest) {
  const fs::path dir = testing_support::uniqueTempDir("studio-buy");
  const GameRun run = headless(dir, "studio", R"({"at": 0.5, "click": "Canvas/ModePanel/Mode1"}, {"at": 1.5, "quit": true})",
                               "--scene ModeSelection");
  ASSERT_EQ(run.status, 0) << testing_support::fileText(dir / "out.txt");
  const nlohmann::json saved = savedProgress(dir);
  EXPECT_EQ(saved["Coins"], 200) << "the Indian studio was bought";
  // Stops the test before index 1 is read from a list too short to hold it.
  ASSERT_GE(saved["StudioLocks"]["Modes"].size(), 2u);
  // The flags are locks, so false means open.
  EXPECT_FALSE(saved["StudioLocks"]["Modes"][1].get<bool>());
  EXPECT_TRUE(saved["Players"].empty()) << "no guest's lock was touched";
}

}  // namespace
