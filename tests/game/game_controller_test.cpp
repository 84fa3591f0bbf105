// The salon level screen: set-up, the clock, rewards, completion and failure,
// pause, the doubled reward and the ways out.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/game_types.h"
#include "game/salon/star_rating.h"
#include "game/salon/salon_level_screen.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::LogCapture;
using testing_support::TestHost;

// The root is fixed at build time by SALON_SOURCE_DIR, so the tests find the fixture whatever
// directory they are run from. Object paths and starting numbers in the tests below belong to this
// fixture.
const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/controller";
const std::string kClock = "Canvas/TopBar/ClockBox/Time";

// The fixture's level screen has four levels (the first one a 90 s clock
// that fails on time-up, the others without a clock), two characters and
// every panel, wired to the controller through its buttons.
class LevelScreen : public TestHost {
 public:
  // The listener holds a pointer to this object, so a LevelScreen has to stay where it was built.
  // At the default 60 fps one step() is a sixtieth of a second; frame counts written as plain
  // numbers below assume that rate.
  explicit LevelScreen(int fps = 60) : TestHost(kContent, registerGameTypes, fps) {
    engine().scenes().addSwitchListener([this](const std::string& name) { switches.push_back(name); });
  }

  ZEM_GameController& ctrl() { return component<ZEM_GameController>("Controller"); }
  Gameplay_Level_Props& levelProps(int i) { return ctrl().gameplay_Level_Props.at(i); }

  // Loads the screen, lets the test change the scene's settings, then
  // steps the frame in which the screen starts.
  void open(const std::function<void(ZEM_GameController&)>& setUp = {}) {
    // A throw ends the whole test. A failed ASSERT would return from this helper alone, and the
    // test would go on against a screen that is not there.
    if (!load("MyGamePlay")) throw std::runtime_error("the level screen did not load");
    // Whatever the load itself reported is dropped, so the list holds just the scenes the test
    // goes to from here on.
    switches.clear();
    if (setUp) setUp(ctrl());
    step();
  }
  // Opens level `index`, changed by `setUp`, as the selection screens would.
  void openLevel(int index, const std::function<void(Gameplay_Level_Props&)>& setUp = {}) {
    // The index is zero-based and chosen before the load, so the screen finds it when it starts.
    // With a setUp it must name a level of the fixture, because at() throws otherwise; the test of
    // indices that do not fit goes through open() instead.
    GameManager::Instance().selectedLevel = index;
    open([&](ZEM_GameController& c) {
      if (setUp) setUp(c.gameplay_Level_Props.at(index));
    });
  }

  std::string text(const std::string& path) { return component<engine::Text>(path).text(); }
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
  // Asks whether the scene holds the object at all, where shown() asks whether it is active
  // together with its parents. The set-up tests use it for levels and characters that should be
  // gone, not merely hidden.
  bool exists(const std::string& path) { return engine().activeScene().find(path) != nullptr; }
  // The controller keeps minutes and seconds apart; joined, 1 and 30 give 90, so tests can compare
  // across a minute's edge.
  int remaining() { return ctrl().totalMinutes * 60 + ctrl().totalSeconds; }
  float timeScale() { return engine().time().timeScale; }
  engine::Audio& audio() { return engine().service<engine::Audio>(); }
  // Counts over the whole play log, so the number adds up through a test: two ticks before a pause
  // and one after it read as 3.
  int tickSounds() {
    int n = 0;
    for (const std::string& clip : audio().playLog()) n += clip == "audio/tick.wav" ? 1 : 0;
    return n;
  }
  bool playing(const std::string& source) { return component<engine::AudioSource>(source).isPlaying(); }

