// The keyboard on the game's own screens: each key of the README's table
// does what it says there (Escape is the way back, Enter the main button),
// open panels take the keys first (in the studios and the contest too), a full-screen ad takes every key, a
// salon level pauses when the window loses focus, and Ctrl+Q saves the
// progress in memory before the run ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/adnet/ad_network.h"
#include "engine/core/app_focus.h"
#include "engine/core/engine.h"
#include "engine/gfx/ui/button.h"
#include "engine/input/key_chord.h"
#include "engine/input/keyboard.h"
#include "engine/platform/os_services.h"
#include "engine/runner/script.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/game_types.h"
#include "game/screens/key_action.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::TestHost;

// The game's own content, its screens loaded by name.
class Keys : public ::testing::Test {
 protected:
  Keys() : host({}, registerGameTypes) {}

  void key(const std::string& name) {
    std::optional<engine::KeyChord> chord = engine::parseKeyChord(name);
    ASSERT_TRUE(chord) << name;
    host.engine().service<engine::Keyboard>().inject(*chord);
    host.step();
  }
  std::string scene() { return host.engine().scenes().activeSceneName(); }
  bool shown(const std::string& path) { return host.object(path).activeInHierarchy(); }
  bool leavesFor(const std::function<bool(const std::string&)>& target) {
    return host.stepUntil([&] { return target(scene()); }, 900);
  }
  // The level screen's objects, under the prefab's root in each salon scene.
  static std::string onLevel(const std::string& path) { return "LevelScreen/" + path; }
  // A salon level with its clock running (the instruction panel, if any, answered with Enter).
  void playLevel(const std::string& level) {
    ASSERT_TRUE(host.load(level));
    host.step(3);
    if (shown(onLevel("Canvas/InstructionPanel"))) {
      ASSERT_TRUE(host.stepUntil([&] { return host.object(onLevel("Canvas/InstructionPanel/Play")).getComponent<engine::Button>()->interactable(); }));
      key("Return");
    }
    ASSERT_TRUE(host.stepUntil([&] { return shown(onLevel("Canvas/TopBar/Pause")); }));
    ASSERT_FALSE(shown(onLevel("Canvas/PausePanel")));
  }

  TestHost host;
};

struct WayBack {
  const char* scene;
  const char* key;
  const char* leavesFor;
};

TEST_F(Keys, EachSelectionScreensKeyLeavesAsItsButtonDoes) {
  const WayBack cases[] = {
      {"ModeSelection", "Escape", "MyMainMenu"},
      {"MyPlayerSelection", "Escape", "MyMainMenu"},
      {"MyLevelSelection", "Escape", "MyMainMenu"},
      {"MyLevelSelection", "Return", "SalonMode"},  // the level panel in view
      {"MyMainMenu", "Return", ""},                 // Play: any other screen
  };
  for (const WayBack& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.key);
    ASSERT_TRUE(host.load(c.scene));
    host.step(5);
    key(c.key);
    const std::string want = c.leavesFor, from = c.scene;
    EXPECT_TRUE(leavesFor([&](const std::string& now) {
      return now != from && (want.empty() || now.rfind(want, 0) == 0);
    })) << "still on " << scene();
  }
}

TEST_F(Keys, EscapeOnTheMainMenuOpensAndLeavesNothing) {
  ASSERT_TRUE(host.load("MyMainMenu"));
  host.step(5);
  key("Escape");
  host.step(60);
  EXPECT_EQ(scene(), "MyMainMenu");
  for (const char* panel : {"Canvas/Settings", "Canvas/Daily", "Canvas/MoreGames", "Canvas/Loading"})
    EXPECT_FALSE(shown(panel)) << panel;
  EXPECT_FALSE(engine::os().quitRequested());
}

TEST_F(Keys, AnOpenPanelTakesEscapeAndKeepsEnterFromTheScreenBehind) {
  ASSERT_TRUE(host.load("MyMainMenu"));
  host.step(5);
  host.object("Canvas/Settings").setActive(true);
  host.step();
  key("Return");  // not the menu's Play under the panel
  host.step(30);
  EXPECT_EQ(scene(), "MyMainMenu");
  EXPECT_TRUE(shown("Canvas/Settings"));
  key("Escape");
  host.step(30);
  EXPECT_FALSE(shown("Canvas/Settings"));

  // The top-most of two: the notice over mode selection closes, the screen stays.
  ASSERT_TRUE(host.load("ModeSelection"));
  host.step(5);
  host.object("Canvas/NotEnoughPanel").setActive(true);
  host.step();
  key("Escape");
  host.step(5);
  EXPECT_FALSE(shown("Canvas/NotEnoughPanel"));
  host.step(60);
  EXPECT_EQ(scene(), "ModeSelection");
}

