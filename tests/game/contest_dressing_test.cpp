// Dressing in the contest: buying by coins and bonus, wearing and its
// sounds and ranks, the preview's threshold, category buttons, rewarded
// videos through the real ad manager, interstitial pacing, the background
// button, and a second start.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/adnet/ad_network.h"
#include "engine/platform/random.h"
#include "game/core/save_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/contest_host.h"

namespace {

using engine::adnet::AdFormat;
using engine::adnet::NetworkConfig;
using testing_support::ContestHost;
using testing_support::contestPicture;
using testing_support::LogCapture;
using testing_support::savedProgress;
using Screen = ZorivUnicornGame_Mode2;

// Plays the contest's dressing screen through a ContestHost: each case builds a fresh host, opens
// the screen with openSetUp, presses items or calls the screen's methods, and steps time where
// something is delayed. Results are read from several sides, among them the balance and locks in
// SaveData, the progress file, the pictures and panels in the scene, and the sounds played. Tests
// that need ads call bootAds before openSetUp. Those about interstitials call
// ZorivUniCornGame_StartPlaying first, since the wait for the first one runs from there.
const std::string kPlayer = "Canvas/Stage1/Player/";

// ---------------------------------------------------------------- buying

TEST(ContestBuying, ACoinItemOpensOnlyWhenTheBalanceCoversIt) {
  struct Case {
    int32_t coins;
    bool opens;
    int32_t after;
  };
  // At a price of 500, a balance of 700 leaves 200, while 400 is short by 100 and must stay whole.
  for (const Case& c : {Case{700, true, 200}, Case{400, false, 400}}) {
    SCOPED_TRACE(c.coins);
    ContestHost host;
    SaveData::Instance().Coins = c.coins;
    host.openSetUp();
    // Taken after the screen has opened, so that only what the press itself saves can make a
    // difference.
    const nlohmann::json before = savedProgress();
    host.pressItem("DressRow", "D1");  // 500 coins
    EXPECT_EQ(SaveData::Instance().Coins, c.after);
    EXPECT_EQ(host.item("DressRow", "D1").isLocked, !c.opens);
    EXPECT_EQ(host.shown("Canvas/NotEnoughPanel"), !c.opens);
    EXPECT_EQ(host.played("purchase"), c.opens ? 1 : 0);
    EXPECT_EQ(host.screen().readyCount, c.opens ? 1 : 0) << "worn at once";
    EXPECT_EQ(host.wornSoundsPlayed(), c.opens ? 1 : 0);
    // Item numbers start at 0 and picture numbers at 1, so D1 wears wear_2; a refused purchase
    // leaves the player's dress empty.
    EXPECT_EQ(host.image(kPlayer + "Dress").sprite(), c.opens ? contestPicture("wear_2") : nullptr);
    if (c.opens) {
      EXPECT_EQ(savedProgress()["Coins"], 200);
      // The lock array is indexed by the item's number in its row, and false means open.
      EXPECT_EQ(savedProgress()["UniCornMode2Items"]["DressLock"][1], false);
      EXPECT_EQ(host.textOf("Canvas/TotalCoins"), "200");
      EXPECT_FALSE(host.shown(ContestHost::itemPath("DressRow", "D1") + "/Coin")) << "the tag goes once it is open";
    } else {
      EXPECT_EQ(savedProgress(), before) << "nothing saved";
    }
  }
}

TEST(ContestBuying, ABonusItemPaysOnceThenIsOnlyWorn) {
  ContestHost host;
  SaveData::Instance().Coins = 50;
  host.openSetUp();
  host.pressItem("DressRow", "D3");  // a bonus of 100
  // 50 + 100: the bonus item adds to the balance where a coin item takes from it.
  EXPECT_EQ(SaveData::Instance().Coins, 150);
  EXPECT_FALSE(host.item("DressRow", "D3").isLocked);
  EXPECT_EQ(savedProgress()["Coins"], 150);
  EXPECT_EQ(savedProgress()["UniCornMode2Items"]["DressLock"][3], false);
  EXPECT_EQ(host.image(kPlayer + "Dress").sprite(), contestPicture("wear_4"));
  EXPECT_EQ(host.played("bonus"), 1);
  EXPECT_TRUE(host.shown("Canvas/CoinAnimation"));
  EXPECT_EQ(host.screen().readyCount, 1);

  // The first press has unlocked the item, so this one only wears it. readyCount still rises to 2,
  // because it counts wears and not different items.
  host.pressItem("DressRow", "D3");
  EXPECT_EQ(SaveData::Instance().Coins, 150) << "paid once";
  EXPECT_EQ(host.played("bonus"), 1);
  EXPECT_EQ(host.screen().readyCount, 2);
}

TEST(ContestBuying, ALockedItemWithNoWayToOpenStaysLockedAndPaysNothing) {
  ContestHost host;
  SaveData::Instance().Coins = 50;
  host.openSetUp();
  const nlohmann::json before = savedProgress();
  LogCapture log;
  // D4 is locked and gives none of the ways to open used by D1 to D3, so the press must end in a
  // log line and change neither the balance nor the file.
  host.pressItem("DressRow", "D4");
  EXPECT_TRUE(host.item("DressRow", "D4").isLocked);
  EXPECT_EQ(SaveData::Instance().Coins, 50);
  EXPECT_EQ(savedProgress(), before);
  EXPECT_TRUE(host.shown(ContestHost::itemPath("DressRow", "D4") + "/Coin")) << "its badge stays as the scene has it";
  EXPECT_EQ(host.image(kPlayer + "Dress").sprite(), nullptr) << "nothing worn";
  EXPECT_EQ(host.played("bonus"), 0);
  EXPECT_TRUE(log.contains("has no way to open"));
}

// ---------------------------------------------------------------- wearing

TEST(ContestWearing, ThePreviewOpensAfterTenWears) {
  struct Case {
    int presses;
    bool preview;
  };
  // The two cases stand on either side of the threshold: nine wears show the not-ready notice and
  // keep the dressing screen, the tenth lets the preview replace it.
  for (const Case& c : {Case{9, false}, Case{10, true}}) {
    SCOPED_TRACE(c.presses);
    ContestHost host;
    host.openSetUp();
    // D0 is open from the start, and wearing the same item again counts each time, so one item is
    // enough to reach the threshold.
    for (int i = 0; i < c.presses; ++i) host.pressItem("DressRow", "D0");
    host.screen().ZorivUniCornGame_Preview();
    EXPECT_EQ(host.shown("Canvas/PreviewPanel"), c.preview);
    EXPECT_EQ(host.shown("Canvas/NotReadyPanel"), !c.preview);
    EXPECT_EQ(host.shown("Canvas/Dressing"), !c.preview);
  }
}

TEST(ContestWearing, OnlyTheWornSoundsBeforeTheLastAreHeard) {
  struct Case {
    size_t sources;
    std::vector<int> heard;  // which of worn_1..3 are heard at all
  };
  constexpr int kPresses = 60;
  // With three sources the third is never drawn, so only worn_1 and worn_2 sound. With a single
  // source there is nothing before the last, and that one has to be heard all the same.
  for (const Case& c : {Case{1, {1}}, Case{3, {1, 2}}}) {
    SCOPED_TRACE(c.sources);
    ContestHost host;
    host.openSetUp();
    host.screen().SelectedSound.resize(c.sources);
    // A fixed seed makes the draws the same on each run, so whether both candidates turn up in 60
    // presses does not depend on luck.
    engine::seedRandom(11);
    for (int i = 0; i < kPresses; ++i) host.pressItem("DressRow", "D0");
    // Checked apart from which sounds are heard: a draw that played nothing, or two at once, would
    // show up here.
    EXPECT_EQ(host.wornSoundsPlayed(), kPresses) << "one a wear";
    for (int n = 1; n <= 3; ++n) {
      const bool expected = std::find(c.heard.begin(), c.heard.end(), n) != c.heard.end();
      EXPECT_EQ(host.played("worn_" + std::to_string(n)) > 0, expected) << "worn_" << n;
    }
  }
}

TEST(ContestWearing, EachCategorySetsItsOwnRankAndSound) {
  struct Case {
    int button;
    const char* row;
    const char* item;
    const char* worn;       // under the player
    // A pointer to the screen's member, so the loop below can compare it with the list of ranks;
    // nullptr stands for a category that sets none.
    int32_t Screen::*rank;  // set by wearing, or none
    bool sound;
  };
  const Case cases[] = {
      {0, "DressRow", "D0", "Dress", nullptr, true},
      {10, "BagRow", "G0", "Bag", &Screen::BagRank, true},
      {8, "StickRow", "S0", "Stick", &Screen::StickRank, true},
      {1, "ClosedEyesRow", "C1", "ClosedEyes", &Screen::StickRank, true},
      {4, "NecklaceRow", "N0", "Necklace", &Screen::necklaceRank, true},
      {5, "EarringsRow", "E0", "Earrings", &Screen::earringsRank, true},
      {2, "HairRow", "H0", "Hair", nullptr, false},
      {3, "LipsRow", "L0", "Lips", nullptr, false},
      {9, "HeadbandRow", "HB0", "Headband", nullptr, false},
      {11, "WingRow", "W0", "Wing", nullptr, false},
  };
  // All the ranks are watched, not just the expected one, so that a category writing to another's
  // rank is caught.
  int32_t Screen::*const allRanks[] = {&Screen::dressRank,    &Screen::hairsRank,    &Screen::BagRank,
                                       &Screen::ClosedEyesRank, &Screen::lipsRank,   &Screen::necklaceRank,
                                       &Screen::earringsRank, &Screen::StickRank,    &Screen::shoesRank};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ContestHost host;
    host.openSetUp();
    Screen& s = host.screen();
    // The starting ranks are read from the screen and not assumed, since what matters is that the
    // others keep their values. For the bag, BagRank must become 1 and the remaining eight stay as
    // read here; with no rank of its own, a category must leave all nine alone.
    std::vector<int32_t> before;
    for (auto rank : allRanks) before.push_back(s.*rank);
    // The category is chosen before the press, so its row is the one on show.
    host.choose(c.button);
    host.pressItem(c.row, c.item);
    const std::string worn = kPlayer + c.worn;
    EXPECT_NE(host.image(worn).sprite(), nullptr);
    EXPECT_TRUE(host.shown(worn + "/Shine")) << "the worn image's first child";
    for (size_t r = 0; r < std::size(allRanks); ++r)
      EXPECT_EQ(s.*allRanks[r], allRanks[r] == c.rank ? 1 : before[r]) << "rank " << r;
    EXPECT_EQ(host.wornSoundsPlayed(), c.sound ? 1 : 0);
    EXPECT_EQ(s.readyCount, 1);
  }
}

