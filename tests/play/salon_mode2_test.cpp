// Comb and cut, played from the scene's start as a player would: the comb
// smooths the tangles away, the scissors cut every split end, which falls
// and vanishes; every level pays, opens the next one and says so, with stars
// for the time it took.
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

struct CombAndCut : TestHost {
  CombAndCut(int level = 0) : TestHost({}, registerGameTypes) {
    GameManager::Instance().selectedLevel = level;
    if (!load("SalonMode2")) throw std::runtime_error("SalonMode2 did not load");
    step();
  }
  SalonPlayer player{*this};
  int played(const std::string& clip) {
    const auto& log = engine().service<engine::Audio>().playLog();
    return static_cast<int>(std::count(log.begin(), log.end(), clip));
  }
  std::string text(const std::string& path) { return component<engine::Text>(path).text(); }
};

TEST(SalonMode2, TheFirstLevelIsCombedAndCutThenPaysAndOpensTheNext) {
  LogCapture log;
  CombAndCut salon;
  const int coinsBefore = SaveData::Instance().Coins;
  EXPECT_TRUE(salon.player.shown("InstructionPanel"));
  salon.stepSeconds(2);
  salon.player.startPlaying();
  ASSERT_EQ(salon.player.steps().currentStep, 0);

  // Comb: a few passes and the tangles are gone.
  EXPECT_EQ(salon.player.tool().name(), "Comb");
  const std::string hair = "Level1/HairRig/Hair";
  EXPECT_EQ(salon.component<engine::SpriteRenderer>(hair + "/Tangles").color.a, 1);
  salon.player.pickUp();
  const int passes = salon.player.rubAcross(salon.object(hair), [&] {
    return salon.component<engine::Animator>(hair).getFloat("CombHair") >= 0.075f;
  });
  EXPECT_GE(passes, 5);
  EXPECT_LE(passes, 10);
  EXPECT_EQ(salon.component<engine::SpriteRenderer>(hair + "/Tangles").color.a, 0);
  EXPECT_EQ(salon.object(hair + "/Front").localScale().x, 1) << "the combed hair lies flat";
  salon.player.moveTo(salon_play::kRestPoint, 4);
  salon.release();
  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.steps().currentStep == 1; }, 60));

  // Scissors: each split end it meets is cut, falls and vanishes; one snip per pick-up.
  EXPECT_EQ(salon.player.tool().name(), "Scissor");
  const std::vector<std::string> ends = {"Level1/Cuts/S1/CuttingHair", "Level1/Cuts/S2/CuttingHair",
                                         "Level1/Cuts/S3/CuttingHair"};
  salon.player.pickUp();
  const Drag& scissors = salon.component<Drag>("Level1/Tools/Scissor");
  for (size_t i = 0; i < ends.size(); ++i) {
    const float before = salon.object(ends[i]).worldPosition().y;
    salon.player.visit(salon.object(ends[i]));
    EXPECT_EQ(scissors.didTrigger, static_cast<int>(i) + 1) << "one snip cuts one end, " << ends[i];
    EXPECT_FALSE(salon.component<engine::BoxCollider2D>(ends[i]).enabled()) << ends[i] << " is cut once";
    EXPECT_LT(salon.object(ends[i]).worldPosition().y, before) << ends[i] << " falls";
  }
  EXPECT_EQ(salon.played("audio/snip.wav"), 1);
  salon.stepSeconds(1.1);
  for (const auto& end : ends) {
    EXPECT_FALSE(salon.component<engine::Image>(end).enabled()) << end << " vanished";
    EXPECT_LT(salon.object(end).worldPosition().y, -540) << end << " fell off the screen";
  }
  salon.player.moveTo(salon_play::kRestPoint, 4);
  salon.release();

  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.shown("LevelCompletePanel"); }, 300));
  const int reward = salon.player.controller().gameplay_Level_Props[0].winReward;
  salon_play::expectFirstLevelPaid(salon, coinsBefore, reward);
  EXPECT_TRUE(log.lines.empty()) << "first problem logged: " << log.lines.front();
}

// The last level is the whole visit: washed, combed, every split end cut,
// and blow-dried, the combed hair giving way to the dried hair.
TEST(SalonMode2, TheLastLevelWashesCombsCutsAndDries) {
  LogCapture log;
  CombAndCut salon(2);
  salon.player.startPlaying();
  std::vector<std::string> used;
  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.steps().currentStep == 0; }, 10));
  const size_t ends = salon.player.targetsNamed("CuttingHair").size();
  EXPECT_GT(ends, 4u) << "more split ends than the first levels";
  while (!salon.player.steps().finished() && !HasFailure()) {
    used.push_back(salon.player.tool().name());
    salon.player.playStep();
  }
  EXPECT_EQ(used, (std::vector<std::string>{"ShampoDrag", "Shawer", "Comb", "Scissor", "Dryer"}));
  EXPECT_TRUE(salon.player.targetsNamed("CuttingHair").empty()) << "every end was cut";
  EXPECT_TRUE(salon.player.targetsNamed("Soap").empty()) << "every spot was rinsed";
  EXPECT_FALSE(salon.object("Level3/HairRig/Hair").activeInHierarchy());
  EXPECT_TRUE(salon.object("Level3/HairRig/DryerHair/DriedHair").activeInHierarchy());
  EXPECT_TRUE(salon.stepUntil([&] { return salon.player.shown("GameCompletePanel"); }, 300));
  EXPECT_TRUE(log.lines.empty()) << "first problem logged: " << log.lines.front();
}

// Every level played to its panel at a steady pace, and more slowly: the
// stars follow the time it took. Level 1 is quick to play here: two stars
// come with a dawdle of 0.16 to 0.3 of its par, so the case stands mid-way.
TEST(SalonMode2, EveryLevelIsPlayedToItsPanel) {
  struct Case { int level; double dawdle; int stars; };  // dawdle: share of the clock or par
  for (const Case& c : {Case{0, 0, 3}, Case{0, 0.23, 2}, Case{1, 0, 3}, Case{1, 0.35, 1}, Case{2, 0, 3},
                        Case{2, 0.15, 2}})
    salon_play::expectSteadyPlayPaid("SalonMode2", c.level, c.dawdle, c.stars);
}

}  // namespace
