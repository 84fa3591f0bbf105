// The whole game as a player meets it: from the first scene of the build
// (the prompt before the game, which she accepts) through the splash, the menu and level selection into the wash-and-dry
// salon, level 1 played to its completion panel, back to level selection
// with level 2 open, then to the menu; then a second start of the game keeps
// what she earned and plays on from level 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "engine/core/process_context.h"
#include "game/core/progress_file.h"
#include "game/game_types.h"
#include "game/side/consent_screen.h"
#include "tests/play/salon_player.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::TestHost;

const std::string kFirstCard = "Canvas/UI/Carousel/Panel0";

bool on(TestHost& host, const std::string& scene) { return host.engine().scenes().activeSceneName() == scene; }

// Which of a card's levels are open (no padlock), level 1 first.
std::vector<bool> openBadges(TestHost& host, const std::string& card = kFirstCard) {
  std::vector<bool> open;
  for (int level = 1; level <= 3; ++level)
    open.push_back(!host.object(card + "/Levels/Level" + std::to_string(level) + "/Lock").activeSelf());
  return open;
}

void waitFor(TestHost& host, const std::string& scene, int frames) {
  ASSERT_TRUE(host.stepUntil([&] { return on(host, scene); }, frames))
      << "still on '" << host.engine().scenes().activeSceneName() << "', waiting for '" << scene << "'";
}

TEST(WholeGame, FromTheSplashToACompletedSalonLevelAndBackThenAgainAfterARestart) {
  std::filesystem::path saved;
  int coinsEarned = 0;
  {
    TestHost host({}, registerGameTypes);
    EXPECT_TRUE(on(host, "Consent")) << "the game starts at build position 0, the prompt";
    host.step();
    host.click("op:Yes");
    waitFor(host, "MySplashScreen", 5);
    waitFor(host, "MyMainMenu", 180);

    host.click("op:PlayBtn");
    waitFor(host, "MyLevelSelection", 5 * 60);
    host.step();
    EXPECT_EQ(host.component<engine::Text>(kFirstCard + "/Title").text(), "Wash & Dry") << "the first card she sees";
    EXPECT_EQ(openBadges(host), (std::vector<bool>{true, false, false}));
    host.click(kFirstCard + "/Levels/Level1");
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
    host.step();
    EXPECT_EQ(openBadges(host), (std::vector<bool>{true, true, false})) << "level 2 opened on her way back";
    EXPECT_EQ(openBadges(host, "Canvas/UI/Carousel/Panel1"), (std::vector<bool>{true, false, false}))
        << "Comb & Cut still starts at its level 1";
    host.click("op:Menu");
    waitFor(host, "MyMainMenu", 5 * 60);
    saved = VELMORA_SaveLoad::filePath();
    ASSERT_TRUE(std::filesystem::exists(saved));
    std::filesystem::copy_file(saved, std::filesystem::temp_directory_path() / "salon-whole-game-save.json",
                               std::filesystem::copy_options::overwrite_existing);
  }

  // A second process: a fresh context whose data folder holds the same file.
  TestHost again({}, registerGameTypes);
  engine::settings().setInt(ZEM_ConsentScript::kFirstTimeKey, 1);  // her answer of the first start
  std::filesystem::copy_file(std::filesystem::temp_directory_path() / "salon-whole-game-save.json",
                             VELMORA_SaveLoad::filePath(), std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(std::filesystem::temp_directory_path() / "salon-whole-game-save.json");
  EXPECT_EQ(SaveData::Instance().Coins, 700) << "nothing is loaded before the splash starts";
  waitFor(again, "MyMainMenu", 180);
  EXPECT_EQ(SaveData::Instance().Coins, coinsEarned);
  EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 2);

  // She plays on where she left off: the card's Play opens level 2 once
  // level 1 has its three stars; Comb & Cut's Play its level 1.
  const SalonProgress& progress = SaveData::Instance().SalonProgress;
  ASSERT_GE(progress.SalonMode1.size(), 2u);
  EXPECT_TRUE(progress.SalonMode1[0].completed);
  const int32_t stars = progress.SalonMode1[0].bestStars;
  EXPECT_GE(stars, 1);
  EXPECT_TRUE(progress.SalonMode1[1].opened);
  EXPECT_TRUE(progress.SalonMode2.size() < 2 || !progress.SalonMode2[1].opened);
  again.click("op:PlayBtn");
  waitFor(again, "MyLevelSelection", 5 * 60);
  again.step();
  EXPECT_EQ(openBadges(again), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(openBadges(again, "Canvas/UI/Carousel/Panel1"), (std::vector<bool>{true, false, false}));
  again.click(kFirstCard + "/Play");
  waitFor(again, "SalonMode1", 5 * 60);
  again.step();
  EXPECT_EQ(salon_play::SalonPlayer(again).controller().currentLevel, stars == 3 ? 1 : 0)
      << "wash and dry's first level without three stars";
  EXPECT_EQ(GameManager::Instance().selectedPlayer, 0);
}

}  // namespace