  // Steps until the clock has counted `n` more seconds, each within a
  // little over a second of frames.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) {
      const int before = remaining();
      // At 60 fps, 62 frames are about 1.03 s, which leaves a late tick two frames of slack. The
      // count must land on exactly one less: a jump of two seconds in one frame would never match
      // and would fail here. The ASSERT leaves this helper, not the calling test.
      ASSERT_TRUE(stepUntil([&] { return remaining() == before - 1; }, 62)) << "tick " << i + 1;
    }
  }
  // Completes the level through its finish button, then waits out the win delay.
  void complete(int level) {
    // Levels are indexed from zero but named from one in the scene: index 0 presses Level1/Finish.
    click("Level" + std::to_string(level + 1) + "/Finish");
    // The extra 0.1 s, six frames at 60 fps, carries the test past the moment the completion panel
    // opens, so callers can check it straight away.
    stepSeconds(ctrl().GameWinDelay + 0.1);
  }

  std::vector<std::string> switches;  // scenes switched to, in order
};

// Reads the file afresh on each call, so a test sees what was really written and not just what
// SaveData holds in memory. A missing or broken file makes parse throw, which fails the test.
nlohmann::json savedFile() {
  std::ifstream in(VELMORA_SaveLoad::filePath());
  return nlohmann::json::parse(in);
}

// ---------------------------------------------------------------- the clock

TEST(GameControllerClock, ReadsMinutesAndSeconds) {
  // The cases sit on the edges of the format: 90 s after 30 ticks is exactly one minute, one tick
  // more crosses to 00 : 59, and 125 s after 5 ticks is 02 : 00. A negative time must show as
  // zero, with no minus sign.
  struct Case { int seconds; int ticks; const char* text; };
  for (const Case& c : {Case{90, 0, "01 : 30"}, Case{90, 30, "01 : 00"}, Case{90, 31, "00 : 59"},
                        Case{60, 0, "01 : 00"}, Case{9, 0, "00 : 09"}, Case{125, 5, "02 : 00"},
                        Case{-65, 0, "00 : 00"}}) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s after " + std::to_string(c.ticks) + " ticks");
    LevelScreen s;
    s.openLevel(0, [&](Gameplay_Level_Props& l) { l.timeInSeconds = c.seconds; });
    s.ticks(c.ticks);
    EXPECT_EQ(s.text(kClock), c.text);
    EXPECT_EQ(s.ctrl().levelTime, c.text);
  }
}

TEST(GameControllerClock, PauseStopsTheCountingButNotTheRoutine) {
  LevelScreen s;
  s.openLevel(0);
  s.ticks(2);
  EXPECT_EQ(s.tickSounds(), 2);

  s.click("Canvas/TopBar/Pause");
  EXPECT_TRUE(s.shown("Canvas/PausePanel"));
  EXPECT_EQ(s.timeScale(), 0);
  EXPECT_TRUE(s.audio().paused());
  // Long enough to tell: 90 s less the two ticks is 88, and a clock that went on counting would be
  // down to 83.
  s.stepSeconds(5);
  EXPECT_EQ(s.remaining(), 88);
  EXPECT_EQ(s.tickSounds(), 2) << "no tick while paused";

  s.click("Canvas/PausePanel/Resume");
  EXPECT_FALSE(s.shown("Canvas/PausePanel"));
  EXPECT_EQ(s.timeScale(), 1);
  EXPECT_FALSE(s.audio().paused());
  s.ticks(1);  // the routine kept waking: the next second counts again
  EXPECT_EQ(s.tickSounds(), 3);
}

TEST(GameControllerClock, CountsInRealTimeWhileGameTimeStands) {
  LevelScreen s;
  s.openLevel(0);
  // Game time is stopped directly, not through PauseGame(), so the clock has no pause to obey. It
  // must still count three seconds, from 90 to 87, which reads 01 : 27.
  s.engine().time().timeScale = 0;
  s.ticks(3);
  EXPECT_EQ(s.text(kClock), "01 : 27");
}

// Pausing is a state, neither a toggle nor a count: one resume must undo two pauses. The tick
// proves that the clock really runs again, which the flag alone would not.
TEST(GameControllerClock, PausingTwiceStillResumes) {
  LevelScreen s;
  s.openLevel(0);
  s.ctrl().PauseGame();
  s.ctrl().PauseGame();
  s.ctrl().ResumeGame();
  s.ticks(1);
  EXPECT_FALSE(s.ctrl().timerPaused);
}

// ---------------------------------------------------------------- set-up