TEST_F(Keys, TheConsentPromptAnswersEscapeWithNotNowAndEnterWithAccept) {
  struct Case { const char* key; int stored; };
  for (const Case c : {Case{"Escape", 0}, Case{"Return", 1}}) {
    SCOPED_TRACE(c.key);
    TestHost fresh({}, registerGameTypes);
    ASSERT_TRUE(fresh.load("Consent"));
    ASSERT_TRUE(fresh.stepUntil([&] { return fresh.object("Canvas/Dialog").activeInHierarchy(); }));
    fresh.engine().service<engine::Keyboard>().inject(*engine::parseKeyChord(c.key));
    EXPECT_TRUE(fresh.stepUntil([&] { return fresh.engine().scenes().activeSceneName() != "Consent"; }));
    const nlohmann::json settings =
        nlohmann::json::parse(testing_support::fileText(fresh.dataDir() / "settings.json"), nullptr, false);
    const int stored = settings.is_object() && settings.contains("IsFirstTime") ? settings["IsFirstTime"].get<int>() : -100;
    EXPECT_EQ(stored, c.stored);
  }
}

// The How to Play panel of every level that opens with one has a way back:
// Escape, or its Menu button, leaves for level selection as the pause
// panel's Menu does; the clock never starts.
TEST(HowToPlay, EscapeOrMenuLeavesEveryHowToPlayPanel) {
  for (const char* salon : {"SalonMode1", "SalonMode2", "SalonMode3"}) {
    for (int level : {0, 2}) {  // the levels that open with their instruction
      for (bool byKey : {true, false}) {
        SCOPED_TRACE(std::string(salon) + " level " + std::to_string(level + 1) + (byKey ? ", Escape" : ", Menu"));
        TestHost host({}, registerGameTypes);
        GameManager::Instance().selectedLevel = level;
        ASSERT_TRUE(host.load(salon));
        host.step(3);
        ASSERT_TRUE(host.object("LevelScreen/Canvas/InstructionPanel").activeInHierarchy());
        if (byKey) {
          host.engine().service<engine::Keyboard>().inject(*engine::parseKeyChord("Escape"));
          host.step();
        } else {
          host.click("LevelScreen/Canvas/InstructionPanel/Menu");
        }
        EXPECT_FALSE(host.object("LevelScreen/Canvas/PausePanel").activeInHierarchy()) << "not the pause panel";
        ASSERT_TRUE(host.stepUntil([&] { return host.engine().scenes().activeSceneName() == "MyLevelSelection"; }, 300));
      }
    }
  }
}

TEST_F(Keys, EscapePausesASalonLevelAndEscapeAgainResumesIt) {
  playLevel("SalonMode1");
  key("Escape");
  EXPECT_TRUE(shown(onLevel("Canvas/PausePanel")));
  EXPECT_EQ(host.engine().time().timeScale, 0);
  key("Escape");
  EXPECT_FALSE(shown(onLevel("Canvas/PausePanel")));
  EXPECT_EQ(host.engine().time().timeScale, 1);
}

TEST_F(Keys, LeavingTheWindowPausesALevelUntilThePlayerPressesResume) {
  playLevel("SalonMode2");
  auto& focus = host.engine().service<engine::AppFocus>();
  focus.set(false);
  host.step();
  EXPECT_TRUE(shown(onLevel("Canvas/PausePanel")));
  EXPECT_EQ(host.engine().time().timeScale, 0);
  focus.set(true);  // coming back is not a resume
  host.step(30);
  EXPECT_TRUE(shown(onLevel("Canvas/PausePanel")));
  focus.set(false);  // nor does a second loss pause it twice
  host.step();
  host.click(onLevel("Canvas/PausePanel/Resume"));
  EXPECT_FALSE(shown(onLevel("Canvas/PausePanel")));
  EXPECT_EQ(host.engine().time().timeScale, 1);
}

TEST_F(Keys, AFullScreenAdTakesEveryKeyAndEscapeClosesOnlyTheAd) {
  // The menu starts the ad manager, which stays for the screens after it.
  ASSERT_TRUE(host.load("MyMainMenu"));
  host.stepSeconds(3);
  ASSERT_TRUE(host.load("ModeSelection"));
  auto& ads = host.engine().service<engine::adnet::AdNetwork>();
  host.step(5);
  ASSERT_TRUE(host.stepUntil(
      [&] {
        host.click("Canvas/FreeCoins");
        return ads.fullScreenShowing();
      },
      900));
  key("Return");
  EXPECT_TRUE(ads.fullScreenShowing());
  key("Escape");
  host.step(5);
  EXPECT_FALSE(ads.fullScreenShowing());
  host.step(60);
  EXPECT_EQ(scene(), "ModeSelection");  // Back behind the ad was not pressed
}

