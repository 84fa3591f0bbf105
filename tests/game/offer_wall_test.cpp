// The rewarded-video offers of the level screen: shown only where they can
// pay, the coin boost once per completed level, the revive's 30 seconds, the
// skip to the next level, the offers an index or a scene leaves out, and the
// video itself through the real ad manager on the simulated network.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/adnet/ad_network.h"
#include "engine/gfx/ui/text.h"
#include "game/ads/my_ads_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/game_types.h"
#include "game/salon/salon_level_screen.h"
#include "game/screens/auto_close_notice.h"
#include "game/side/offer_wall.h"
#include "tests/support/all_log_lines.h"
#include "tests/support/test_host.h"

namespace {

using engine::adnet::AdFormat;
using engine::adnet::NetworkConfig;
using testing_support::AllLogLines;
using testing_support::TestHost;

// Drives a level screen to its completion, failure or pause panel by clicks and stepped time, then
// checks what a watched video pays there. The earlier groups stand in for the video by calling
// ShowRewardedVideo and then RewardedVideoCompleted on the wall; the last group presses the button
// and lets the reward arrive from the simulated network. The order of the two calls matters,
// because the completion takes no index and pays the offer asked for before it. Gains are measured
// against the coins at the start, and scene changes are collected by a listener.
const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/tutorial";
const std::string kDouble = "Canvas/LevelCompletePanel/DoubleBox";
const std::string kRevive = "Canvas/LevelFailPanel/Revive";
const std::string kSkip = "Canvas/PausePanel/Skip";
// The values are positions in the wall's videosProperties, passed as plain ints to
// ShowRewardedVideo, so they have to keep the order of the fixture's list.
enum Offer { kCoinsBoost = 0, kRevivePlayer = 1, kSkipLevel = 2 };

// The fixture's level screen: level 1 has a 40 s clock that fails on
// time-up (win 100, lose 10), levels 2 and 3 have none (win 150 and 200).
// Its offers: the coin boost in a box on the completion panel, the revive
// on the failure panel, the skip on the pause panel. With `ads` the ad
// manager of "AdsBoot" comes first and stays, as the game's does.
struct OfferScreen : TestHost {
  // A failed load throws, since gtest's ASSERT macros return from a void function and cannot be
  // used in a constructor; gtest reports the exception as the test's failure.
  explicit OfferScreen(int level, std::optional<NetworkConfig> ads = std::nullopt)
      : TestHost(kContent, registerGameTypes) {
    if (ads) {
      network().configure(std::move(*ads));
      if (!load("AdsBoot")) throw std::runtime_error("the ad manager's scene did not load");
      step();
    }
    engine().scenes().addSwitchListener([this](const std::string& name) { switches.push_back(name); });
    GameManager::Instance().selectedLevel = level;
    // selectedLevel is an index from 0 while LevelsUnlocked is a count, so index 0 goes with 1
    // unlocked level and the last one, index 2, with 3.
    SaveData::Instance().LevelsUnlocked = level + 1;
    if (!load("MyGamePlay")) throw std::runtime_error("the level screen did not load");
    // Drops the switch to the level screen itself; what a test finds in the list later was opened
    // by the screen.
    switches.clear();
    step();
    coinsAtStart = SaveData::Instance().Coins;
  }
  ZEM_GameController& ctrl() { return component<ZEM_GameController>("Controller"); }
  ZEM_OfferWall& wall() { return component<ZEM_OfferWall>("OfferWall"); }
  engine::adnet::AdNetwork& network() { return engine().service<engine::adnet::AdNetwork>(); }
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
  // Asks for the object's own flag alone, so an offer can be judged while the panel around it is
  // closed.
  bool offered(const std::string& path) { return object(path).activeSelf(); }
  int coinsWon() { return SaveData::Instance().Coins - coinsAtStart; }
  int remaining() { return ctrl().totalMinutes * 60 + ctrl().totalSeconds; }

