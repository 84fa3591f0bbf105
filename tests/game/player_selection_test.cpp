// Character selection: browsing, the stat bars, buying through the popup,
// the coin text, the profile picture, leaving, and the lock flags shared
// with mode selection.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/game_types.h"
#include "game/screens/guest_selection_screen.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::LogCapture;
using testing_support::TestHost;

// Opens character selection with a chosen number of coins, acts on it through clicks, and checks
// the result in the screen's own counter and lock flags, the GameManager choice, the SaveData
// coins and the saved file. A test first sets whatever the screen reads at its start, then calls
// open, and after that clicks. Operations behind a hidden button, or with an index outside the
// characters, are called on the screen directly. SaveData and GameManager are shared by the
// scenes, which the leaving and lock tests use to see what passes from one to the next.
const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/select";

// The fixture has three characters: 0 open with stats 50 / 100 / 0, 1 and 2
// for 300 coins each, and one profile picture.
class PlayerScreen : public TestHost {
 public:
  PlayerScreen() : TestHost(kContent, registerGameTypes) {
    engine().scenes().addSwitchListener([this](const std::string& name) { switches.push_back(name); });
  }

  // The coins are set before the load, so the screen starts with them. The default 700 covers both
  // locked characters at 300 each, with 100 left.
  void open(int coins = 700) {
    SaveData::Instance().Coins = coins;
    if (!load("MyPlayerSelection")) throw std::runtime_error("character selection did not load");
    switches.clear();
    step();
  }
  ZEM_PlayerSelection& screen() { return component<ZEM_PlayerSelection>("PlayerSelection"); }
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
  std::string text(const std::string& path) { return component<engine::Text>(path).text(); }
  // The fill is a fraction from 0 to 1, so a stat of 50 reads 0.5.
  float fill(const std::string& stat) { return component<engine::Image>("Canvas/Side/Stats/" + stat + "/Fill").fillAmount(); }
  // The warning is switched by its text component's flag, not by the object's, so it is asked for
  // separately from shown.
  bool warningShown() { return component<engine::Text>("Canvas/BuyPopup/Card/Warning").enabled(); }
  // Presses both buttons whatever the balance; with too few coins the popup is still open on
  // return.
  void buy() {
    click("Canvas/Side/Buy");
    click("Canvas/BuyPopup/Card/Confirm");
  }

  std::vector<std::string> switches;
};

// Reads the file without saving first, so a purchase that changed memory alone would fail the
// tests that use it.
nlohmann::json savedFile() {
  std::ifstream in(VELMORA_SaveLoad::filePath());
  return nlohmann::json::parse(in);
}

// ---------------------------------------------------------------- browsing

TEST(PlayerSelectionBrowsing, ArrowsStopAtTheEnds) {
  PlayerScreen s;
  s.open();
  EXPECT_FALSE(s.shown("Canvas/Stage/Left"));
  EXPECT_TRUE(s.shown("Canvas/Stage/Right"));
  EXPECT_TRUE(s.shown("Canvas/Stage/Character0"));

  s.click("Canvas/Stage/Right");
  s.click("Canvas/Stage/Right");
  EXPECT_EQ(s.screen().playerCounter, 2);
  EXPECT_FALSE(s.shown("Canvas/Stage/Right"));
  EXPECT_TRUE(s.shown("Canvas/Stage/Left"));
  EXPECT_TRUE(s.shown("Canvas/Stage/Character2"));
  EXPECT_FALSE(s.shown("Canvas/Stage/Character0"));
  EXPECT_EQ(GameManager::Instance().selectedPlayer, 2);

  // Counted beforehand, because the log also holds the sounds of earlier clicks.
  const size_t sounds = s.engine().service<engine::Audio>().playLog().size();
  s.screen().RightSeletionBtn();  // the hidden arrow's operation, reached anyway
  EXPECT_EQ(s.engine().service<engine::Audio>().playLog().size(), sounds + 1) << "the sound plays";
  EXPECT_EQ(s.screen().playerCounter, 2) << "no wrap-around";

  s.click("Canvas/Stage/Left");
  s.click("Canvas/Stage/Left");
  EXPECT_EQ(s.screen().playerCounter, 0);
  EXPECT_FALSE(s.shown("Canvas/Stage/Left"));
  EXPECT_TRUE(s.shown("Canvas/Stage/Right"));
  s.screen().LeftSelectionBtn();
  EXPECT_EQ(s.screen().playerCounter, 0);
}

