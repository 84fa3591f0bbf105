// Straighten and colour, played from the scene's start as a player would:
// the lotion turns the curls into straight hair pieces, then bottles tint
// them, a later bottle over an earlier one's colour; every level pays, opens
// the next one and says so, with stars for the time it took.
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
#include "tests/play/steady_player.h"
#include "tests/support/log_capture.h"

namespace {

using salon_play::kPanels;
using salon_play::SalonPlayer;
using testing_support::LogCapture;
using testing_support::TestHost;

const engine::Color kPink{0.9f, 0.02f, 0.9f, 1};
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kOrange{1, 0.64f, 0, 1};
const engine::Color kYellow{1, 0.92f, 0.016f, 1};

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
  engine::Image& piece(const std::string& path, int level = 1) {
    return component<engine::Image>("Level" + std::to_string(level) + "/HairRig/" + path);
  }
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

  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.shown("LevelCompletePanel"); }, 300));
  const int reward = salon.player.controller().gameplay_Level_Props[0].winReward;
  salon_play::expectFirstLevelPaid(salon, coinsBefore, reward);
  EXPECT_TRUE(log.lines.empty()) << "first problem logged: " << log.lines.front();
}

// The second level trims the locks, then colours the top green, the locks
// orange and the fringe yellow over its green: each bottle colours only
// what it touches.
TEST(SalonMode3, ALaterBottleColoursOnlyWhatItTouches) {
  LogCapture log;
  ColourStudio salon(1);
  salon.player.startPlaying();
  std::vector<std::string> used;
  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.steps().currentStep == 0; }, 10));
  while (!salon.player.steps().finished() && !HasFailure()) {
    used.push_back(salon.player.tool().name());
    salon.player.playStep();
  }
  EXPECT_EQ(used, (std::vector<std::string>{"StraightLotion", "Scissor", "GreenBottle", "OrangeBottle", "yellowBottle"}));
  EXPECT_TRUE(salon.player.targetsNamed("CuttingHair").empty()) << "every end was trimmed";
  EXPECT_EQ(salon.piece("Hair", 2).color(), kGreen);
  EXPECT_EQ(salon.piece("Hair/Hair1", 2).color(), kYellow) << "yellow over the green of the fringe";
  EXPECT_EQ(salon.piece("Hair/Hair2", 2).color(), kOrange);
  EXPECT_EQ(salon.piece("Hair/Hair3", 2).color(), kOrange);
  EXPECT_TRUE(salon.stepUntil([&] { return salon.player.shown("LevelCompletePanel"); }, 300));
  EXPECT_TRUE(log.lines.empty()) << "first problem logged: " << log.lines.front();
}

// Every level played to its panel at a steady pace, and more slowly: the
// stars follow the time it took.
TEST(SalonMode3, EveryLevelIsPlayedToItsPanel) {
  struct Case { int level; double dawdle; int stars; };  // dawdle: share of the clock or par
  for (const Case& c : {Case{0, 0, 3}, Case{0, 0.15, 2}, Case{1, 0, 3}, Case{1, 0.35, 1}, Case{2, 0, 3},
                        Case{2, 0.15, 2}})
    salon_play::expectSteadyPlayPaid("SalonMode3", c.level, c.dawdle, c.stars);
}

}  // namespace