TEST(GameControllerSetUp, ShowsTheLevelAndDressesTheChosenCharacter) {
  struct Case { const char* name; bool timed; bool instruction; };
  for (const Case& c : {Case{"no clock", false, false}, Case{"clock", true, false}, Case{"instruction", true, true}}) {
    SCOPED_TRACE(c.name);
    LevelScreen s;
    // Balance and skin are set before openLevel(), because the screen takes them up in the single
    // frame that open() steps; the checks below run without another one.
    SaveData::Instance().Coins = 345;
    GameManager::Instance().selectedTexture = 1;
    s.openLevel(1, [&](Gameplay_Level_Props& l) {
      l.isTimeBased = c.timed;
      l.timeInSeconds = 30;
      l.showInstruction = c.instruction;
      l.levelInstruction = "Wash";
    });
    EXPECT_EQ(s.text("Canvas/TopBar/Level"), "2");
    EXPECT_EQ(s.text("Canvas/TopBar/Coins"), "345");
    EXPECT_TRUE(s.shown("Canvas/TopBar/ClockBox")) << "a clock, or the play time against the par";
    // timeInSeconds is 30 in each case, so the zero on a level without a clock shows that the
    // display starts from the play time and not from the par.
    EXPECT_EQ(s.text(kClock), c.timed ? "00 : 30" : "00 : 00");

    // The chosen level's content and character, in every kind of level.
    EXPECT_TRUE(s.shown("Level2"));
    for (const char* gone : {"Level1", "Level3", "Level4", "Boy"}) EXPECT_FALSE(s.exists(gone)) << gone;
    EXPECT_TRUE(s.shown("Canvas/TopBar/Pause"));
    EXPECT_TRUE(s.shown("Girl"));
    EXPECT_TRUE(s.shown("GirlControls"));
    EXPECT_TRUE(s.shown("GirlCamera"));
    EXPECT_EQ(s.object("Girl").worldPosition(), s.object("Level2/Spawn").worldPosition());

    // Material 0 is the body and material 1 the hair. Textures are compared by address, so the
    // chosen skin has to be the very picture from the character's list, and it must go on the
    // first material alone.
    auto& materials = s.component<engine::SkinnedMeshRenderer>("Girl").materials();
    EXPECT_EQ(materials.at(0)->getTexture(engine::kMainTexture), s.ctrl().playerProps[0].playerTextures[1].get())
        << "the chosen skin on the body";
    EXPECT_NE(materials.at(1)->getTexture(engine::kMainTexture), s.ctrl().playerProps[0].playerTextures[1].get())
        << "the hair keeps its picture";
  }
}

// After t seconds floor(t / 0.01) + 1 characters show, whatever the frame
// rate: a slow machine types as fast as a quick one, only in bigger jumps.
TEST(GameControllerSetUp, TypesTheInstructionByTimeAtAnyFrameRate) {
  // The scissors take several bytes in UTF-8 but count as one character; typing by bytes would
  // show a broken sign part of the way. At 0.05 s, floor(5) + 1 = 6 characters end exactly on it,
  // at 0.1 s there are 11, and at 0.35 s the 36 due are more than the 34 there are, so the whole
  // text stands.
  const std::string instruction = "Wash ✂ dry her hair, then style it";  // 34 characters
  struct Case { int fps; double seconds; const char* shown; };
  for (const Case& c : {Case{60, 0, "W"}, Case{60, 1.0 / 60, "Wa"}, Case{60, 0.05, "Wash ✂"},
                        Case{20, 0, "W"}, Case{20, 0.05, "Wash ✂"}, Case{20, 0.1, "Wash ✂ dry "},
                        Case{60, 0.1, "Wash ✂ dry "}, Case{20, 0.3, "Wash ✂ dry her hair, then style"},
                        Case{20, 0.35, "Wash ✂ dry her hair, then style it"},
                        Case{60, 0.35, "Wash ✂ dry her hair, then style it"}}) {
    SCOPED_TRACE(std::to_string(c.fps) + " fps, " + std::to_string(c.seconds) + " s");
    LevelScreen s(c.fps);
    s.openLevel(0, [&](Gameplay_Level_Props& l) {
      l.showInstruction = true;
      l.levelInstruction = instruction;
    });
    // Rounding keeps a product that falls just short of a whole number from losing a frame: 0.35 s
    // at 20 fps has to be 7. Zero seconds adds no frame to the one open() stepped, in which the
    // first letter already shows.
    s.step(static_cast<int>(std::lround(c.seconds * c.fps)));
    EXPECT_EQ(s.text("Canvas/InstructionPanel/Text"), c.shown);
  }
}