TEST(PlayerSelectionBrowsing, DirectPickShowsTheCharacterAndMovesTheArrows) {
  PlayerScreen s;
  s.open();
  s.click("Canvas/Picks/Pick2");
  EXPECT_EQ(s.screen().playerCounter, 2);
  EXPECT_EQ(GameManager::Instance().selectedPlayer, 2);
  EXPECT_TRUE(s.shown("Canvas/Stage/Character2"));
  EXPECT_FALSE(s.shown("Canvas/Stage/Right"));
  EXPECT_TRUE(s.shown("Canvas/Stage/Left"));

  LogCapture log;
  // With three characters the last index is 2; a refused pick must leave the counter and the
  // GameManager choice together on the old one.
  s.screen().ScrollSelect(5);
  EXPECT_TRUE(log.contains("no character 5"));
  EXPECT_EQ(s.screen().playerCounter, 2);
  EXPECT_EQ(GameManager::Instance().selectedPlayer, 2);
}

TEST(PlayerSelectionBrowsing, StatBarsFollowTheStats) {
  PlayerScreen s;
  s.open();
  EXPECT_FLOAT_EQ(s.fill("Style"), 0.5f);
  EXPECT_FLOAT_EQ(s.fill("Glam"), 1.0f);
  EXPECT_FLOAT_EQ(s.fill("Charm"), 0.0f);
  s.click("Canvas/Stage/Right");
  // The second character's bar differs, which shows that browsing refreshes the bars and not just
  // the figure.
  EXPECT_FLOAT_EQ(s.fill("Style"), 0.9f);
}

// ---------------------------------------------------------------- buying

TEST(PlayerSelectionBuying, EnoughCoinsOpensAndSaves) {
  PlayerScreen s;
  s.open(700);
  s.click("Canvas/Stage/Right");
  EXPECT_TRUE(s.shown("Canvas/Side/Buy"));
  EXPECT_FALSE(s.shown("Canvas/Side/Play"));
  EXPECT_TRUE(s.shown("Canvas/Side/PriceTag"));
  EXPECT_EQ(s.text("Canvas/Side/PriceTag/Price"), "300");

  s.click("Canvas/Side/Buy");
  EXPECT_TRUE(s.shown("Canvas/BuyPopup"));
  EXPECT_EQ(s.text("Canvas/BuyPopup/Card/Price/Amount"), "300");
  s.click("Canvas/BuyPopup/Card/Confirm");
  EXPECT_FALSE(s.shown("Canvas/BuyPopup"));
  // 700 - 300 = 400, expected alike in memory, on the top bar and in the file.
  EXPECT_EQ(SaveData::Instance().Coins, 400);
  EXPECT_EQ(s.text("Canvas/TopBar/Coins"), "400");
  EXPECT_FALSE(s.screen().playerProps[1].isLocked);
  EXPECT_EQ(savedFile()["Coins"], 400);
  EXPECT_EQ(savedFile()["Players"][1]["isLocked"], false);
  EXPECT_TRUE(s.shown("Canvas/Side/Play"));
  EXPECT_FALSE(s.shown("Canvas/Side/Buy"));
  EXPECT_FALSE(s.shown("Canvas/Side/PriceTag"));
}

TEST(PlayerSelectionBuying, TooFewCoinsWarnsAndCancelCloses) {
  PlayerScreen s;
  s.open(200);
  s.click("Canvas/Stage/Right");
  EXPECT_FALSE(s.warningShown());
  s.buy();
  EXPECT_TRUE(s.warningShown());
  EXPECT_TRUE(s.shown("Canvas/BuyPopup")) << "the popup stays open";
  EXPECT_EQ(SaveData::Instance().Coins, 200);
  EXPECT_TRUE(s.screen().playerProps[1].isLocked);
  EXPECT_EQ(savedFile()["Players"][1]["isLocked"], true);

  s.click("Canvas/BuyPopup/Card/Cancel");
  EXPECT_FALSE(s.warningShown());
  EXPECT_FALSE(s.shown("Canvas/BuyPopup"));
  EXPECT_TRUE(s.shown("Canvas/Side/Buy"));
}

