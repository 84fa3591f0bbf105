// The main menu: its start, Play behind the timed bar, the progress reset,
// Exit, and the scene links to character and mode selection.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "engine/platform/os_services.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/core/velmora_save_load.h"
#include "game/game_types.h"
#include "game/screens/scene_link.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::LogCapture;
using testing_support::TestHost;

// The path starts from the source directory macro, not the working directory. The tests that pass
// {} instead of this path run on the game's own scenes, whose object paths differ from the
// fixture's.
const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/menus";

struct MenuHost : TestHost {
  MenuHost() : TestHost(kContent, registerGameTypes) {}
  std::string scene() { return engine().scenes().activeSceneName(); }
  // Frames from now until the active scene is `name`, or -1.
  int framesUntil(const std::string& name, int maxFrames = 600) {
    // Each round steps first and looks afterwards, so a scene that is already active is reported
    // as 1 and never as 0. The default limit of 600 frames is ten seconds at 60 frames a second,
    // well beyond the longest bar timed here.
    for (int frame = 1; frame <= maxFrames; ++frame) {
      step();
      if (scene() == name) return frame;
    }
    // A timeout fails both kinds of caller: -1 is far outside the range around 239 or 179 frames,
    // and it is not greater than 0.
    return -1;
  }
};

// Reads the disk again on each call, so the checks see what was really written and not the record
// in memory. With no file the text is empty and parse throws, which is why the reset test first
// asserts that the file exists.
nlohmann::json savedFile() {
  std::ifstream in(VELMORA_SaveLoad::filePath());
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

TEST(MainMenu, StartPutsTheEngineIntoItsPlayingStateAndShowsTheSavedCoins) {
  MenuHost host;
  // The file has to be there before the scene loads, because the menu reads it as it starts. The
  // unnamed stream closes at the end of this statement, so its content is on disk by then.
  std::ofstream(VELMORA_SaveLoad::filePath()) << R"({"Coins": 1234, "LevelsUnlocked": 2})";
  // Time scale, pause, volume and multi-touch are all set away from the values expected below, so
  // the test passes only if the menu's start changes them.
  host.engine().time().timeScale = 0;
  host.engine().service<engine::Audio>().setPaused(true);
  host.engine().service<engine::Audio>().setMasterVolume(0.3f);
  engine::os().setMultiTouch(true);
  ASSERT_TRUE(host.load("MyMainMenu"));
  host.step();
  EXPECT_EQ(host.engine().time().timeScale, 1);
  EXPECT_FALSE(host.engine().service<engine::Audio>().paused());
  EXPECT_EQ(host.engine().service<engine::Audio>().masterVolume(), 1);
  EXPECT_FALSE(engine::os().multiTouch());
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_EQ(SaveData::Instance().Coins, 1234) << "the menu as first screen loads the progress file";
  EXPECT_EQ(host.component<engine::Text>("Canvas/Menu/Coins").text(), "1234");
}

TEST(MainMenu, PlayOpensLevelSelectionAboutFourSecondsLater) {
  MenuHost host;
  ASSERT_TRUE(host.load("MyMainMenu"));
  host.step();
  host.click("Canvas/Menu/Play");  // the click's own frame is the bar's first
  EXPECT_FALSE(host.object("Canvas/Menu").activeSelf());
  EXPECT_TRUE(host.object("Canvas/Loading").activeSelf());
  // One frame is 1/240 of the four seconds, about 0.004, so the limit of 0.05 leaves room for the
  // click's frame but not for a bar that kept a visible fill.
  const float fill = host.component<engine::Image>("Canvas/Loading/Fill").fillAmount();
  EXPECT_LT(fill, 0.05f) << "the bar starts empty, not where the scene left it";
  const int frames = host.framesUntil("MyLevelSelection");
  // Four seconds are 240 frames and the click has used one, which leaves 239. The tolerance
  // accepts 237 to 241.
  EXPECT_NEAR(frames, 4 * 60 - 1, 2) << "4 s of game time at 60 frames a second";
}

TEST(MainMenu, ResetStartsThePlayerOverAndKeepsHerSettings) {
  MenuHost host;
  ASSERT_TRUE(host.load("MyMainMenu"));
  host.step();
  // A reference to the shared record, kept across the reset, so the checks at the end read the
  // live values and not a copy taken before the click.
  SaveData& save = SaveData::Instance();
  save.Coins = 1234;
  save.LevelsUnlocked = 3;
  save.Players.resize(2);
  save.Players[1].isLocked = false;
  save.SalonDressUpItems.Dresslock = {true, false, true};
  // The one setting among the changed values. It has to come through the reset that clears
  // everything set above it.
  save.isMusic = false;
  GameManager::Instance().selectedPlayer = 1;
  // A file that disagrees with the record: the reset must not take it in.
  std::ofstream(VELMORA_SaveLoad::filePath()) << R"({"Coins": 5, "LevelsUnlocked": 1})";

  host.click("Canvas/Menu/Reset");

  ASSERT_TRUE(std::filesystem::exists(VELMORA_SaveLoad::filePath()));
  const nlohmann::json file = savedFile();
  // A default-constructed record supplies the expected values, so the test follows the defaults if
  // the starting coins or levels are ever changed.
  const SaveData firstStart;
  EXPECT_EQ(file["Coins"], firstStart.Coins);
  EXPECT_EQ(file["LevelsUnlocked"], firstStart.LevelsUnlocked);
  EXPECT_TRUE(file["Players"].empty()) << "every guest and studio locked again";
  EXPECT_TRUE(file["SalonDressUpItems"]["Dresslock"].empty());
  EXPECT_EQ(file["isMusic"], false) << "a setting is not progress";
  EXPECT_EQ(save.Coins, firstStart.Coins);
  EXPECT_EQ(GameManager::Instance().selectedPlayer, 0);
  EXPECT_EQ(host.component<engine::Text>("Canvas/Menu/Coins").text(), std::to_string(firstStart.Coins))
      << "the menu shows the fresh start at once";
}

TEST(MainMenu, ExitQuitsTheGame) {
  MenuHost host;
  ASSERT_TRUE(host.load("MyMainMenu"));
  host.step();
  // Checks the flag before the click as well, so that a true value afterwards can only come from
  // Exit.
  EXPECT_FALSE(engine::os().quitRequested());
  host.click("Canvas/Menu/Exit");
  EXPECT_TRUE(engine::os().quitRequested());
}

TEST(SceneLinks, MenuButtonsOpenTheirScreensBehindTheBar) {
  struct Case { const char* button; const char* scene; };
  for (const Case& c : {Case{"Canvas/Menu/Characters", "MyPlayerSelection"},
                        Case{"Canvas/Menu/Modes", "ModeSelection"}}) {
    // Each case needs a fresh host, because the click before it has left the menu scene.
    MenuHost host;
    ASSERT_TRUE(host.load("MyMainMenu"));
    host.step();
    host.click(c.button);
    EXPECT_FALSE(host.object("Canvas/Menu").activeSelf()) << c.button;
    EXPECT_TRUE(host.object("Canvas/Loading").activeSelf()) << c.button;
    // These links take three seconds where Play takes four: 180 frames less the click's own make
    // 179.
    EXPECT_NEAR(host.framesUntil(c.scene), 3 * 60 - 1, 2) << c.button;
  }
}

TEST(SceneLinks, ALinkInsideThePanelItHidesKeepsThePanelUpAndStillOpens) {
  MenuHost host;
  ASSERT_TRUE(host.load("MyMainMenu"));
  host.step();
  auto& link = host.object("Canvas/Menu/Play").addComponent<SceneLink>();
  link.sceneName = "ModeSelection";
  link.fillBar = host.component<engine::Image>("Canvas/Loading/Fill");
  // Play is a child of this panel, so hiding the panel would also deactivate the object that
  // carries the link. The link is expected to log that and leave the panel up.
  link.uiPanel = host.object("Canvas/Menu");
  link.seconds = 0.5f;
  LogCapture log;
  link.Open();
  EXPECT_TRUE(log.contains("inside the panel it hides"));
  EXPECT_TRUE(host.object("Canvas/Menu").activeSelf());
  // Half a second is about 30 frames, so 60 are plenty. Only the arrival matters here, not the
  // exact frame.
  EXPECT_GT(host.framesUntil("ModeSelection", 60), 0);
}

TEST(SceneLinks, ALinkWithoutASceneStaysAndSaysSo) {
  MenuHost host;
  ASSERT_TRUE(host.load("MyMainMenu"));
  host.step();
  auto& link = host.object("MainMenu/ToModes").addComponent<SceneLink>();  // no fields set
  LogCapture log;
  link.Open();
  EXPECT_TRUE(log.contains("no scene to open"));
  // Ten more frames give a scene change the chance to happen before the name is checked.
  host.step(10);
  EXPECT_EQ(host.scene(), "MyMainMenu");
}

// The game's own menu scene loads with every reference and operation bound.
TEST(MainMenu, TheGamesMenuSceneLoads) {
  TestHost host({}, registerGameTypes);
  LogCapture log;
  // The load can fail without having logged a line, and front() on an empty list is undefined,
  // hence the test for empty.
  ASSERT_TRUE(host.load("MyMainMenu")) << (log.lines.empty() ? "" : log.lines.front());
  host.step();
  EXPECT_EQ(host.component<engine::Text>("Canvas/Menu/TopBar/Coins").text(),
            std::to_string(SaveData::Instance().Coins));
}

}  // namespace