  void complete() {
    click("name:Finish");
    stepSeconds(ctrl().GameWinDelay + 0.1);
  }
  // The clock is read at the call, so the same helper serves the first run from 40 s and a revived
  // one from 30 s; the loss delay and a margin come on top.
  void failOnTime() { stepSeconds(remaining() + ctrl().GameLooseDelay + 1.2); }
  // The video of `offer` was watched to the end. Without an ad manager the
  // press shows the notice, which the player closes.
  void watched(Offer offer) {
    // Calls the wall rather than the button, which lets a test play a video for an offer that is
    // not on show.
    wall().ShowRewardedVideo(offer);
    if (shown("Canvas/NoVideo")) component<AutoCloseNotice>("Canvas/NoVideo").Close();
    wall().RewardedVideoCompleted();
  }

  std::vector<std::string> switches;
  int coinsAtStart = 0;
};

// Reads the file as it stands without saving first, so an expectation on it also proves that the
// wall's action wrote the progress.
nlohmann::json savedFile() {
  std::ifstream in(VELMORA_SaveLoad::filePath());
  return nlohmann::json::parse(in);
}

// ---------------------------------------------------------------- shown where they pay

TEST(OfferWall, EachPanelOpensWithTheOffersThatCanPayThen) {
  struct Case {
    const char* what;
    int level;
    void (*play)(OfferScreen&);
    bool doubleOffered, reviveOffered, skipOffered;
  };
  // Index 2 is the last level and has no successor to skip to; the failure uses index 0, the one
  // level with a clock to run out.
  const Case cases[] = {
      {"at the start", 0, [](OfferScreen&) {}, false, false, false},
      {"paused before the last level", 0, [](OfferScreen& s) { s.click("Canvas/Pause"); }, false, false, true},
      {"paused on the last level", 2, [](OfferScreen& s) { s.click("Canvas/Pause"); }, false, false, false},
      {"the level complete", 1, [](OfferScreen& s) { s.complete(); }, true, false, false},
      {"the level failed", 0, [](OfferScreen& s) { s.failOnTime(); }, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OfferScreen s(c.level);
    c.play(s);
    EXPECT_EQ(s.offered(kDouble), c.doubleOffered);
    EXPECT_EQ(s.offered(kRevive), c.reviveOffered);
    EXPECT_EQ(s.offered(kSkip), c.skipOffered);
    EXPECT_TRUE(s.offered(kDouble + "/Watch")) << "a panel is shown and hidden in place of its button";
  }
}

// ---------------------------------------------------------------- coin boost

TEST(OfferWall, TheCoinBoostPaysTheCompletedLevelOnceMore) {
  // Index 1 wins 150, so one boost has to bring the gain to 150 + 150 = 300, and a second must
  // leave it there.
  OfferScreen s(1);
  s.complete();
  ASSERT_EQ(s.coinsWon(), 150);
  s.watched(kCoinsBoost);
  EXPECT_EQ(s.coinsWon(), 300);
  EXPECT_EQ(savedFile().value("Coins", -1), SaveData::Instance().Coins);
  EXPECT_EQ(s.component<engine::Text>("Canvas/LevelCompletePanel/Coins").text(), "300");
  EXPECT_FALSE(s.offered(kDouble)) << "the offers hide after the doubling";
  EXPECT_TRUE(s.shown("Canvas/LevelCompletePanel"));

  AllLogLines log;
  s.watched(kCoinsBoost);  // a second video (say, a stored action paid late)
  EXPECT_EQ(s.coinsWon(), 300) << "once per completed level";
  EXPECT_TRUE(log.contains("already doubled"));
  s.wall().EnableOfferWalls();
  EXPECT_FALSE(s.offered(kDouble)) << "not offered again";
}

TEST(OfferWall, TheCoinBoostPaysNothingBeforeTheLevelIsComplete) {
  AllLogLines log;
  OfferScreen s(1);
  // Refused while the level still runs. The later 300 is 150 won plus 150 doubled, and would stay
  // at 150 if the refusal had marked the level as doubled.
  s.watched(kCoinsBoost);
  EXPECT_EQ(s.coinsWon(), 0);
  EXPECT_TRUE(log.contains("no completed level"));
  s.complete();
  s.watched(kCoinsBoost);
  EXPECT_EQ(s.coinsWon(), 300) << "the early video did not use up the doubling";
}

TEST(OfferWall, OnAScreenWithoutALevelTheOffersOnlyHide) {
  TestHost host(kContent, registerGameTypes);
  ASSERT_TRUE(host.load("Plain"));
  host.step();
  ZEM_OfferWall& wall = host.component<ZEM_OfferWall>("OfferWall");
  const int coins = SaveData::Instance().Coins;
  EXPECT_FALSE(host.object("Canvas/Boost").activeSelf()) << "hidden from the start";
  EXPECT_FALSE(host.object("Canvas/LoneButton").activeSelf()) << "without a panel the button's object hides";

  // With no level to judge by, showing the offers turns on whatever panel or lone button each has.
  wall.EnableOfferWalls();
  EXPECT_TRUE(host.object("Canvas/Boost").activeSelf());
  EXPECT_TRUE(host.object("Canvas/Boost/Watch").activeSelf());
  EXPECT_TRUE(host.object("Canvas/LoneButton").activeSelf());
  EXPECT_TRUE(host.object("Canvas/Bystander").activeSelf()) << "the offer with neither is skipped";

  for (Offer offer : {kCoinsBoost, kSkipLevel}) {  // the third offer has neither panel nor button
    SCOPED_TRACE(offer);
    // Shown again in each round, because the completion hides them; otherwise the second round
    // would pass on what the first had hidden.
    wall.EnableOfferWalls();
    wall.ShowRewardedVideo(offer);
    wall.RewardedVideoCompleted();
    EXPECT_EQ(SaveData::Instance().Coins, coins);
    EXPECT_FALSE(host.object("Canvas/Boost").activeSelf());
    EXPECT_TRUE(host.object("Canvas/Boost/Watch").activeSelf());
    EXPECT_FALSE(host.object("Canvas/LoneButton").activeSelf());
    EXPECT_TRUE(host.object("Canvas/Bystander").activeSelf());
  }
}

// ---------------------------------------------------------------- revive

TEST(OfferWall, TheReviveGivesTheFailedLevelThirtySecondsAndPlaysOn) {
  AllLogLines log;
  OfferScreen s(0);
  s.failOnTime();
  ASSERT_TRUE(s.shown("Canvas/LevelFailPanel"));
  ASSERT_EQ(s.remaining(), 0);
  ASSERT_EQ(s.coinsWon(), 10);

  // The lost clock stands at 0, so the 30 s granted are the whole new time, not an addition to a
  // rest.
  s.watched(kRevivePlayer);
  EXPECT_TRUE(log.contains("Revive Player"));
  EXPECT_FALSE(s.shown("Canvas/LevelFailPanel"));
  EXPECT_FALSE(s.offered(kRevive));
  EXPECT_EQ(s.remaining(), 30);
  EXPECT_EQ(s.component<engine::Text>("Canvas/ClockBox/Time").text(), "00 : 30");
  EXPECT_EQ(s.engine().time().timeScale, 1);
  EXPECT_EQ(s.coinsWon(), 10) << "the lose reward stays";

  // Five whole seconds leave 30 - 5 = 25; the extra 0.1 s makes sure the fifth tick has happened.
  s.stepSeconds(5.1);
  EXPECT_EQ(s.remaining(), 25) << "the clock counts again";
  s.complete();
  EXPECT_TRUE(s.shown("Canvas/LevelCompletePanel")) << "the revived level can be completed";
  EXPECT_EQ(s.coinsWon(), 110);
}

TEST(OfferWall, ARevivedLevelCanFailAgainAndOnlyAFailedOneRevives) {
  {
    // The block ends this host before the next one is built, as both work on the same GameManager
    // and SaveData.
    OfferScreen s(0);
    EXPECT_FALSE(s.ctrl().ResumeFailedLevel(30)) << "still playing";
    EXPECT_EQ(s.remaining(), 40);
    s.failOnTime();
    s.watched(kRevivePlayer);
    s.failOnTime();
    EXPECT_TRUE(s.shown("Canvas/LevelFailPanel")) << "the revived clock runs out as the first did";
    EXPECT_TRUE(s.offered(kRevive));
    // The lose reward of 10 is paid for each of the two failures.
    EXPECT_EQ(s.coinsWon(), 20);
  }
  OfferScreen done(1);
  done.complete();
  EXPECT_FALSE(done.ctrl().ResumeFailedLevel(30)) << "a completed level does not revive";
  EXPECT_TRUE(done.shown("Canvas/LevelCompletePanel"));
}

// ---------------------------------------------------------------- skip level

TEST(OfferWall, TheSkipOpensTheNextLevelWithoutAReward) {
  AllLogLines log;
  OfferScreen s(0);
  s.click("Canvas/Pause");
  s.watched(kSkipLevel);
  EXPECT_TRUE(log.contains("Skip Level"));
  s.stepSeconds(1.5);  // the loading bar's real second
  // The next level is the same scene loaded again, so the scene name alone proves little; the
  // raised selectedLevel tells which level it opens.
  EXPECT_EQ(s.switches, std::vector<std::string>{"MyGamePlay"});
  EXPECT_EQ(GameManager::Instance().selectedLevel, 1);
  EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 2) << "opened as completing it would";
  EXPECT_EQ(savedFile().value("LevelsUnlocked", -1), 2);
  EXPECT_EQ(SaveData::Instance().Coins, s.coinsAtStart) << "no reward";
}

TEST(OfferWall, TheSkipDoesNothingOnTheLastLevel) {
  AllLogLines log;
  OfferScreen s(2);
  s.click("Canvas/Pause");
  s.watched(kSkipLevel);
  s.stepSeconds(1.5);
  EXPECT_TRUE(s.switches.empty());
  EXPECT_TRUE(log.contains("no level after level 3"));
  EXPECT_EQ(GameManager::Instance().selectedLevel, 2);
  EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 3);
  EXPECT_TRUE(s.shown("Canvas/PausePanel")) << "the player goes on from the pause panel";
}

