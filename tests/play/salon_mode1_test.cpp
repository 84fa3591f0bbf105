// Wash and dry, played from the scene's start as a player would: shampoo
// foam on, shower it off, towel the wet hair, blow it dry; every level pays,
// opens the next one and says so, with stars for the time it took.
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

// A test host that starts inside the SalonMode1 scene with a level already chosen. The level
// counts from 0 and is also the index into gameplay_Level_Props, while the scene's objects count
// from 1: level 1 plays under "Level2".
struct WashAndDry : TestHost {
  WashAndDry(int level = 0) : TestHost({}, registerGameTypes) {
    // Set before the load and the first step, so that the scene's start-up already finds the level
    // it is to show.
    GameManager::Instance().selectedLevel = level;
    // A constructor cannot use gtest's ASSERT macros, which return from the function; the
    // exception ends the test before it touches a scene that is not there.
    if (!load("SalonMode1")) throw std::runtime_error("SalonMode1 did not load");
    step();
  }
  // Initialised after the TestHost base but before the constructor's body, so the player receives
  // the host before SalonMode1 is loaded.
  SalonPlayer player{*this};
  // Counts the clip's entries in the whole play log, so a result of 1 means once since the log
  // began, not once since the last check.
  int played(const std::string& clip) {
    const auto& log = engine().service<engine::Audio>().playLog();
    return static_cast<int>(std::count(log.begin(), log.end(), clip));
  }
  float alpha(const std::string& path) { return component<engine::SpriteRenderer>(path).color.a; }
  std::string text(const std::string& path) { return component<engine::Text>(path).text(); }
};