// The game's own menu: Reset and Exit ask first; the answer that keeps
// things as they were changes nothing.
TEST(MainMenuDialogs, ResetAndExitAskFirst) {
  struct Case {
    const char* button;
    const char* dialog;
    const char* answer;  // "Keep" (Stay) or "Confirm"
    bool quits;
    bool resets;
  };
  // Both dialogs with both answers. Only Confirm on Exit may quit and only Confirm on Reset may
  // change the coins.
  const Case cases[] = {
      {"Canvas/Menu/Exit", "Canvas/ExitDialog", "Keep", false, false},
      {"Canvas/Menu/Exit", "Canvas/ExitDialog", "Confirm", true, false},
      {"Canvas/Menu/Reset", "Canvas/ResetDialog", "Keep", false, false},
      {"Canvas/Menu/Reset", "Canvas/ResetDialog", "Confirm", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " then " + c.answer);
    TestHost host({}, registerGameTypes);
    ASSERT_TRUE(host.load("MyMainMenu"));
    host.step();
    // Set after the first step, because the menu's start loads the progress file and could replace
    // the value.
    SaveData::Instance().Coins = 4321;
    // The game's own menu need not show its buttons in the first frame, so the test steps until
    // the button and all its parents are active before clicking.
    ASSERT_TRUE(host.stepUntil([&] { return host.object(c.button).activeInHierarchy(); }));
    host.click(c.button);
    EXPECT_TRUE(host.object(c.dialog).activeSelf()) << "it asks";
    EXPECT_FALSE(engine::os().quitRequested());
    EXPECT_EQ(SaveData::Instance().Coins, 4321) << "nothing happens before the answer";
    host.click(std::string(c.dialog) + "/Card/" + c.answer);
    EXPECT_EQ(engine::os().quitRequested(), c.quits);
    EXPECT_EQ(SaveData::Instance().Coins, c.resets ? SaveData().Coins : 4321);
    // The dialog is checked only where the game goes on: with quits true the expression is false
    // whatever state the dialog is in.
    EXPECT_FALSE(host.object(c.dialog).activeSelf() && !c.quits) << "the answer closes the dialog";
    if (c.resets) EXPECT_TRUE(host.object("Canvas/ResetDone").activeSelf()) << "and says what happened";
  }
}