TEST(OfferWall, ASkipDoesNotOpenAnotherLevelOnAReplay) {
  OfferScreen s(0);
  // Skipping index 0 asks for 2 unlocked levels; the count may rise to that but not fall, so 3
  // stays.
  SaveData::Instance().LevelsUnlocked = 3;  // level 1 replayed
  s.click("Canvas/Pause");
  s.watched(kSkipLevel);
  s.stepSeconds(1.5);
  EXPECT_EQ(GameManager::Instance().selectedLevel, 1);
  EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 3);
}

// ---------------------------------------------------------------- indexes out of range

TEST(OfferWall, AnIndexOutsideTheOffersOnlyLogs) {
  AllLogLines log;
  OfferScreen s(1);
  s.complete();
  ASSERT_TRUE(s.offered(kDouble));

  // A refused index has to stop before a video is asked for; with no ad manager here, asking would
  // bring up the notice.
  s.wall().ShowRewardedVideo(7);
  EXPECT_TRUE(log.contains("offer 7 is not among the 3 offers"));
  EXPECT_FALSE(s.shown("Canvas/NoVideo")) << "no video asked for";

  s.wall().ShowRewardedVideo(kSkipLevel);
  // Two offers stay, with indexes 0 and 1, so the remembered 2 is out of range at the completion,
  // which has to check it again.
  s.wall().videosProperties.pop_back();  // the offer asked for is gone when the video ends
  s.wall().RewardedVideoCompleted();
  EXPECT_TRUE(log.contains("the watched video was for offer 2, not among the 2 offers"));
  EXPECT_TRUE(s.offered(kDouble)) << "nothing hidden";
  EXPECT_EQ(s.coinsWon(), 150);
  EXPECT_TRUE(s.switches.empty());
}