// One press changes three images of the player: the closed eyes and the eye shadow get the
// pictures of the same item, here number 2 for C1, and the glasses are hidden.
TEST(ContestWearing, ClosedEyesTakeOffTheGlassesAndPutOnTheirEyeShadow) {
  ContestHost host;
  host.openSetUp();
  host.choose(1);
  host.pressItem("ClosedEyesRow", "C1");
  EXPECT_EQ(host.image(kPlayer + "ClosedEyes").sprite(), contestPicture("wear_2"));
  EXPECT_FALSE(host.shown(kPlayer + "Glasses"));
  EXPECT_TRUE(host.shown(kPlayer + "EyeShadow"));
  EXPECT_EQ(host.image(kPlayer + "EyeShadow").sprite(), contestPicture("shadow_2"));
}

// ---------------------------------------------------------------- category buttons

TEST(ContestCategories, AButtonShowsOnlyItsRow) {
  ContestHost host;
  host.openSetUp();
  // Goes through the real button in the scene, so its wiring to the index 10 is tested too; other
  // tests use choose().
  host.click("Canvas/Dressing/Categories/Cat10");
  EXPECT_EQ(host.screen().selectedItem, Screen::SelectedItem::Bag);
  EXPECT_TRUE(host.shown("Canvas/Dressing/Rows/BagRow"));
  for (const char* row : {"DressRow", "ClosedEyesRow", "HairRow", "LipsRow", "NecklaceRow", "EarringsRow",
                          "GlassesRow", "StickRow", "HeadbandRow", "WingRow"})
    EXPECT_FALSE(host.shown(std::string("Canvas/Dressing/Rows/") + row)) << row;
  EXPECT_EQ(host.played("category"), 1);
}

