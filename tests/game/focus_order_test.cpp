// Every screen without a pointer: where focus starts, the order Tab takes,
// an open panel keeping focus inside until it closes and giving it back,
// and controls a player cannot press now (locked, hidden, under a panel,
// out of view) left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/focus_navigator.h"
#include "engine/gfx/ui/focus_order.h"
#include "engine/input/key_chord.h"
#include "engine/input/keyboard.h"
#include "game/game_types.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::TestHost;

class Focus : public ::testing::Test {
 protected:
  Focus() : own(std::make_unique<TestHost>(std::filesystem::path{}, registerGameTypes)) {}
  // A fresh start: no ring yet, no focus kept from another screen.
  void freshHost() { own = std::make_unique<TestHost>(std::filesystem::path{}, registerGameTypes); }

  void key(const std::string& name) {
    std::optional<engine::KeyChord> chord = engine::parseKeyChord(name);
    ASSERT_TRUE(chord) << name;
    host().engine().service<engine::Keyboard>().inject(*chord);
    host().step();
  }
  engine::FocusNavigator& focus() { return host().engine().service<engine::FocusNavigator>(); }
  std::string focused() {
    engine::GameObject* f = focus().focused();
    return f ? f->path() : "(none)";
  }
  std::vector<std::string> order() {
    std::vector<std::string> out;
    for (const engine::FocusTarget& t : engine::focusOrder(host().engine())) out.push_back(t.object->path());
    return out;
  }
  // The controls Tab visits from the first focus, once round.
  std::vector<std::string> tabRound() {
    std::vector<std::string> seen{focused()};
    for (int i = 0; i < 60; ++i) {
      key("Tab");
      if (focused() == seen.front()) break;
      seen.push_back(focused());
    }
    return seen;
  }
  static bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }

  TestHost& host() { return *own; }
  std::unique_ptr<TestHost> own;
};

struct ScreenCase {
  const char* scene;
  std::function<void(TestHost&)> setUp;  // what the player did first; may be empty
  const char* first;                     // where focus starts
  std::vector<const char*> tabs;         // what Tab reaches next, in order
  std::vector<const char*> absent;       // what focus never reaches here
  double settle = 1.5;                   // seconds until the screen is ready
};