// ---------------------------------------------------------------- the video

struct AdsOfferScreen : OfferScreen {
  // A config is passed on even when it is the default one, because the base loads the ad manager
  // just when the optional holds a value.
  explicit AdsOfferScreen(NetworkConfig ads = {}) : OfferScreen(1, std::move(ads)) {
    if (!MyAdsManager::Instance()) throw std::runtime_error("no ad manager");
    network().addListener([this](AdFormat format, const std::string& what, const nlohmann::json&) {
      if (format == AdFormat::Rewarded) happened.push_back(what);
    });
    stepSeconds(4);  // the manager starts two seconds in and loads its video
  }
  int times(const std::string& what) { return static_cast<int>(std::count(happened.begin(), happened.end(), what)); }
  std::vector<std::string> happened;
};

TEST(OfferWall, AVideoWatchedToTheEndDoublesTheRewardThroughTheAdManager) {
  AdsOfferScreen s;
  ASSERT_TRUE(MyAdsManager::Instance()->isAdmobRewardedAvailable);
  s.complete();
  s.click(kDouble + "/Watch");
  ASSERT_TRUE(s.network().fullScreenFormat() == AdFormat::Rewarded);
  EXPECT_EQ(s.wall().offerAskedFor(), kCoinsBoost);
  ASSERT_TRUE(s.stepUntil([&] { return s.times("reward") == 1; }, 60 * 10));
  s.stepSeconds(1.1);  // the manager pays a second after the reward
  EXPECT_EQ(s.coinsWon(), 300);
  EXPECT_EQ(savedFile().value("Coins", -1), s.coinsAtStart + 300);
  EXPECT_FALSE(s.offered(kDouble));
  // Closed after the checks above: the payment does not wait for the close.
  s.click("name:AdClose");
  s.step();
  EXPECT_TRUE(s.shown("Canvas/LevelCompletePanel")) << "the player is back on her panel";
}

