// Straighten and colour, played from the scene's start as a player would:
// the lotion turns the curls into straight hair pieces, then bottles tint
// them, a later bottle over an earlier one's colour; the level pays, opens
// the next one and says so.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/game_types.h"
#include "tests/play/salon_player.h"
#include "tests/support/log_capture.h"

namespace {

using salon_play::kPanels;
using salon_play::SalonPlayer;
using testing_support::LogCapture;
using testing_support::TestHost;

const engine::Color kPink{0.9f, 0.02f, 0.9f, 1};
const engine::Color kPurple{0.5f, 0.1f, 0.8f, 1};

struct ColourStudio : TestHost {
  ColourStudio(int level = 0) : TestHost({}, registerGameTypes) {
    GameManager::Instance().selectedLevel = level;
    if (!load("SalonMode3")) throw std::runtime_error("SalonMode3 did not load");
    step();
  }
  SalonPlayer player{*this};
  int played(const std::string& clip) {
    const auto& log = engine().service<engine::Audio>().playLog();
    return static_cast<int>(std::count(log.begin(), log.end(), clip));
  }
  engine::Image& piece(const std::string& path) { return component<engine::Image>("Level1/HairRig/" + path); }
  std::string text(const std::string& path) { return component<engine::Text>(path).text(); }
};

TEST(SalonMode3, TheFirstLevelIsStraightenedAndColouredThenPaysAndOpensTheNext) {
  LogCapture log;
  ColourStudio salon;
  const int coinsBefore = SaveData::Instance().Coins;
  const std::vector<std::string> pieces = {"Hair", "Hair/Hair1", "Hair/Hair2", "Hair/Hair3"};
  EXPECT_TRUE(salon.player.shown("InstructionPanel"));
  salon.stepSeconds(2.5);
  salon.player.startPlaying();
  ASSERT_EQ(salon.player.steps().currentStep, 0);

  // Lotion: a few passes and the curls give way to the straight pieces.
  EXPECT_EQ(salon.player.tool().name(), "StraightLotion");
  const std::string curls = "Level1/HairRig/Hair/Curly";
  EXPECT_EQ(salon.component<engine::SpriteRenderer>(curls).color.a, 1);
  for (const auto& p : pieces) EXPECT_EQ(salon.piece(p).color().a, 0) << p;
  salon.player.pickUp();
  const int passes = salon.player.rubAcross(salon.object("Level1/HairRig/Hair"), [&] {
    return salon.component<engine::Animator>("Level1/HairRig/Hair").getFloat("StraightHair") >= 0.55f;
  });
  EXPECT_GE(passes, 5);
  EXPECT_LE(passes, 10);
  EXPECT_EQ(salon.component<engine::SpriteRenderer>(curls).color.a, 0);
  for (const auto& p : pieces) EXPECT_EQ(salon.piece(p).color().a, 1) << p << " shows";
  EXPECT_EQ(salon.played("audio/rub.wav"), 1) << "the lotion sounds like the towel, once per pick-up";
  salon.player.moveTo(salon_play::kRestPoint, 4);
  salon.release();
  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.steps().currentStep == 1; }, 60));

  // Pink over every piece, each as the bottle meets it, with its spray.
  EXPECT_EQ(salon.player.tool().name(), "PinkBottle");
  salon.player.pickUp();
  EXPECT_TRUE(salon.component<engine::ParticleSystem>("Level1/Tools/PinkBottle/Mist/Spray").isEmitting());
  for (const auto& p : pieces) {
    salon.player.visit(salon.object("Level1/HairRig/" + p));
    EXPECT_EQ(salon.piece(p).color(), kPink) << p;
  }
  EXPECT_GE(salon.played("audio/spray.wav"), 4) << "every touch sprays";
  salon.player.moveTo(salon_play::kRestPoint, 4);
  salon.release();
  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.steps().currentStep == 2; }, 60));

  // Purple over the pink of the two long locks only.
  EXPECT_EQ(salon.player.tool().name(), "PurpleBottle");
  salon.player.pickUp();
  for (const char* lock : {"Hair/Hair2", "Hair/Hair3"}) salon.player.visit(salon.object(std::string("Level1/HairRig/") + lock));
  EXPECT_EQ(salon.piece("Hair/Hair2").color(), kPurple);
  EXPECT_EQ(salon.piece("Hair/Hair3").color(), kPurple);
  EXPECT_EQ(salon.piece("Hair").color(), kPink) << "a bottle colours only what it touches";
  EXPECT_EQ(salon.piece("Hair/Hair1").color(), kPink);
  salon.player.moveTo(salon_play::kRestPoint, 4);
  salon.release();

  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.shown("LevelCompletePanel"); }, 300));
  const int reward = salon.player.controller().gameplay_Level_Props[0].winReward;
  salon_play::expectFirstLevelPaid(salon, coinsBefore, reward);
  EXPECT_TRUE(log.lines.empty()) << "first problem logged: " << log.lines.front();
}

// The later levels use the other bottles, several over one another, against
// the clock; each pays its reward and a bonus for the time left.
TEST(SalonMode3, EveryLaterLevelCanBePlayedToTheEnd) {
  struct Case {
    int level;
    const char* panel;
    std::vector<std::string> bottles;
  };
  const std::vector<Case> cases = {
      {1, "LevelCompletePanel", {"GreenBottle", "OrangeBottle", "yellowBottle"}},
      {2, "GameCompletePanel", {"PurpleBottle", "PinkBottle", "yellowBottle", "OrangeBottle"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level index " + std::to_string(c.level));
    LogCapture log;
    ColourStudio salon(c.level);
    SaveData::Instance().LevelsUnlocked = c.level + 1;
    const Gameplay_Level_Props& props = salon.player.controller().gameplay_Level_Props[c.level];
    const int coinsBefore = SaveData::Instance().Coins;

    salon.player.startPlaying();
    std::vector<std::string> used;
    ASSERT_TRUE(salon.stepUntil([&] { return salon.player.steps().currentStep >= 0; }, 10));
    while (!salon.player.steps().finished() && !HasFailure()) {
      if (salon.player.steps().currentStep > 0) used.push_back(salon.player.tool().name());
      salon.player.playStep();
    }
    EXPECT_EQ(used, c.bottles);
    ASSERT_TRUE(salon.stepUntil([&] { return salon.player.shown(c.panel); }, 300));

    const int paid = SaveData::Instance().Coins - coinsBefore;
    EXPECT_GT(paid, props.winReward) << "time was left on the clock";
    EXPECT_LT(paid, props.winReward + props.timeReward);
    EXPECT_EQ(salon_play::savedProgress().value("Coins", -1), coinsBefore + paid);
    EXPECT_TRUE(log.lines.empty()) << "first problem logged: " << log.lines.front();
  }
}

}  // namespace