TEST_F(Keys, CtrlQSavesWhatTheScreenHoldsAndEndsTheRun) {
  playLevel("SalonMode1");
  SaveData::Instance().Coins = 4321;  // changed in memory, not yet written
  host.engine().service<engine::Keyboard>().inject(*engine::parseKeyChord("Ctrl+Q"));
  int frames = 0;
  while (host.runner().frame() && ++frames < 10) {
  }
  EXPECT_TRUE(host.runner().over());
  EXPECT_EQ(host.runner().status(), 0);
  const nlohmann::json saved =
      nlohmann::json::parse(testing_support::fileText(host.dataDir() / "SavedGame.json"), nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["Coins"], 4321);
}

// What is open over a dress-up studio, in the order it opened: Escape closes
// the most recent first, and only with nothing open does it press Home.
struct Opening {
  const char* click;  // the player's way to open it; none: shown as the game shows it
  const char* shows;
};
struct StudioEscape {
  const char* scene;
  std::vector<Opening> opened;
};

TEST_F(Keys, EscapeInAStudioClosesWhatOpenedLastAndThenGoesHome) {
  const StudioEscape cases[] = {
      {"FashionStyle", {{nullptr, "Canvas/IntroPanel"}}},  // open from the first frame
      {"IndianStyle", {{"Canvas/Categories/Necklace", "Canvas/Panels/JewellerBox"}, {nullptr, "Canvas/NoVideoPanel"}}},
      {"RedCarpetStyle", {{"Canvas/Categories/Dress", "Canvas/Panels/DressBox"}, {nullptr, "Canvas/PhotoPanel"}}},
      {"RedCarpetStyle", {}},
  };
  for (const StudioEscape& c : cases) {
    SCOPED_TRACE(c.scene + std::string(" with ") + std::to_string(c.opened.size()) + " open");
    ASSERT_TRUE(host.load(c.scene));
    host.step(3);
    const bool intro = !c.opened.empty() && std::string(c.opened[0].shows) == "Canvas/IntroPanel";
    if (!intro) {
      ASSERT_TRUE(host.stepUntil([&] { return !shown("Canvas/IntroPanel"); }));
    }
    for (const Opening& o : c.opened) {
      if (o.click) host.click(o.click);
      else host.object(o.shows).setActive(true);
      host.step();
      ASSERT_TRUE(shown(o.shows)) << o.shows;
    }
    for (size_t open = c.opened.size(); open > 0; --open) {
      key("Escape");
      host.step(2);
      EXPECT_FALSE(shown(c.opened[open - 1].shows)) << c.opened[open - 1].shows << " is still open";
      for (size_t below = 0; below + 1 < open; ++below)
        EXPECT_TRUE(shown(c.opened[below].shows)) << c.opened[below].shows << " closed out of turn";
      EXPECT_FALSE(shown("Canvas/LoadingPanel")) << "Home was pressed under " << c.opened[open - 1].shows;
    }
    key("Escape");
    EXPECT_TRUE(leavesFor([](const std::string& now) { return now == "MyLevelSelection"; })) << "still on " << scene();
  }
}

// The contest's keys in each of its phases, reached as a player reaches them.
class ContestKeys : public Keys {
 public:  // the phases, named in the table below
  void ready() {
    ASSERT_TRUE(host.load("UnicornContest"));
    host.step(3);
    ASSERT_TRUE(shown("Canvas/AvtarPanel"));
  }
  void search() {
    ready();
    host.click("Canvas/AvtarPanel/Ready");
    ASSERT_TRUE(shown("Canvas/StartPanel"));
  }
  void opponentFound() {
    search();
    ASSERT_TRUE(host.stepUntil([&] { return shown("Canvas/StartPanel/Start"); }));
  }
  void dressing() {
    opponentFound();
    host.click("Canvas/StartPanel/Start");
    ASSERT_FALSE(shown("Canvas/StartPanel"));
  }
  // The look submitted from the preview, shown here without the ten pieces it asks for.
  void judging() {
    dressing();
    host.object("Canvas/PreviewPanel").setActive(true);
    host.step();
    host.click("Canvas/PreviewPanel/Submit");
    ASSERT_FALSE(shown("Canvas/TopBar/Home"));
  }
  void results() {
    judging();
    ASSERT_TRUE(host.stepUntil([&] { return shown("Canvas/Results/Next"); }, 60 * 30));
  }
};

