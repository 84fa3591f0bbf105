// Nothing timed runs behind a full-screen ad: the contest's countdown and
// judgement wait behind its submission interstitial, a revived level's clock
// starts when the video closes (not when its reward arrives), a level left
// by a skip paid under its video goes only once it closes, and a studio's
// own leave after a photo waits for a video the player started.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/adnet/ad_network.h"
#include "engine/gfx/ui/button.h"
#include "game/ads/my_ads_manager.h"
#include "game/contest/contest_screen.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/salon/salon_level_screen.h"
#include "tests/support/offer_host.h"

namespace {

using engine::adnet::AdFormat;
using engine::adnet::NetworkConfig;
using testing_support::OfferHost;

TEST(FullScreenPause, TheContestCountdownAndJudgementWaitBehindTheSubmissionInterstitial) {
  NetworkConfig config;
  config.interstitialCloseAfter = 1;
  OfferHost host("contest", config);
  ASSERT_TRUE(host.ads().isAdmobInterstitialAvailable);
  ASSERT_TRUE(host.load("Contest"));
  host.step();
  host.stepSeconds(2.3);
  auto& contest = host.component<ZorivUnicornGame_Mode2>("Contest");
  const float countdown = contest.timeRemaning;
  const int64_t coins = SaveData::Instance().Coins;

  contest.ZorivUniCornGame_Submit();
  host.step();
  ASSERT_EQ(host.network().fullScreenFormat(), AdFormat::Interstitial);
  EXPECT_TRUE(host.engine().time().held);
  host.stepSeconds(25);
  EXPECT_EQ(contest.timeRemaning, countdown) << "the countdown has not begun";
  EXPECT_FALSE(host.object("Canvas/LevelComplete").activeSelf()) << "no result behind the ad";
  EXPECT_EQ(contest.playerScore, 0);
  EXPECT_EQ(SaveData::Instance().Coins, coins);

  host.closeAd();
  EXPECT_FALSE(host.engine().time().held);
  ASSERT_TRUE(host.stepUntil([&] { return host.object("Canvas/LevelComplete").activeSelf(); }, 60 * 30));
  EXPECT_LT(contest.timeRemaning, 0) << "the countdown ran out in front of the player";
  EXPECT_GT(contest.playerScore, 0) << "the stages were judged in view";
  EXPECT_EQ(SaveData::Instance().Coins, coins + int64_t{contest.playerScore} * 20);
}

TEST(FullScreenPause, ARevivedLevelsClockStartsWhenTheVideoCloses) {
  OfferHost host("tutorial");
  GameManager::Instance().selectedLevel = 0;  // a 40 s clock that fails on time-up
  SaveData::Instance().LevelsUnlocked = 1;
  ASSERT_TRUE(host.load("MyGamePlay"));
  host.step();
  auto& level = host.component<ZEM_GameController>("Controller");
  auto remaining = [&] { return level.totalMinutes * 60 + level.totalSeconds; };
  host.stepSeconds(40 + level.GameLooseDelay + 1.2);
  ASSERT_TRUE(level.levelFailed());

  host.click("Canvas/LevelFailPanel/Revive");
  ASSERT_EQ(host.network().fullScreenFormat(), AdFormat::Rewarded);
  host.watchToEnd();
  host.stepSeconds(9);  // "Reward earned!" in front: the revive is paid, the clock waits
  EXPECT_FALSE(level.levelFailed());
  EXPECT_EQ(remaining(), 30);
  host.closeAd();
  host.stepSeconds(3.05);
  EXPECT_EQ(remaining(), 27) << "counted from the close";
}

TEST(FullScreenPause, ASkipPaidWhileItsVideoIsInFrontLeavesOnlyAfterTheClose) {
  OfferHost host("tutorial");
  GameManager::Instance().selectedLevel = 0;
  SaveData::Instance().LevelsUnlocked = 1;
  ASSERT_TRUE(host.load("MyGamePlay"));
  host.step();
  std::vector<std::string> switches;
  host.engine().scenes().addSwitchListener([&](const std::string& name) { switches.push_back(name); });
  host.click("Canvas/Pause");
  host.click("Canvas/PausePanel/Skip");
  ASSERT_EQ(host.network().fullScreenFormat(), AdFormat::Rewarded);
  host.watchToEnd();
  host.stepSeconds(6);  // paid a second after the reward; she has not closed it
  EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 2) << "the skip is paid";
  EXPECT_TRUE(switches.empty()) << "but the level stays behind the video";
  host.closeAd();
  ASSERT_TRUE(host.stepUntil([&] { return !switches.empty(); }, 60 * 5));
}

TEST(FullScreenPause, AStudiosOwnLeaveAfterAPhotoWaitsForAVideoInFront) {
  OfferHost host("photo");
  ASSERT_TRUE(host.load("Studio"));
  host.step();
  host.click("Canvas/Capture");
  host.stepSeconds(0.5);
  int paid = 0;
  host.ads().ShowRewardedVideos([&paid] { ++paid; });
  ASSERT_EQ(host.network().fullScreenFormat(), AdFormat::Rewarded);
  host.watchToEnd();
  host.stepSeconds(20);
  EXPECT_EQ(host.engine().scenes().activeSceneName(), "Studio") << "it did not leave behind the video";
  EXPECT_EQ(paid, 1);
  host.closeAd();
  ASSERT_TRUE(host.stepUntil([&] { return host.engine().scenes().activeSceneName() != "Studio"; }, 60 * 10));
  EXPECT_EQ(host.engine().scenes().activeSceneName(), "MyLevelSelection");
}

}  // namespace