TEST(GameControllerSetUp, PlayUnderTheInstructionStartsOneClock) {
  LevelScreen s;
  const std::string instruction = "Wash ✂ dry";
  s.openLevel(0, [&](Gameplay_Level_Props& l) {
    l.showInstruction = true;
    l.levelInstruction = instruction;
  });
  EXPECT_TRUE(s.shown("Canvas/InstructionPanel"));
  EXPECT_EQ(s.timeScale(), 0);
  // The ten characters need 0.09 s, so the text is long finished. It must get there although game
  // time stands at zero, which means the typing cannot depend on scaled time.
  s.stepSeconds(2);
  EXPECT_EQ(s.text("Canvas/InstructionPanel/Text"), instruction);
  EXPECT_EQ(s.remaining(), 90) << "no clock before play";

  s.click("Canvas/InstructionPanel/Play");
  // Called directly because the first press has already closed the panel with its button. If this
  // started a second clock, the three seconds below would count twice and leave 84 instead of 87.
  s.ctrl().StartPlaying();  // a second press
  EXPECT_FALSE(s.shown("Canvas/InstructionPanel"));
  EXPECT_EQ(s.timeScale(), 1);
  s.stepSeconds(3.05);
  EXPECT_EQ(s.remaining(), 87) << "one clock, counting once a second";
}

TEST(GameControllerSetUp, SoundSettingsSilenceTheirSources) {
  struct Case { bool music; bool sound; };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(std::string("music ") + (c.music ? "on" : "off") + ", sound " + (c.sound ? "on" : "off"));
    LevelScreen s;
    // Made after the screen, so it gathers what is logged from here on. Silenced sources must not
    // lead to a single logged line.
    LogCapture log;
    SaveData::Instance().isMusic = c.music;
    SaveData::Instance().isSound = c.sound;
    s.openLevel(0);
    EXPECT_EQ(s.component<engine::AudioSource>("Controller/Music").enabled(), c.music);
    for (const char* sfx : {"ButtonTap", "Win", "Lose", "GameComplete", "Tick"})
      EXPECT_EQ(s.component<engine::AudioSource>(std::string("Controller/") + sfx).enabled(), c.sound) << sfx;
    // The clock must count with the sound off as well; only its tick falls silent, which is why
    // the seconds and the sounds are checked apart.
    s.ticks(2);
    EXPECT_EQ(s.tickSounds(), c.sound ? 2 : 0);
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  }
}

TEST(GameControllerSetUp, IndicesThatDoNotFitPlayTheFirstEntry) {
  // The debug case takes its numbers from the controller's own fields, which count from one: level
  // 0 becomes index -1 and falls back to the first level, while character 1 and texture 1 already
  // mean the first entries. The other cases use the zero-based choices in GameManager.
  struct Case { const char* name; int level; int player; int texture; bool debug; const char* logged; };
  for (const Case& c : {Case{"level beyond the list", 7, 0, 0, false, "level 7"},
                        Case{"negative level", -1, 0, 0, false, "level -1"},
                        Case{"character beyond the list", 0, 5, 0, false, "character 5"},
                        Case{"texture beyond the list", 0, 0, 9, false, "texture 9"},
                        Case{"debug level 0", 0, 1, 1, true, "level -1"}}) {
    SCOPED_TRACE(c.name);
    LevelScreen s;
    LogCapture log;
    GameManager& gm = GameManager::Instance();
    gm.selectedLevel = c.level;
    gm.selectedPlayer = c.player;
    gm.selectedTexture = c.texture;
    // The same numbers go into the controller's fields as into GameManager, so isDebug alone
    // decides which of the two the screen goes by.
    s.open([&](ZEM_GameController& ctrl) {
      ctrl.isDebug = c.debug;
      ctrl.playLevel = c.level;
      ctrl.currentPlayer = c.player;
      ctrl.currentTexture = c.texture;
    });
    EXPECT_TRUE(log.contains(c.logged)) << c.logged;
    EXPECT_EQ(s.ctrl().currentLevel, 0);
    EXPECT_EQ(gm.selectedLevel, 0) << "the rest of the screen goes by the level played";
    EXPECT_EQ(s.ctrl().currentPlayer, 0);
    EXPECT_EQ(s.text("Canvas/TopBar/Level"), "1");
    EXPECT_TRUE(s.shown("Level1"));
    EXPECT_FALSE(s.exists("Level2"));
    EXPECT_TRUE(s.shown("Girl"));
    EXPECT_EQ(s.component<engine::SkinnedMeshRenderer>("Girl").materials().at(0)->getTexture(engine::kMainTexture),
              s.ctrl().playerProps[0].playerTextures[0].get());
  }
}