struct ContestKey {
  const char* phase;
  void (ContestKeys::*reach)();
  const char* key;
  const char* opens;  // what the key shows; none: nothing to show
  const char* closes;
  bool leaves;        // for level selection
};

TEST_F(ContestKeys, EachPhaseAnswersItsKeys) {
  const ContestKey cases[] = {
      {"picture choice", &ContestKeys::ready, "Escape", nullptr, nullptr, true},
      {"picture choice", &ContestKeys::ready, "Return", "Canvas/StartPanel", "Canvas/AvtarPanel", false},
      {"search", &ContestKeys::search, "Escape", nullptr, nullptr, true},
      {"search, no opponent yet", &ContestKeys::search, "Return", "Canvas/StartPanel", nullptr, false},
      {"search, opponent found", &ContestKeys::opponentFound, "Return", "Canvas/PlayerStage", "Canvas/StartPanel", false},
      {"dressing", &ContestKeys::dressing, "Escape", nullptr, nullptr, true},
      {"dressing", &ContestKeys::dressing, "Return", nullptr, nullptr, false},
      {"judgement", &ContestKeys::judging, "Escape", nullptr, nullptr, false},
      {"results", &ContestKeys::results, "Return", nullptr, nullptr, true},
  };
  for (const ContestKey& c : cases) {
    SCOPED_TRACE(std::string(c.phase) + ": " + c.key);
    (this->*c.reach)();
    if (HasFatalFailure()) return;
    key(c.key);
    host.step(2);
    if (c.opens) {
      EXPECT_TRUE(shown(c.opens)) << c.opens;
    }
    if (c.closes) {
      EXPECT_FALSE(shown(c.closes)) << c.closes;
    }
    if (c.leaves) {
      EXPECT_TRUE(leavesFor([](const std::string& now) { return now == "MyLevelSelection"; })) << "still on " << scene();
    } else {
      host.stepSeconds(3);  // longer than the way out's bar
      EXPECT_EQ(scene(), "UnicornContest");
    }
  }
}

TEST_F(ContestKeys, ANoticeTakesEscapeBeforeHome) {
  dressing();
  for (const char* notice : {"Canvas/NotReadyPanel", "Canvas/NotEnoughPanel", "Canvas/NoVideoPanel"}) {
    SCOPED_TRACE(notice);
    host.object(notice).setActive(true);
    host.step();
    key("Return");  // nothing of the dressing under it
    key("Escape");
    host.step(2);
    EXPECT_FALSE(shown(notice));
    EXPECT_FALSE(shown("Canvas/LoadingPanel")) << "Home was pressed under the notice";
  }
  // The ad's notice has no Close: the ad after it is the way on.
  host.object("Canvas/AdPanel").setActive(true);
  host.step();
  key("Escape");
  host.stepSeconds(3);
  EXPECT_EQ(scene(), "UnicornContest");
  EXPECT_FALSE(shown("Canvas/LoadingPanel"));
}

TEST(KeyNames, ScriptsNameKeysAsTheTableDoes) {
  struct Case { const char* text; const char* canonical; };
  const Case good[] = {{"Escape", "Escape"}, {"esc", "Escape"},     {"Enter", "Return"},
                       {"F11", "F11"},       {"alt+return", "Alt+Return"}, {"Ctrl+q", "Ctrl+Q"},
                       {"Shift+Ctrl+Tab", "Ctrl+Shift+Tab"}};
  for (const Case& c : good) {
    std::optional<engine::KeyChord> chord = engine::parseKeyChord(c.text);
    ASSERT_TRUE(chord) << c.text;
    EXPECT_EQ(engine::keyChordName(*chord), c.canonical);
  }
  for (const char* bad : {"", "+", "Ctrl+", "Hyper+X", "Ctrl+Ctrl+Q", "F13", "Escape+Ctrl", "QQ"})
    EXPECT_FALSE(engine::parseKeyChord(bad)) << bad;

  std::string error;
  EXPECT_TRUE(engine::parseScript(R"([{"at": 1, "key": "Alt+Return"}])", error)) << error;
  for (const char* script : {R"([{"at": 1, "key": "Hyper"}])", R"([{"at": 1, "key": 27}])", R"([{"at": 1, "key": ""}])"})
    EXPECT_FALSE(engine::parseScript(script, error)) << script;
}

}  // namespace
