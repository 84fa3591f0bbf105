// The whole game as a player meets it: from the first scene of the build
// through the splash, the menu and level selection into the wash-and-dry
// salon, level 1 played to its completion panel, back to the menu; then a
// second start of the game keeps what she earned.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/save_data.h"
#include "game/core/velmora_save_load.h"
#include "game/game_types.h"
#include "tests/play/salon_player.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::TestHost;

bool on(TestHost& host, const std::string& scene) { return host.engine().scenes().activeSceneName() == scene; }

void waitFor(TestHost& host, const std::string& scene, int frames) {
  ASSERT_TRUE(host.stepUntil([&] { return on(host, scene); }, frames))
      << "still on '" << host.engine().scenes().activeSceneName() << "', waiting for '" << scene << "'";
}

TEST(WholeGame, FromTheSplashToACompletedSalonLevelAndBackThenAgainAfterARestart) {
  std::filesystem::path saved;
  int coinsEarned = 0;
  {
    TestHost host({}, registerGameTypes);
    EXPECT_TRUE(on(host, "MySplashScreen")) << "the game starts at build position 0";
    waitFor(host, "MyMainMenu", 180);

    host.click("op:PlayBtn");
    waitFor(host, "MyLevelSelection", 5 * 60);
    host.click("op:LeftSelectionBtn");  // the wash-and-dry card slides in
    host.step(90);
    host.click("op:SelectItem(2)");
    waitFor(host, "SalonMode1", 5 * 60);

    salon_play::SalonPlayer player(host);
    host.step(30);  // she reads the instruction before pressing Play
    player.startPlaying();
    player.playLevel();
    ASSERT_FALSE(::testing::Test::HasFailure());
    ASSERT_TRUE(host.stepUntil([&] { return player.shown("LevelCompletePanel"); }, 10 * 60));
    EXPECT_GT(SaveData::Instance().Coins, 700);
    EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 2);
    coinsEarned = SaveData::Instance().Coins;

    host.click(salon_play::kPanels + "LevelCompletePanel/Menu");
    waitFor(host, "MyLevelSelection", 5 * 60);
    host.click("op:Menu");
    waitFor(host, "MyMainMenu", 5 * 60);
    saved = VELMORA_SaveLoad::filePath();
    ASSERT_TRUE(std::filesystem::exists(saved));
    std::filesystem::copy_file(saved, std::filesystem::temp_directory_path() / "salon-whole-game-save.json",
                               std::filesystem::copy_options::overwrite_existing);
  }

  // A second process: a fresh context whose data folder holds the same file.
  TestHost again({}, registerGameTypes);
  std::filesystem::copy_file(std::filesystem::temp_directory_path() / "salon-whole-game-save.json",
                             VELMORA_SaveLoad::filePath(), std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(std::filesystem::temp_directory_path() / "salon-whole-game-save.json");
  EXPECT_EQ(SaveData::Instance().Coins, 700) << "nothing is loaded before the splash starts";
  waitFor(again, "MyMainMenu", 180);
  EXPECT_EQ(SaveData::Instance().Coins, coinsEarned);
  EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 2);
}

}  // namespace