// ---------------------------------------------------------------- rewards

TEST(GameControllerReward, PaysTheWinRewardAndBonuses) {
  // The time bonuses agree with rate × (seconds left − 1) / clock, cut to whole coins: 40 × 89 /
  // 120 = 29.67 pays 29, and a full clock, 40 × 119 / 120 = 39.67, pays 39. With nothing left the
  // bonus is 0, never a deduction. Kills and objectives add 3 × 5 + 2 × 7 = 29.
  struct Case {
    const char* name;
    int clock;      // 0: no clock
    int ticks;
    int timeReward;
    int kills, perKill, objectives, perObjective;
    int bonus;
  };
  for (const Case& c : {Case{"90 s left of 120, rate 40", 120, 30, 40, 0, 0, 0, 0, 29},
                        Case{"a full clock pays a second less", 120, 0, 40, 0, 0, 0, 0, 39},
                        Case{"00 : 00 left pays no time bonus", 3, 3, 2, 0, 0, 0, 0, 0},
                        Case{"kills and objectives", 0, 0, 0, 3, 5, 2, 7, 29}}) {
    SCOPED_TRACE(c.name);
    LevelScreen s;
    s.openLevel(0, [&](Gameplay_Level_Props& l) {
      l.isTimeBased = c.clock > 0;
      l.timeInSeconds = c.clock;
      l.timeReward = c.timeReward;
      // Without this the three-second case would fail the level on its last tick, and the finish
      // would come too late to pay anything.
      l.failOnTimeUp = false;
      l.isKillingIncluded = c.perKill > 0;
      l.perKillReward = c.perKill;
      l.isObjecttiveIncluded = c.perObjective > 0;
      l.perObjectiveReward = c.perObjective;
    });
    // Set while the level is running; the reward is worked out from these counts when the level is
    // completed.
    GameManager::Instance().totalKills = c.kills;
    GameManager::Instance().objectivesAchieved = c.objectives;
    s.ticks(c.ticks);
    s.complete(0);

    // The fixture's first level pays 100 for a win, and the balance starts at 700. The first case
    // therefore pays 129 and ends at 829, which the panel, the top bar and the saved file must
    // agree on.
    const int paid = 100 + c.bonus;
    EXPECT_EQ(SaveData::Instance().Coins, 700 + paid);
    EXPECT_EQ(s.ctrl().totalReward, paid);
    EXPECT_EQ(s.text("Canvas/LevelCompletePanel/Coins"), std::to_string(paid));
    EXPECT_EQ(s.text("Canvas/TopBar/Coins"), std::to_string(700 + paid));
    EXPECT_EQ(savedFile()["Coins"], 700 + paid);
  }
}