TEST(SalonMode1, TheFirstLevelIsWashedAndDriedThenPaysAndOpensTheNext) {
  LogCapture log;
  WashAndDry salon;
  // Rewards are checked as a difference from this balance, so it has to be read before the level
  // is played.
  const int coinsBefore = SaveData::Instance().Coins;

  // Under the instruction nothing is offered and game time stands.
  EXPECT_TRUE(salon.player.shown("InstructionPanel"));
  EXPECT_EQ(salon.engine().time().timeScale, 0);
  // Frames go on running here while the time scale is 0; the step still being -1 afterwards shows
  // that waiting alone does not begin the level.
  salon.stepSeconds(3);
  EXPECT_EQ(salon.text(kPanels + "InstructionPanel/Text"),
            salon.player.controller().gameplay_Level_Props[0].levelInstruction);
  EXPECT_EQ(salon.player.steps().currentStep, -1);
  EXPECT_TRUE(salon.object("Mia").activeInHierarchy()) << "the chosen character sits in the chair";
  for (const char* other : {"Zara", "Lily"})
    EXPECT_EQ(salon.engine().activeScene().find(other), nullptr) << "the other guests leave";

  salon.player.startPlaying();
  ASSERT_EQ(salon.player.steps().currentStep, 0);
  EXPECT_EQ(salon.player.tool().name(), "ShampoDrag");
  EXPECT_EQ(salon.text(kPanels + "Hint/Text"), salon.player.step().hint);

  // Shampoo: every foam spot it passes shows; one pop per pick-up.
  const std::vector<std::string> spots = {"Level1/Foam/P1/Soap", "Level1/Foam/P2/Soap", "Level1/Foam/P3/Soap"};
  // A spot is hidden by its disabled Image, not by an inactive object; the shower later switches
  // the object itself off, hence the different check there.
  for (const auto& spot : spots) EXPECT_FALSE(salon.component<engine::Image>(spot).enabled());
  salon.player.pickUp();
  EXPECT_TRUE(salon.component<engine::ParticleSystem>("Level1/Tools/ShampoDrag/Foam").isEmitting())
      << "foam runs while the bottle is held";
  // All three spots are passed in one hold, without a release between them, which is why the pop
  // below is expected once and not three times.
  for (const auto& spot : spots) {
    salon.player.visit(salon.object(spot));
    EXPECT_TRUE(salon.component<engine::Image>(spot).enabled()) << spot;
  }
  EXPECT_EQ(salon.played("audio/pop.wav"), 1);
  salon.player.moveTo(salon_play::kRestPoint, 4);  // off the hair before letting go
  salon.release();
  // Fatal on failure, because the player's tool is taken from the current step and the checks that
  // follow would meet the wrong one.
  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.steps().currentStep == 1; }, 60));

  // Shower: each spot slides off and is gone; the water runs.
  EXPECT_EQ(salon.player.tool().name(), "Shawer");
  salon.player.pickUp();
  for (const auto& spot : spots) salon.player.visit(salon.object(spot));
  // The count goes up once for each of the three spots met during this hold.
  EXPECT_EQ(salon.component<Drag>("Level1/Tools/Shawer").didTrigger, 3);
  EXPECT_TRUE(salon.component<engine::ParticleSystem>("Level1/Tools/Shawer/Water/Drops").isEmitting());
  EXPECT_EQ(salon.played("audio/splash.wav"), 1) << "one splash per pick-up";
  // A spot stays active while it slides off, so the check waits for the slide to end.
  salon.stepSeconds(0.6);
  for (const auto& spot : spots) EXPECT_FALSE(salon.object(spot).activeSelf()) << spot << " was washed away";
  salon.player.moveTo(salon_play::kRestPoint, 4);
  salon.release();
  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.steps().currentStep == 2; }, 60));

  // Dryer: the wet hair gives way to the dried hair.
  EXPECT_EQ(salon.player.tool().name(), "Dryer");
  salon.player.pickUp();
  salon.player.visit(salon.object("Level1/HairRig/DryerHair"));
  EXPECT_FALSE(salon.object("Level1/HairRig/WetHair").activeInHierarchy());
  EXPECT_TRUE(salon.object("Level1/HairRig/DryerHair/DriedHair").activeInHierarchy());
  EXPECT_EQ(salon.played("audio/hum.wav"), 1);
  salon.release();

  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.shown("LevelCompletePanel"); }, 300));
  const int reward = salon.player.controller().gameplay_Level_Props[0].winReward;
  salon_play::expectFirstLevelPaid(salon, coinsBefore, reward);
  EXPECT_EQ(salon.component<StarRating>(kPanels + "LevelCompletePanel/Stars").stars, 3) << "a quick job";
  EXPECT_TRUE(salon.object("Level1/Fx/Confetti").getComponent<engine::ParticleSystem>()->isAlive());
  EXPECT_EQ(salon.engine().time().timeScale, 0) << "the panel holds the game";
  // The message is only evaluated when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(log.lines.empty()) << "first problem logged: " << log.lines.front();
}

// The towel, on the second level: a few passes dry the drops off and bring
// the hair's own colour back.
TEST(SalonMode1, TheTowelRubsTheWetHairDry) {
  LogCapture log;
  WashAndDry salon(1);
  salon.player.startPlaying();
  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.steps().currentStep == 0; }, 10));
  // Each call plays one whole step, so two of them bring the level from step 0 to step 2, the
  // towel.
  salon.player.playStep();  // the shampoo
  salon.player.playStep();  // the shower
  ASSERT_EQ(salon.player.tool().name(), "Towel");

  const std::string hair = "Level2/HairRig/WetHair/Hair";
  EXPECT_EQ(salon.alpha(hair + "/Drops1"), 1);
  EXPECT_EQ(salon.alpha(hair + "/DampFront"), 0);
  EXPECT_FALSE(salon.object(hair + "/DampFront").activeSelf()) << "an unseen layer is not drawn";
  salon.player.pickUp();
  // Rubs until the animator's UpperHair2 reaches 0.055 and returns the passes used. Growing from 0
  // by 0.01 a pass, for example, it would get there on the sixth, within the 5 to 10 allowed
  // below.
  const int passes = salon.player.rubAcross(salon.object(hair), [&] {
    return salon.component<engine::Animator>(hair).getFloat("UpperHair2") >= 0.055f;
  });
  EXPECT_GE(passes, 5);
  EXPECT_LE(passes, 10);
  for (const char* drops : {"/Drops1", "/Drops2", "/Drops3"}) EXPECT_EQ(salon.alpha(hair + drops), 0) << drops;
  EXPECT_EQ(salon.alpha(hair + "/DampFront"), 1);
  EXPECT_EQ(salon.alpha(hair + "/DampBack"), 1);
  EXPECT_TRUE(salon.object(hair + "/DampFront").activeInHierarchy());
  salon.release();
  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.steps().currentStep == 3; }, 60));

  salon.player.playStep();  // the dryer
  EXPECT_TRUE(salon.stepUntil([&] { return salon.player.shown("LevelCompletePanel"); }, 300));
  EXPECT_TRUE(log.lines.empty()) << "first problem logged: " << log.lines.front();
}