TEST(PlayerSelectionBuying, CoinTextReadsTripleZeroOnlyOnShowing) {
  {
    PlayerScreen s;
    s.open(0);
    EXPECT_EQ(s.text("Canvas/TopBar/Coins"), "000");
  }
  {
    PlayerScreen s;
    // Exactly the price is enough: 300 - 300 = 0. The purchase writes the bare number, and the
    // next browsing step shows the coins anew as 000.
    s.open(300);
    s.click("Canvas/Stage/Right");
    s.buy();
    EXPECT_EQ(SaveData::Instance().Coins, 0);
    EXPECT_EQ(s.text("Canvas/TopBar/Coins"), "0") << "right after buying it reads plainly";
    s.click("Canvas/Stage/Right");
    EXPECT_EQ(s.text("Canvas/TopBar/Coins"), "000");
  }
}

// ---------------------------------------------------------------- profile

TEST(PlayerSelectionProfile, AvatarIndexOutsideThePicturesShowsNone) {
  struct Case { int avatar; bool shown; };
  // One picture makes 0 the single valid index; 1 is the first past the end and -3 lies below the
  // start.
  for (const Case& c : {Case{0, true}, Case{1, false}, Case{-3, false}}) {
    SCOPED_TRACE(c.avatar);
    PlayerScreen s;
    // Set before open, because the picture is chosen while the screen starts; the log capture
    // begins before it for the same reason.
    SaveData::Instance().SelectedAvatar = c.avatar;
    LogCapture log;
    s.open();
    auto& picture = s.component<engine::Image>("Canvas/Profile/Avatar");
    EXPECT_EQ(picture.enabled(), c.shown);
    if (c.shown) {
      EXPECT_EQ(picture.sprite(), s.screen().playerAvatars[0].get());
    }
    EXPECT_EQ(log.contains("avatar " + std::to_string(c.avatar)), !c.shown);
    EXPECT_TRUE(s.shown("Canvas/Side")) << "the screen goes on";
  }
}

// ---------------------------------------------------------------- leaving

TEST(PlayerSelectionLeaving, PlayLoadsTheNextSceneWithTheChoice) {
  PlayerScreen s;
  s.open(700);
  s.click("Canvas/Stage/Right");
  s.buy();
  s.click("Canvas/Side/Play");
  EXPECT_TRUE(s.shown("Canvas/LoadingPanel"));
  const GameManager& gm = GameManager::Instance();
  EXPECT_EQ(gm.SessionStatus, 1);
  EXPECT_EQ(gm.selectedPlayer, 1);
  EXPECT_EQ(gm.selectedTexture, 1);
  s.screen().PlayLevel();  // a second press starts no second load
  // Play goes through the loading panel, so the switch comes some steps later; the bound stops the
  // wait if it does not.
  ASSERT_TRUE(s.stepUntil([&] { return !s.switches.empty(); }, 300));
  EXPECT_EQ(s.switches, std::vector<std::string>{"MyLevelSelection"});
}

TEST(PlayerSelectionLeaving, BackOpensThePreviousScene) {
  PlayerScreen s;
  s.open();
  s.click("Canvas/TopBar/Back");
  // No waiting here: the switch is on record when the click returns.
  EXPECT_EQ(s.switches, std::vector<std::string>{"MyMainMenu"});
}

// ---------------------------------------------------------------- shared locks

TEST(PlayerSelectionOwnLocks, BuyingAGuestOpensNoStudio) {
  PlayerScreen s;
  s.open(700);
  s.click("Canvas/Stage/Right");
  s.buy();
  ASSERT_FALSE(SaveData::Instance().Players.at(1).isLocked);
  // Loaded in the same host, so the purchase in SaveData carries over. Guest and studio both have
  // index 1, where a shared lock flag would show as an opened studio.
  ASSERT_TRUE(s.load("ModeSelection"));
  s.step();
  EXPECT_TRUE(s.object("Canvas/ModePanel/Mode1/CoinLock").activeSelf()) << "studio 1 keeps its own lock";
  EXPECT_EQ(SaveData::Instance().StudioLocks.Modes.at(1), true);
}

}  // namespace