TEST(ContestCategories, AnIndexWithoutACategoryHidesEveryRowAndKeepsTheSelection) {
  // One index below the range, one just past 11, the highest button used in these tests, and one
  // far outside.
  for (int index : {-1, 12, 40}) {
    SCOPED_TRACE(index);
    ContestHost host;
    host.openSetUp();
    host.choose(4);  // necklaces
    const std::string badge = ContestHost::itemPath("NecklaceRow", "N0") + "/Video";
    // Switched on by hand although the item is open, so that finding it hidden afterwards proves
    // that the refresh ran.
    host.object(badge).setActive(true);  // N0 is open: a refresh hides it
    LogCapture log;
    host.choose(index);
    EXPECT_EQ(host.screen().selectedItem, Screen::SelectedItem::Necklace);
    // Walks the children of the parent instead of a list of names, so a row added to the scene
    // later is covered as well.
    for (const auto& row : host.object("Canvas/Dressing/Rows").children())
      EXPECT_FALSE(row->activeSelf()) << row->name();
    EXPECT_FALSE(host.shown(badge)) << "the shown category's badges are refreshed";
    // One sound for choosing the necklaces and one for the index without a category: the press is
    // heard even when it selects nothing.
    EXPECT_EQ(host.played("category"), 2);
    EXPECT_TRUE(log.contains("category button " + std::to_string(index) + " has no category"));
  }
}