TEST(GameControllerReward, DoublingPaysTheLevelsRewardAgain) {
  LevelScreen s;
  s.openLevel(1);  // pays 150, no clock
  s.complete(1);
  ASSERT_EQ(s.ctrl().totalReward, 150);
  // Doubling adds the level's own reward once more and leaves the rest of the balance alone: the
  // panel goes from 150 to 300, the balance from 850 to 1000. The button has to work while the
  // panel holds game time at zero.
  s.click("Canvas/LevelCompletePanel/Double");
  EXPECT_EQ(s.text("Canvas/LevelCompletePanel/Coins"), "300");
  EXPECT_EQ(SaveData::Instance().Coins, 700 + 150 + 150);
  EXPECT_EQ(s.text("Canvas/TopBar/Coins"), "1000");
  EXPECT_EQ(savedFile()["Coins"], 1000);
}

// ---------------------------------------------------------------- completion

TEST(GameControllerCompletion, OpensTheNextLevelOnlyFromTheHighestOpenOne) {
  // LevelsUnlocked is a count while level is an index: with 3 open, index 2 is the highest and
  // opens a fourth, and index 0 is a replay that opens nothing. Index 3 is the last of the four,
  // so the count stays at 4 and the game-complete panel takes the place of the usual one.
  struct Case { int level; int unlockedBefore; int unlockedAfter; const char* panel; };
  for (const Case& c : {Case{2, 3, 4, "Canvas/LevelCompletePanel"}, Case{0, 3, 3, "Canvas/LevelCompletePanel"},
                        Case{3, 4, 4, "Canvas/GameCompletePanel"}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.unlockedBefore) + " open");
    LevelScreen s;
    SaveData::Instance().LevelsUnlocked = c.unlockedBefore;
    s.openLevel(c.level, [](Gameplay_Level_Props& l) { l.isTimeBased = false; });
    s.click("Level" + std::to_string(c.level + 1) + "/Finish");
    EXPECT_FALSE(s.shown("GirlControls")) << "the controls go at once...";
    s.stepSeconds(s.ctrl().GameWinDelay - 0.1);
    EXPECT_FALSE(s.shown(c.panel)) << "...the panel only after the delay";
    // Eight frames are about 0.13 s. Together with the check 0.1 s before the delay ends, this
    // holds the panel's opening to a narrow window on both sides.
    ASSERT_TRUE(s.stepUntil([&] { return s.shown(c.panel); }, 8));

    EXPECT_EQ(SaveData::Instance().LevelsUnlocked, c.unlockedAfter);
    EXPECT_EQ(savedFile()["LevelsUnlocked"], c.unlockedAfter);
    EXPECT_TRUE(s.shown(c.panel));
    EXPECT_EQ(s.timeScale(), 0);
    EXPECT_TRUE(s.playing("Controller/Win"));
    EXPECT_FALSE(s.playing("Controller/Music"));
  }
}

TEST(GameControllerCompletion, AFinishedLevelNeitherRunsOutOfTimeNorPaysTwice) {
  LevelScreen s;
  s.openLevel(0, [](Gameplay_Level_Props& l) { l.timeInSeconds = 9; });  // fails on time-up
  s.ticks(3);
  s.complete(0);
  const int coins = SaveData::Instance().Coins;
  s.ctrl().LevelComplete();  // the level content reporting twice
  // Six seconds were left on the clock, so ten are enough for one still running to reach zero and
  // fail a level already won.
  s.stepSeconds(10);
  EXPECT_EQ(SaveData::Instance().Coins, coins);
  EXPECT_EQ(s.text(kClock), "00 : 06") << "the clock stopped with the level";
  EXPECT_FALSE(s.shown("Canvas/LevelFailPanel"));
  EXPECT_TRUE(s.shown("Canvas/LevelCompletePanel"));
}