TEST_F(Focus, EachScreenStartsOnItsMainActionAndTabsInReadingOrder) {
  const auto lockAndHide = [](TestHost& h) {
    h.component<engine::Button>("Canvas/Menu/Characters").setInteractable(false);
    h.object("Canvas/Menu/Modes").setActive(false);
  };
  const auto openDressBox = [](TestHost& h) {
    h.click("Canvas/Categories/Dress");
    h.stepSeconds(1);
  };
  // The contest dressed (ten wears open the preview), then Preview pressed;
  // focus followed every frame, as it is while its ring shows.
  const auto preview = [](TestHost& h) {
    engine::FocusNavigator& focus = h.engine().service<engine::FocusNavigator>();
    const auto watch = [&](double seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        focus.focused();
        h.step();
      }
    };
    h.click("Canvas/AvtarPanel/Ready");
    ASSERT_TRUE(h.stepUntil([&] { return focus.focused() && h.object("Canvas/StartPanel/Start").activeInHierarchy(); },
                            60 * 20));
    watch(1);
    h.click("Canvas/StartPanel/Start");
    watch(2);
    for (int i = 0; i < 10; ++i) {
      h.click("Canvas/Dressing/Rows/DressRow/Item1");
      watch(0.3);
    }
    h.click("Canvas/Dressing/Preview");
    watch(1);
    ASSERT_TRUE(h.object("Canvas/PreviewPanel").activeInHierarchy());
  };
  const auto show = [](const char* panel) { return [panel](TestHost& h) { h.object(panel).setActive(true); }; };
  const auto press = [](const char* control) {
    return [control](TestHost& h) {
      h.click(control);
      h.stepSeconds(1);
    };
  };
  const auto pause = [](TestHost& h) {
    h.click("LevelScreen/Canvas/InstructionPanel/Play");
    h.stepSeconds(1);
    h.click("LevelScreen/Canvas/TopBar/Pause");
    h.stepSeconds(1);
  };
  const std::vector<ScreenCase> cases = {
      {"MyMainMenu", {}, "Canvas/Menu/Play",
       {"Canvas/Menu/Characters", "Canvas/Menu/Modes", "Canvas/Menu/Contest", "Canvas/Menu/Reset", "Canvas/Menu/More",
        "Canvas/Menu/Privacy", "Canvas/Menu/Exit", "Canvas/Menu/TopBar/Daily", "Canvas/Menu/TopBar/Settings"},
       {"Canvas/Settings/Card/Close"}},
      // A locked control and a hidden one are passed over.
      {"MyMainMenu", lockAndHide, "Canvas/Menu/Play", {"Canvas/Menu/Contest", "Canvas/Menu/Reset"},
       {"Canvas/Menu/Characters", "Canvas/Menu/Modes"}},
      // An open panel keeps focus inside itself.
      {"MyMainMenu", [](TestHost& h) { h.click("Canvas/Menu/TopBar/Settings"); h.stepSeconds(1); },
       "Canvas/Settings/Card/Music/Toggle",
       {"Canvas/Settings/Card/Sound/Toggle", "Canvas/Settings/Card/Language/Choice", "Canvas/Settings/Card/Privacy",
        "Canvas/Settings/Card/Terms", "Canvas/Settings/Card/Close"},
       {"Canvas/Menu/Play", "Canvas/Menu/TopBar/Settings", "AdOverlay/AdBannerLayer/AdBanner"}},
      // A question that undoes the player's progress opens on the answer that keeps it.
      {"MyMainMenu", press("Canvas/Menu/Reset"), "Canvas/ResetDialog/Card/Keep", {"Canvas/ResetDialog/Card/Confirm"},
       {"Canvas/Menu/Play"}},
      // The page opens at its top: the way on is down.
      {"MyMainMenu", press("Canvas/Menu/Privacy"), "Canvas/Document/Card/Down",
       {"Canvas/Document/Card/Privacy", "Canvas/Document/Card/Terms", "Canvas/Document/Card/Outside",
        "Canvas/Document/Card/Close", "Canvas/Document/Card/Up"},
       {}},
      {"Consent", {}, "Canvas/Dialog/Card/Accept",
       {"Canvas/Dialog/Card/PrivacyPolicy", "Canvas/Dialog/Card/Terms", "Canvas/Dialog/Card/NotNow"}, {}},
      // The card in view only: the others wait off the screen.
      {"MyLevelSelection", {}, "Canvas/UI/Carousel/Panel0/Play",
       {"Canvas/UI/Menu", "Canvas/UI/TopBar/Back", "Canvas/UI/Left", "Canvas/UI/Right",
        "Canvas/UI/Carousel/Panel0/Levels/Level1"},
       {"Canvas/UI/Carousel/Panel1/Play", "Canvas/UI/Carousel/Panel2/Play"}},
      {"ModeSelection", {}, "Canvas/ModePanel/Mode0",
       {"Canvas/ModePanel/Mode1", "Canvas/ModePanel/Mode2", "Canvas/FreeCoins"}, {}},
      // A notice closed by a tap anywhere, or by Escape: no ring round the whole screen.
      {"ModeSelection", show("Canvas/NotEnoughPanel"), "(none)", {}, {"Canvas/NotEnoughPanel", "Canvas/ModePanel/Mode0"}},
      {"ModeSelection", show("Canvas/NoVideoPanel"), "(none)", {}, {"Canvas/NoVideoPanel", "Canvas/ModePanel/Mode0"}},
      {"MyPlayerSelection", {}, "Canvas/Side/Play", {"Canvas/TopBar/Back", "Canvas/Stage/Right", "Canvas/Picks/Pick0"},
       {}},
      {"FashionStyle", {}, "Canvas/Categories/Dress",
       {"Canvas/Categories/Glasses", "Canvas/Categories/Necklace", "Canvas/Categories/Earrings",
        "Canvas/Categories/Backdrop", "Canvas/Capture"},
       {}, 4},
      // A studio's item row opens with focus on its first item.
      {"FashionStyle", openDressBox, "Canvas/Panels/DressBox/Dresses/Item1",
       {"Canvas/Panels/DressBox/Dresses/Item2"}, {}, 4},
      {"IndianStyle", {}, "Canvas/Categories/Dress", {"Canvas/Categories/Glasses"}, {}, 4},
      {"RedCarpetStyle", {}, "Canvas/Categories/Dress", {"Canvas/Categories/Glasses"}, {}, 4},
      {"UnicornContest", {}, "Canvas/AvtarPanel/Ready",
       {"Canvas/AvtarPanel/Avatar1", "Canvas/AvtarPanel/Avatar2", "Canvas/AvtarPanel/Avatar3",
        "Canvas/AvtarPanel/Avatar4"},
       {}},
      // The preview: Submit is what the player came for; Photo and Restyle are above it.
      {"UnicornContest", preview, "Canvas/PreviewPanel/Submit",
       {"Canvas/TopBar/Home", "Canvas/PreviewPanel/Photo", "Canvas/PreviewPanel/Restyle"},
       {"Canvas/Dressing/Preview"}},
      {"SalonMode1", {}, "LevelScreen/Canvas/InstructionPanel/Play", {}, {"LevelScreen/Canvas/TopBar/Pause"}},
      // Paused: back to the level first.
      {"SalonMode1", pause, "LevelScreen/Canvas/PausePanel/Resume",
       {"LevelScreen/Canvas/PausePanel/Retry", "LevelScreen/Canvas/PausePanel/Menu"}, {"LevelScreen/Canvas/TopBar/Pause"}},
      // Its OK, not the backdrop that also closes it.
      {"SalonMode1", show("LevelScreen/Canvas/NoVideoNotice"), "LevelScreen/Canvas/NoVideoNotice/Card/Close", {},
       {"LevelScreen/Canvas/NoVideoNotice", "LevelScreen/Canvas/InstructionPanel/Play"}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.scene);
    freshHost();
    ASSERT_TRUE(host().load(c.scene));
    host().stepSeconds(c.settle);  // the screen's controls have come in
    if (c.setUp) c.setUp(host());
    EXPECT_EQ(focused(), c.first);
    const std::vector<std::string> round = tabRound();
    auto at = std::find(round.begin(), round.end(), c.first);
    for (const char* next : c.tabs) {
      ASSERT_NE(at, round.end());
      ++at;
      ASSERT_NE(at, round.end()) << "Tab never reached " << next;
      EXPECT_EQ(*at, next);
    }
    for (const char* gone : c.absent) EXPECT_FALSE(has(round, gone)) << gone;
  }
}

}  // namespace