// ---------------------------------------------------------------- rewarded videos

TEST(ContestVideo, AWatchedVideoOpensStoresAndWearsTheItem) {
  ContestHost host;
  ASSERT_TRUE(host.bootAds().isAdmobRewardedAvailable);
  host.openSetUp();
  host.pressItem("DressRow", "D2");
  EXPECT_EQ(host.screen().rewardType, Screen::RewardType::SelectionItem);
  // An assertion that ends the test, because watchRewardedToEnd needs a rewarded video in front.
  ASSERT_EQ(host.network().fullScreenFormat(), AdFormat::Rewarded);
  EXPECT_TRUE(host.item("DressRow", "D2").isLocked) << "not before the video is watched";

  host.watchRewardedToEnd();
  // The open lock must agree in three places: the item on the screen, SaveData, and the progress
  // file.
  EXPECT_FALSE(host.item("DressRow", "D2").isLocked);
  EXPECT_FALSE(SaveData::Instance().UniCornMode2Items.DressLock[2]);
  EXPECT_EQ(savedProgress()["UniCornMode2Items"]["DressLock"][2], false);
  EXPECT_EQ(host.image(kPlayer + "Dress").sprite(), contestPicture("wear_3"));
  EXPECT_EQ(host.screen().readyCount, 1);
  EXPECT_FALSE(host.shown(ContestHost::itemPath("DressRow", "D2") + "/Video"));
  // The pending reward is cleared once it is paid, so a later video cannot pay it again.
  EXPECT_EQ(host.screen().rewardType, Screen::RewardType::None);
  EXPECT_EQ(host.played("purchase"), 1);
}

TEST(ContestVideo, TheCoinGiftAddsTwoThousand) {
  ContestHost host;
  host.bootAds();
  SaveData::Instance().Coins = 100;
  host.openSetUp();
  host.screen().ZorivUniCornGame_GetRewardedCoins();
  host.watchRewardedToEnd();
  // 100 + 2000; the label and the file must follow the same sum.
  EXPECT_EQ(SaveData::Instance().Coins, 2100);
  EXPECT_EQ(host.textOf("Canvas/TotalCoins"), "2100");
  EXPECT_EQ(savedProgress()["Coins"], 2100);
}