// Stars come from the time left of the par: the clock as shown, or on a
// level without a clock the play time (which stands while paused) against
// the level's par. The panel shows as many stars as the level was rated.
TEST(GameControllerCompletion, RatesStarsByTheTimeLeftOfThePar) {
  // Traced as time left of the par: 70 of 90 s and 30 of 40 s earn three stars, 20 of 90 s and 7
  // of 40 s two, 7 of 90 s one. Playing past the par still earns one star, and a level whose par
  // is zero has nothing to be late for and gives three.
  struct Case {
    const char* name;
    int level;      // 0 has a 90 s clock; the others none
    int par;        // timeInSeconds
    double played;  // seconds before the finish
    double paused;  // seconds paused in between
    int stars;
    const char* panel;
  };
  for (const Case& c : {Case{"clock, quick", 0, 90, 20, 0, 3, "LevelCompletePanel"},
                        Case{"clock, a little slow", 0, 90, 70, 0, 2, "LevelCompletePanel"},
                        Case{"clock, nearly out", 0, 90, 83, 0, 1, "LevelCompletePanel"},
                        Case{"no clock, quick", 1, 40, 10, 0, 3, "LevelCompletePanel"},
                        Case{"no clock, a pause costs nothing", 1, 40, 10, 120, 3, "LevelCompletePanel"},
                        Case{"no clock, a little slow", 1, 40, 33, 0, 2, "LevelCompletePanel"},
                        Case{"no clock, over par", 1, 40, 55, 0, 1, "LevelCompletePanel"},
                        Case{"no par at all", 1, 0, 55, 0, 3, "LevelCompletePanel"},
                        Case{"last level", 3, 40, 33, 0, 2, "GameCompletePanel"}}) {
    SCOPED_TRACE(c.name);
    LevelScreen s;
    s.openLevel(c.level, [&](Gameplay_Level_Props& l) { l.timeInSeconds = c.par; });
    // ticks() waits for a countdown, which only the first level has; on the others the play time
    // is simply stepped through. The played seconds stay below 90 there, since that level fails
    // when its clock runs out.
    if (c.level == 0) s.ticks(static_cast<int>(c.played));
    else s.stepSeconds(c.played);
    if (c.paused > 0) {
      s.ctrl().PauseGame();
      // The pause is three times the par of 40 s. Counted as play time it would put the level far
      // over and leave one star instead of three.
      s.stepSeconds(c.paused);
      s.ctrl().ResumeGame();
    }
    s.complete(c.level);
    ASSERT_TRUE(s.shown("Canvas/" + std::string(c.panel)));
    EXPECT_EQ(s.ctrl().levelStars, c.stars);
    EXPECT_EQ(s.component<StarRating>("Canvas/" + std::string(c.panel) + "/Stars").stars, c.stars);
    // The lit stars are one picture uncovered by a fraction: two stars fill 2 / 3 of it. The
    // fraction is not exact in a float, hence the comparison with tolerance.
    EXPECT_FLOAT_EQ(s.component<engine::Image>("Canvas/" + std::string(c.panel) + "/Stars/Lit").fillAmount(),
                    c.stars / 3.0f);
  }
}

// ---------------------------------------------------------------- failure

TEST(GameControllerFailure, TimeUpPaysExactlyTheLoseRewardAndSavesIt) {
  LevelScreen s;
  s.openLevel(0, [](Gameplay_Level_Props& l) {
    l.timeInSeconds = 9;  // loses 20, fails on time-up
    l.isKillingIncluded = true;
    l.perKillReward = 10;
  });
  // Four kills at 10 coins would add 40. A lost level must leave them out and pay its 20 alone, so
  // the balance ends at 720 and not 760.
  GameManager::Instance().totalKills = 4;
  s.ticks(9);
  // Checked right after the last tick, before the fail panel opens: the coins are paid and saved
  // at once, so leaving during the delay cannot lose them.
  EXPECT_EQ(SaveData::Instance().Coins, 720);
  EXPECT_EQ(savedFile()["Coins"], 720);
  EXPECT_TRUE(GameManager::Instance().showStats);
  EXPECT_FALSE(s.shown("GirlControls"));
  s.stepSeconds(s.ctrl().GameLooseDelay - 0.1);
  EXPECT_FALSE(s.shown("Canvas/LevelFailPanel")) << "only after the delay";
  ASSERT_TRUE(s.stepUntil([&] { return s.shown("Canvas/LevelFailPanel"); }, 8));
  EXPECT_EQ(s.text("Canvas/LevelFailPanel/Coins"), "20") << "the coins really added, not the kill bonus";
  EXPECT_EQ(s.text("Canvas/TopBar/Coins"), "720");
  EXPECT_EQ(s.timeScale(), 0);
  EXPECT_TRUE(s.playing("Controller/Lose"));
  EXPECT_FALSE(s.playing("Controller/Music"));

  s.ctrl().LevelComplete();  // too late: the level is over
  EXPECT_EQ(SaveData::Instance().Coins, 720);
}