// Every level played to its panel at a steady pace, and more slowly: the
// stars follow the time it took.
TEST(SalonMode1, EveryLevelIsPlayedToItsPanel) {
  // The level counts from 0. Case{1, 0.35, 1}, for example, plays the second level, idles for 35%
  // of its time and expects one star, while 0.15 on the first or third level expects two.
  struct Case { int level; double dawdle; int stars; };  // dawdle: share of the clock or par
  for (const Case& c : {Case{0, 0, 3}, Case{0, 0.15, 2}, Case{1, 0, 3}, Case{1, 0.35, 1}, Case{2, 0, 3},
                        Case{2, 0.15, 2}})
    salon_play::expectSteadyPlayPaid("SalonMode1", c.level, c.dawdle, c.stars);
}

TEST(SalonMode1, TheLastLevelFailsWhenItsClockRunsOut) {
  WashAndDry salon(2);
  const Gameplay_Level_Props props = salon.player.controller().gameplay_Level_Props[2];
  // The rest of the test only makes sense on a level that the clock can fail.
  ASSERT_TRUE(props.failOnTimeUp);
  const int coinsBefore = SaveData::Instance().Coins;
  salon.player.startPlaying();
  salon.player.pickUp();  // she holds the shampoo and dawdles
  // The level's full time passes with the shampoo in hand; the wait after it leaves up to 300
  // steps for the panel to appear.
  salon.stepSeconds(props.timeInSeconds);
  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.shown("LevelFailPanel"); }, 300));
  EXPECT_EQ(salon.text(kPanels + "TopBar/ClockBox/Time"), "00 : 00");
  EXPECT_EQ(SaveData::Instance().Coins, coinsBefore + props.loseReward);
  // The saved file must agree with the balance in memory; a missing "Coins" entry reads as -1.
  EXPECT_EQ(salon_play::savedProgress().value("Coins", -1), coinsBefore + props.loseReward);
  EXPECT_EQ(salon.text(kPanels + "LevelFailPanel/Reward/Coins"), std::to_string(props.loseReward))
      << "the panel shows the coins she was given";
  // Failing opens nothing: the count stands at 1 even though the third level was played, since the
  // test selected that level directly.
  EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 1);
}

TEST(SalonMode1, NextOpensTheFollowingLevelOfTheSameSalon) {
  WashAndDry salon;
  salon.player.startPlaying();
  salon.player.playLevel();
  ASSERT_TRUE(salon.stepUntil([&] { return salon.player.shown("LevelCompletePanel"); }, 600));
  // The next level uses the same scene name, so the name cannot show a reload. This reference
  // turns false once the old screen is destroyed, and that is what the wait below looks for.
  engine::Ref<engine::GameObject> before = salon.object("LevelScreen");
  salon.click(kPanels + "LevelCompletePanel/Next");
  ASSERT_TRUE(salon.stepUntil([&] { return !before; }, 300)) << "the screen was not reloaded";
  EXPECT_EQ(salon.engine().scenes().activeSceneName(), "SalonMode1");
  EXPECT_EQ(GameManager::Instance().selectedLevel, 1);
  // Gives the newly loaded scene some frames to start before its level is checked; index 1 shows
  // as "Level2".
  salon.step(30);
  EXPECT_TRUE(salon.object("Level2").activeInHierarchy());
}

}  // namespace