TEST(ContestVideo, TheDoubledRewardPaysTheOtherHalfEachTime) {
  ContestHost host;
  MyAdsManager& ads = host.bootAds();
  SaveData::Instance().Coins = 0;
  host.openSetUp();
  host.screen().playerScore = 25;
  // The label shows the doubled 1000 after each video, but only the missing half of 500 is added:
  // 0 becomes 500, then 1000. Paying the full 1000 would already fail in the first round.
  for (int32_t expected : {500, 1000}) {
    SCOPED_TRACE(expected);
    // The first video has been used up, so the second round has to wait until another one is
    // available.
    ASSERT_TRUE(host.stepUntil([&] { return ads.isAdmobRewardedAvailable; }, 60 * 10));
    host.screen().ZorivUniCornGame_GetDoubleRewarded();
    host.watchRewardedToEnd();
    EXPECT_EQ(host.textOf("Canvas/LevelComplete/RewardCoins"), "1000");
    EXPECT_EQ(SaveData::Instance().Coins, expected);
    EXPECT_EQ(savedProgress()["Coins"], expected);
  }
}

TEST(ContestVideo, WithNoVideoReadyTheNoticeShowsAndTheRewardWaits) {
  struct Case {
    const char* what;
    std::function<void(ContestHost&)> ask;
    // The kind of reward that must still be pending after the notice, since it is neither paid nor
    // dropped when no video could be shown.
    Screen::RewardType kept;
  };
  const Case cases[] = {
      {"the coin gift", [](ContestHost& h) { h.screen().ZorivUniCornGame_GetRewardedCoins(); },
       Screen::RewardType::Coins},
      {"the doubled reward", [](ContestHost& h) { h.screen().ZorivUniCornGame_GetDoubleRewarded(); },
       Screen::RewardType::DoubleReward},
      {"a video item", [](ContestHost& h) { h.pressItem("DressRow", "D2"); }, Screen::RewardType::SelectionItem},
  };
  NetworkConfig noFill;
  // No request for a rewarded video is filled, so the ads start normally but never have one ready.
  noFill.rewarded.fillRate = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContestHost host;
    ASSERT_FALSE(host.bootAds(noFill).isAdmobRewardedAvailable);
    SaveData::Instance().Coins = 10;
    host.openSetUp();
    c.ask(host);
    host.step();
    EXPECT_TRUE(host.shown("Canvas/NotAvailablePanel"));
    EXPECT_EQ(host.screen().rewardType, c.kept);
    EXPECT_EQ(SaveData::Instance().Coins, 10);
    EXPECT_TRUE(host.item("DressRow", "D2").isLocked);
  }
}

// ---------------------------------------------------------------- interstitial pacing

TEST(ContestInterstitials, TheFirstIsAllowedFortySecondsAfterTheStart) {
  ContestHost host;
  host.openSetUp();
  host.screen().ZorivUniCornGame_StartPlaying();
  // 39.9 s is just short of the 40, and the 0.2 s added next makes 40.1; the margins keep the
  // check off the exact frame of the change.
  host.stepSeconds(39.9);
  EXPECT_FALSE(host.screen().canShowInterstitial);
  host.stepSeconds(0.2);
  EXPECT_TRUE(host.screen().canShowInterstitial);
}

TEST(ContestInterstitials, AnItemPressShowsTheNoticeForASecondThenTheInterstitial) {
  ContestHost host;
  MyAdsManager& ads = host.bootAds();
  host.openSetUp();
  host.screen().ZorivUniCornGame_StartPlaying();
  host.stepSeconds(40.1);
  ASSERT_TRUE(host.screen().canShowInterstitial);
  ASSERT_TRUE(ads.isAdmobInterstitialAvailable);
  host.pressItem("DressRow", "D0");
  // Dropped at the press and not when the ad appears, so a second press during the notice cannot
  // ask for another.
  EXPECT_FALSE(host.screen().canShowInterstitial);
  EXPECT_TRUE(host.shown("Canvas/AdPanel"));
  host.stepSeconds(0.9);
  EXPECT_TRUE(host.shown("Canvas/AdPanel"));
  // No full-screen ad of any format may be up while the notice is still showing.
  EXPECT_EQ(host.network().fullScreenFormat(), std::nullopt);
  // 0.9 + 0.2 passes the one second of the notice: the panel goes and the interstitial takes its
  // place.
  host.stepSeconds(0.2);
  EXPECT_FALSE(host.shown("Canvas/AdPanel"));
  EXPECT_EQ(host.network().fullScreenFormat(), AdFormat::Interstitial);
}