TEST(OfferWall, AVideoClosedEarlyPaysNothing) {
  AdsOfferScreen s;
  s.complete();
  s.click(kDouble + "/Watch");
  // One second is too short to earn the reward. The two seconds after the close outlast the
  // manager's one-second delay, so a late payment would show.
  s.stepSeconds(1);
  s.click("name:AdClose");
  s.stepSeconds(2);
  EXPECT_EQ(s.times("reward"), 0);
  EXPECT_EQ(s.coinsWon(), 150);
  EXPECT_TRUE(s.offered(kDouble)) << "still on offer";
}

TEST(OfferWall, WithNoVideoReadyTheNoticeShowsAndCloses) {
  NetworkConfig noFill;
  // A run of refusals rather than one, so that the manager's retries during the test find no video
  // either.
  noFill.rewarded.loads = std::vector<bool>(20, false);
  AdsOfferScreen s(noFill);
  ASSERT_FALSE(MyAdsManager::Instance()->isAdmobRewardedAvailable);
  s.complete();
  s.click(kDouble + "/Watch");
  EXPECT_TRUE(s.shown("Canvas/NoVideo"));
  EXPECT_FALSE(s.network().fullScreenShowing());
  s.stepSeconds(5);
  EXPECT_TRUE(s.shown("Canvas/NoVideo")) << "it waits for the player under the stopped panel";
  s.click("Canvas/NoVideo");
  EXPECT_FALSE(s.shown("Canvas/NoVideo"));
  EXPECT_EQ(s.coinsWon(), 150);
  EXPECT_TRUE(s.offered(kDouble));
}

}  // namespace