// A clock that does not fail the level is its three-star target: once out,
// it counts the time over, and finishing then earns one star.
TEST(GameControllerFailure, AClockThatDoesNotFailCountsTheTimeOverForOneStar) {
  LevelScreen s;
  s.openLevel(0, [](Gameplay_Level_Props& l) {
    l.timeInSeconds = 2;
    l.failOnTimeUp = false;
  });
  s.ticks(2);
  EXPECT_EQ(s.text(kClock), "00 : 00");
  // Counted from zero, three seconds over time; the odd 0.05 s puts the check just after the third
  // second and not on its edge.
  s.stepSeconds(3.05);
  EXPECT_EQ(s.text(kClock), "+00 : 03") << "the time over, counting up";
  EXPECT_EQ(SaveData::Instance().Coins, 700);
  EXPECT_FALSE(s.shown("Canvas/LevelFailPanel"));
  EXPECT_EQ(s.tickSounds(), 2) << "no ticks over time";
  s.ctrl().LevelComplete();
  EXPECT_EQ(s.ctrl().levelStars, 1);
  // A clock still running would show +00 : 05 by now.
  s.stepSeconds(2);
  EXPECT_EQ(s.text(kClock), "+00 : 03") << "and stops with the level";
}

// ---------------------------------------------------------------- ways out

TEST(GameControllerWaysOut, LoadTheirScenesBehindTheLoadingBar) {
  // selectedAfter is the zero-based level the next screen will find chosen. Retry and menu leave
  // it alone, next moves it on by one, and on the last level it stays at 3 because there is no
  // level 4 to point to.
  struct Case {
    const char* name;
    int level;
    bool complete;  // leave from the completion panel, else from the pause panel
    std::function<void(LevelScreen&)> press;
    const char* scene;
    int selectedAfter;
  };
  const std::vector<Case> cases = {
      {"retry", 1, false, [](LevelScreen& s) { s.click("Canvas/PausePanel/Retry"); }, "MyGamePlay", 1},
      {"main menu", 1, false, [](LevelScreen& s) { s.click("Canvas/PausePanel/Menu"); }, "MyMainMenu", 1},
      {"next level, pressed twice", 1, true,
       [](LevelScreen& s) {
         s.click("Canvas/LevelCompletePanel/Next");
         // The second press is a direct call, since the first has already put the loading panel in
         // place of this one. It must change nothing: the selection stays at 2 and does not run on
         // to 3.
         s.ctrl().NextLevel();
       },
       "MyLevelSelection", 2},
      {"next on the last level", 3, true, [](LevelScreen& s) { s.ctrl().NextLevel(); }, "MyLevelSelection", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelScreen s;
    s.openLevel(c.level);
    if (c.complete) s.complete(c.level);
    else s.click("Canvas/TopBar/Pause");
    c.press(s);
    EXPECT_EQ(GameManager::Instance().selectedLevel, c.selectedAfter);
    EXPECT_TRUE(s.shown("Canvas/LoadingPanel"));
    for (const char* panel : {"Canvas/PausePanel", "Canvas/LevelCompletePanel", "Canvas/GameCompletePanel"})
      EXPECT_FALSE(s.shown(panel)) << panel;
    s.stepSeconds(0.9);
    EXPECT_TRUE(s.switches.empty()) << "a second of real time first, though game time stands";
    // The wait watches the list of switches, not the active scene's name, because a retry loads
    // the scene it is already in and the name would never change. Thirty frames give it half a
    // second beyond the 0.9 s already passed.
    ASSERT_TRUE(s.stepUntil([&] { return !s.switches.empty(); }, 30));
    // The whole list is compared, so a second scene switched to alongside the first would fail the
    // test as well.
    EXPECT_EQ(s.switches, std::vector<std::string>{c.scene});
    EXPECT_EQ(s.engine().scenes().activeSceneName(), c.scene);
  }
}

}  // namespace