TEST(ContestInterstitials, AVideoWhileTheyAreAllowedHoldsThemForTwoSeconds) {
  ContestHost host;
  host.openSetUp();
  host.screen().ZorivUniCornGame_StartPlaying();
  host.stepSeconds(40.1);
  ASSERT_TRUE(host.screen().canShowInterstitial);
  // Called directly, as no ads are booted here; only the pacing after a finished video is tested.
  // The flag must be off at 1.9 s and back at 2.1 s.
  host.screen().ZorivUniCornGame_OnRewardedVideoComplete();
  EXPECT_FALSE(host.screen().canShowInterstitial);
  host.stepSeconds(1.9);
  EXPECT_FALSE(host.screen().canShowInterstitial);
  host.stepSeconds(0.2);
  EXPECT_TRUE(host.screen().canShowInterstitial);
}

TEST(ContestInterstitials, AVideoTenSecondsAfterAnInterstitialChangesNothing) {
  NetworkConfig config;
  // Lets the interstitial be closed after one second, so the click on its close button below can
  // work.
  config.interstitialCloseAfter = 1;
  ContestHost host;
  host.bootAds(config);
  host.openSetUp();
  Screen& s = host.screen();
  s.ZorivUniCornGame_StartPlaying();
  host.stepSeconds(40.1);
  host.pressItem("DressRow", "D0");  // t = 0: the next is allowed at 40 s of game time
  // The wait is measured on the engine's game time, since the stepped seconds also contain the
  // time the ad was in front.
  const double pressedAt = host.engine().time().time;
  auto gameSecondsSincePress = [&] { return host.engine().time().time - pressedAt; };
  // Covers the one second of notice and then 1.5 s of the ad, longer than it takes before it may
  // be closed.
  host.stepSeconds(2.5);
  ASSERT_EQ(host.network().fullScreenFormat(), AdFormat::Interstitial);
  host.click("name:AdClose");
  host.stepSeconds(7.5);
  s.ZorivUniCornGame_OnRewardedVideoComplete();  // t = 10
  // Longer than the two-second hold of the test above: if this video had started one,
  // interstitials would be allowed by now, far too early.
  host.stepSeconds(3);
  EXPECT_FALSE(s.canShowInterstitial) << "no flip of its own";
  // The interstitial's time in front is no game time.
  ASSERT_TRUE(host.stepUntil([&] { return gameSecondsSincePress() >= 40.2; }, 60 * 40));
  EXPECT_TRUE(s.canShowInterstitial);
  // Another three seconds would bring out a leftover hold that switched the flag off again late.
  host.stepSeconds(3);
  EXPECT_TRUE(s.canShowInterstitial) << "and none pending";
}

// ---------------------------------------------------------------- starting, background

TEST(ContestStartPlaying, ASecondStartIsIgnored) {
  ContestHost host;
  host.openSetUp();
  engine::GameObject& player = host.object("Canvas/Stage1/Player");
  const float x = player.localPosition().x;
  host.screen().ZorivUniCornGame_StartPlaying();
  // The player starts 1000 to the right of its place. A second start that was not ignored would
  // shift it again, to x + 2000.
  EXPECT_EQ(player.localPosition().x, x + 1000) << "slid in from off screen";
  host.screen().ZorivUniCornGame_StartPlaying();
  EXPECT_EQ(player.localPosition().x, x + 1000);
  host.stepSeconds(40.1);
  EXPECT_TRUE(host.screen().canShowInterstitial) << "one pending flip, not two";
  EXPECT_TRUE(host.shown("Canvas/Dressing"));
  EXPECT_TRUE(host.shown("Canvas/CoinSlot"));
}

TEST(ContestBackground, TheButtonCyclesThroughTheBackdrops) {
  ContestHost host;
  host.openSetUp();
  // The fourth press is past the last of three backdrops and must come back to the first.
  for (const char* expected : {"backdrop_1", "backdrop_2", "backdrop_3", "backdrop_1"}) {
    host.screen().ZorivUniCornGame_BackgroundFun();
    EXPECT_EQ(host.image("Canvas/Backdrop").sprite(), contestPicture(expected)) << expected;
  }
  // Four presses over three backdrops leave 1, the remainder of 4 by 3; without the wrap it would
  // be 4.
  EXPECT_EQ(host.screen().count, 1);
}

}  // namespace