namespace {

TEST_F(Focus, APanelKeepsFocusUntilItClosesAndThenGivesItBack) {
  ASSERT_TRUE(host().load("MyMainMenu"));
  host().stepSeconds(1.5);
  key("Shift+Tab");  // round to the last: the settings button
  EXPECT_TRUE(focus().ringShown());
  ASSERT_EQ(focused(), "Canvas/Menu/TopBar/Settings");
  key("Space");
  host().stepSeconds(1);
  ASSERT_TRUE(host().object("Canvas/Settings").activeInHierarchy());
  EXPECT_EQ(focused(), "Canvas/Settings/Card/Music/Toggle");
  for (int i = 0; i < 5; ++i) {
    key("Tab");
    EXPECT_EQ(focused().rfind("Canvas/Settings/", 0), 0u) << focused();
  }
  key("Escape");
  host().stepSeconds(1);
  ASSERT_FALSE(host().object("Canvas/Settings").activeInHierarchy());
  EXPECT_EQ(focused(), "Canvas/Menu/TopBar/Settings");
}

TEST_F(Focus, AControlHiddenForAMomentGetsFocusBackUnlessThePlayerMovedOn) {
  for (const bool movedOn : {false, true}) {
    SCOPED_TRACE(movedOn ? "moved on" : "waited");
    freshHost();
    ASSERT_TRUE(host().load("MyMainMenu"));
    host().stepSeconds(1.5);
    key("Tab");
    ASSERT_EQ(focused(), "Canvas/Menu/Characters");
    host().object("Canvas/Menu/Characters").setActive(false);
    host().step();
    EXPECT_EQ(focused(), "Canvas/Menu/Play");
    if (movedOn) key("Tab");
    const std::string chosen = focused();
    host().object("Canvas/Menu/Characters").setActive(true);
    host().step();
    EXPECT_EQ(focused(), movedOn ? chosen : "Canvas/Menu/Characters");
  }
}

TEST_F(Focus, ArrowsMoveByRowsAndColumnsAndEnterPressesWhatIsFocused) {
  ASSERT_TRUE(host().load("MyMainMenu"));
  host().stepSeconds(1.5);
  key("Down");
  EXPECT_EQ(focused(), "Canvas/Menu/Modes");
  key("Left");
  EXPECT_EQ(focused(), "Canvas/Menu/Characters");
  key("Up");
  EXPECT_EQ(focused(), "Canvas/Menu/Play");
  key("Right");  // nothing that way in Play's row: focus stays
  EXPECT_EQ(focused(), "Canvas/Menu/Play");
  key("Down");
  key("Return");
  EXPECT_TRUE(host().stepUntil([&] { return host().engine().scenes().activeSceneName() == "ModeSelection"; }, 600));
}

TEST_F(Focus, ThePointerHidesTheRingAndTheNextKeyGoesOnFromWhereItWas) {
  ASSERT_TRUE(host().load("MyMainMenu"));
  host().stepSeconds(1.5);
  key("Tab");
  ASSERT_EQ(focused(), "Canvas/Menu/Characters");
  EXPECT_TRUE(focus().ringShown());
  host().pointer().move({100, 900});
  host().step();
  EXPECT_FALSE(focus().ringShown());
  key("Tab");  // shows the ring again, and goes on from where focus was
  EXPECT_TRUE(focus().ringShown());
  EXPECT_EQ(focused(), "Canvas/Menu/Modes");
}

TEST_F(Focus, TheLevelCarouselMovesWithTheArrowsAndFocusFollowsTheCardInView) {
  ASSERT_TRUE(host().load("MyLevelSelection"));
  host().stepSeconds(1.5);
  ASSERT_EQ(focused(), "Canvas/UI/Carousel/Panel0/Play");
  key("Right");
  host().stepSeconds(1.5);
  EXPECT_EQ(focused(), "Canvas/UI/Carousel/Panel1/Play");
  key("Left");
  host().stepSeconds(1.5);
  EXPECT_EQ(focused(), "Canvas/UI/Carousel/Panel0/Play");
}

}  // namespace
