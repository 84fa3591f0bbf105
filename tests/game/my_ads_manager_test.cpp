// The ad manager against the simulated ad network: start-up and ids, the
// rewarded video and who gets its reward, interstitials, the banner's one
// retry, app-open ads and their expiry, the game's silence around
// full-screen ads, the single manager across scene loads, and the app-open
// ad on the player's return.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/adnet/ad_network.h"
#include "engine/adnet/mobile_ads.h"
#include "engine/audio/audio.h"
#include "engine/core/app_focus.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "game/ads/ad_screen.h"
#include "game/ads/my_ads_manager.h"
#include "game/ads/native_ad_handler.h"
#include "game/game_types.h"
#include "tests/support/test_host.h"

namespace {

using engine::adnet::AdFormat;
using engine::adnet::AdNetwork;
using engine::adnet::NetworkConfig;
namespace sample = engine::adnet::sample;

// The path is built from SALON_SOURCE_DIR at compile time, so finding the fixtures does not depend
// on the directory the test is started from.
const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/ads";

// The unit ids the fixture scene "AdsMenu" gives its manager.
const std::string kLiveAppId = "pub-1234567890123456~1000000001";
const std::string kLiveBanner = "pub-1234567890123456/3000000001";
const std::string kLiveInterstitial = "pub-1234567890123456/3000000002";
const std::string kLiveRewarded = "pub-1234567890123456/3000000003";
const std::string kLiveNative = "pub-1234567890123456/3000000004";
const std::string kLiveAppOpen = "pub-1234567890123456/3000000005";

// Start-up wait (2 s), the SDK's start and the first loads, with room.
constexpr double kStartedAfter = 4.0;
constexpr double kHour = 3600.0;

// Every log line, any level.
class AllLogLines {
 public:
  // The listener holds this object's address, so the destructor has to remove it before `lines`
  // goes away. Each line is copied into a string because a string_view does not own its text. Only
  // lines written while the object lives are recorded, so where a test declares it decides whether
  // start-up lines are included.
  AllLogLines() {
    id_ = engine::addLogListener([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  }
  ~AllLogLines() { engine::removeLogListener(id_); }
  // Compares whole lines, so a longer line that merely contains the text is not counted.
  int count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
  // For lines that end in a varying reason. rfind with position 0 can match only at the very start
  // of the line, which makes it a starts-with test.
  bool containsPrefix(const std::string& prefix) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
  std::vector<std::string> lines;

 private:
  int id_;
};

// A screen that grants rewards through the completion event.
class RewardScreen : public engine::Component {
  ENGINE_COMPONENT(RewardScreen)
 public:
  std::vector<std::string>* calls = nullptr;
  bool throws = false;
  // The name is recorded before the throw, so a screen that breaks still appears in `calls`.
  // `calls` must be set before the event can reach this screen, as AdsHost::screen does.
  void OnRewardedVideoComplete() {
    calls->push_back(gameObject().name());
    if (throws) throw std::runtime_error("the screen broke while granting");
  }
};

// The test host used by the tests below: an engine with the ad fixtures and game types, whose
// simulated network follows a scripted NetworkConfig. Everything the network reports goes into
// `happened`, which times() and watchToEnd() read, so tests can check what the network did as well
// as what the manager believes.
class AdsHost : public testing_support::TestHost {
 public:
  explicit AdsHost(NetworkConfig config = {}) : TestHost(kContent, registerGameTypes) {
    // The script is in place before a scene is opened, so it already governs the manager's first
    // loads at start-up.
    network().configure(std::move(config));
    network().addListener([this](AdFormat format, const std::string& what, const nlohmann::json&) {
      happened.push_back({format, what});
    });
  }

  // Opens the scene that holds the manager; it starts on the next frame.
  MyAdsManager& open(AdsType type = AdsType::LiveAds) {
    if (!load("AdsMenu")) throw std::runtime_error("the ads scene did not load");
    MyAdsManager& manager = component<MyAdsManager>("name:AdsManager");
    // Set between the scene load and the first frame, because the manager picks its unit ids when
    // it starts. A later change would come after that choice.
    manager.adsType = type;
    return manager;
  }
  // Returns a manager past its start-up, with every first load answered. What is then available
  // depends on the NetworkConfig: by default all the formats it requests have filled.
  MyAdsManager& started(AdsType type = AdsType::LiveAds) {
    MyAdsManager& manager = open(type);
    stepSeconds(kStartedAfter);
    return manager;
  }

  AdNetwork& network() { return engine().service<AdNetwork>(); }
  engine::Audio& audio() { return engine().service<engine::Audio>(); }
  // Casting to a reference throws std::bad_cast if the engine runs on another clock, so a test
  // stops here instead of moving time that is not under its control.
  engine::ManualClock& clock() { return dynamic_cast<engine::ManualClock&>(engine().clock()); }
  // Silence means both paused and at volume 0, and audible() wants both undone. A half-restored
  // state, such as unpaused at volume 0, satisfies neither, so a test on either one catches it.
  bool silenced() { return audio().paused() && audio().masterVolume() == 0; }
  bool audible() { return !audio().paused() && audio().masterVolume() == 1; }
  bool inFront(AdFormat format) { return network().fullScreenFormat() == format; }
  // Counts since the host was built, matching both format and event name. Tests that play more
  // than one video must compare with an earlier count.
  int times(AdFormat format, const std::string& what) {
    return static_cast<int>(std::count(happened.begin(), happened.end(), std::pair{format, what}));
  }

  // Plays the rewarded video in front to its end (the reward is earned).
  void watchToEnd() {
    // The count from before is the baseline, so a second video in the same test waits for its own
    // reward and is not satisfied by the first one's. Running out of steps throws, which keeps the
    // later checks from passing on a video that never paid.
    const int before = times(AdFormat::Rewarded, "reward");
    if (!stepUntil([&] { return times(AdFormat::Rewarded, "reward") > before; }, 60 * 30))
      throw std::runtime_error("no reward was earned");
  }
  // The player presses the full-screen ad's close button; the SDK tells of
  // the close on the next frame.
  void closeAd() {
    click("name:AdClose");
    step();
  }

  // The screen keeps only a pointer to `calls`, so the vector must stay alive for as long as a
  // reward can still arrive. Several screens may share one vector, which then shows the order in
  // which they were paid.
  RewardScreen& screen(const std::string& name, std::vector<std::string>& calls) {
    engine::GameObject& o = engine().createObject(name);
    RewardScreen& s = o.addComponent<RewardScreen>();
    s.calls = &calls;
    return s;
  }

  std::vector<std::pair<AdFormat, std::string>> happened;
};

// Each entry decides one rewarded load, in order, and loads past the end of the list fill. With
// {false} the start-up load fails and the next one succeeds.
NetworkConfig withRewardedLoads(std::vector<bool> loads) {
  NetworkConfig c;
  c.rewarded.loads = std::move(loads);
  return c;
}

// ---------------------------------------------------------------- start-up

TEST(MyAdsManagerStart, IdsAndKeywordsFollowTheAdsType) {
  struct Case {
    AdsType type;
    std::string appId, banner, interstitial, rewarded, native, appOpen;
    std::vector<std::string> keywords;
  };
  // The live row expects the ids stored in the fixture scene and no keywords. The test row expects
  // the SDK's sample ids and its keyword, so a mix of the two sets fails in either direction.
  const Case cases[] = {
      {AdsType::LiveAds, kLiveAppId, kLiveBanner, kLiveInterstitial, kLiveRewarded, kLiveNative, kLiveAppOpen, {}},
      {AdsType::TestAds, sample::kAppId, sample::kBannerId, sample::kInterstitialId, sample::kRewardedId,
       sample::kNativeId, sample::kAppOpenId, {sample::kKeyword}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enumName(c.type));
    AdsHost host;
    MyAdsManager& ads = host.open(c.type);
    // One frame is enough for the ids to be chosen, while the SDK itself has not been started.
    host.step();
    EXPECT_EQ(host.network().initializeCalls(), 0) << "the SDK starts two seconds later";
    EXPECT_EQ(ads.AdmobAppId, c.appId);
    EXPECT_EQ(ads.AdmobBannerId, c.banner);
    EXPECT_EQ(ads.AdmobInterstitialID, c.interstitial);
    EXPECT_EQ(ads.AdmobRVId, c.rewarded);
    EXPECT_EQ(ads.AdmobNativeId, c.native);
    EXPECT_EQ(ads.AdmobAppOpenId, c.appOpen);

    host.stepSeconds(1.5);
    EXPECT_EQ(host.network().initializeCalls(), 0) << "the wait is two seconds";
    // The remaining 2.5 s bring the total to the usual 4 s, which takes in the end of the
    // two-second wait, the SDK's start and the first loads.
    host.stepSeconds(kStartedAfter - 1.5);
    EXPECT_EQ(host.network().initializeCalls(), 1);
    EXPECT_TRUE(engine::adnet::MobileAds::appPauseWhileFullScreen());
    EXPECT_TRUE(ads.isAdmobInitialized);

    // Native is left out because the manager makes no native request at start-up. Should one
    // appear, at() would throw instead of letting it pass unnoticed.
    const std::map<AdFormat, std::string> unitOf = {{AdFormat::Banner, c.banner},
                                                   {AdFormat::Interstitial, c.interstitial},
                                                   {AdFormat::Rewarded, c.rewarded},
                                                   {AdFormat::AppOpen, c.appOpen}};
    ASSERT_EQ(host.network().requests().size(), 4u) << "one load of each format";
    for (const auto& request : host.network().requests()) {
      EXPECT_EQ(request.adUnitId, unitOf.at(request.format)) << engine::adnet::formatName(request.format);
      EXPECT_EQ(request.keywords, c.keywords) << engine::adnet::formatName(request.format);
    }
    EXPECT_TRUE(ads.isAdmobRewardedAvailable);
    EXPECT_TRUE(ads.isAdmobInterstitialAvailable);
    EXPECT_TRUE(ads.isAdmobBannerLoaded);
    EXPECT_TRUE(ads.IsAdAvailable());
    EXPECT_TRUE(ads.bannerView && ads.bannerView->visible()) << "a loaded banner shows itself";
  }
}

TEST(MyAdsManagerStart, RequestsBeforeTheSdkIsUpDoNothingAndLoseNothing) {
  AdsHost host;
  MyAdsManager& ads = host.open();
  host.step();
  // All three requests come after the manager's first frame but inside its two-second wait. They
  // must neither reach the network nor disturb the loads that follow.
  ads.ShowRewardedVideos();
  ads.ShowInterstitialAds();
  adsForScreen(AdScreen::Menu);  // a menu opening at once asks for the banner
  EXPECT_TRUE(host.network().requests().empty());
  host.stepSeconds(kStartedAfter);
  EXPECT_EQ(host.network().requestCount(AdFormat::Banner), 1u) << "the banner is still requested at start-up";
  EXPECT_TRUE(ads.bannerView && ads.bannerView->visible());
}

// ---------------------------------------------------------------- rewarded video

TEST(MyAdsManagerRewarded, WithNoneLoadedAShowShowsNothingRaisesNothingAndLoads) {
  AdsHost host(withRewardedLoads({false}));
  MyAdsManager& ads = host.started();
  std::vector<std::string> calls;
  RewardScreen& screen = host.screen("Screen", calls);
  ads.onRewardedVideoAdCompletedEvent.subscribe(&screen, &RewardScreen::OnRewardedVideoComplete);
  ASSERT_FALSE(ads.isAdmobRewardedAvailable);
  // The start-up load is already in the count, so the check below compares with this baseline and
  // not with a fixed number.
  const size_t loads = host.network().requestCount(AdFormat::Rewarded);

  ads.ShowRewardedVideos();
  EXPECT_FALSE(host.network().fullScreenShowing());
  EXPECT_FALSE(ads.isAdmobRewardedAvailable);
  // No frame passes between the show and this check, so the load has to be requested inside
  // ShowRewardedVideos itself.
  EXPECT_EQ(host.network().requestCount(AdFormat::Rewarded), loads + 1) << "a load is under way";
  EXPECT_TRUE(host.audible());
  // Three seconds are enough for the new load to fill, and also longer than the one-second payout
  // delay, so a reward raised by mistake would have reached `calls` by now.
  host.stepSeconds(3);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(ads.isAdmobRewardedAvailable) << "the new load filled";
}

TEST(MyAdsManagerRewarded, AnActionIsPaidInsteadOfTheEventOneSecondAfterTheReward) {
  AdsHost host;
  MyAdsManager& ads = host.started();
  std::vector<std::string> calls;
  RewardScreen& screen = host.screen("Screen", calls);
  ads.onRewardedVideoAdCompletedEvent.subscribe(&screen, &RewardScreen::OnRewardedVideoComplete);
  int actionCalls = 0;

  ads.ShowRewardedVideos([&] { ++actionCalls; });
  ASSERT_TRUE(host.inFront(AdFormat::Rewarded));
  host.watchToEnd();
  // 0.9 s and then 0.2 s more put the two checks at 0.9 s and 1.1 s after the reward, on either
  // side of the one-second delay.
  host.stepSeconds(0.9);
  EXPECT_EQ(actionCalls, 0) << "paid one second after the reward";
  host.stepSeconds(0.2);
  EXPECT_EQ(actionCalls, 1);
  EXPECT_TRUE(calls.empty()) << "the subscribers are not told";
  host.closeAd();
  host.stepSeconds(2.5);  // reloaded one second after the close
  ASSERT_TRUE(ads.isAdmobRewardedAvailable);

  // Shown without an action on purpose: the first video's action must have been spent, or it would
  // be paid again here and the event would stay silent.
  ads.ShowRewardedVideos();
  host.watchToEnd();
  host.stepSeconds(1.1);
  EXPECT_EQ(calls, std::vector<std::string>{"Screen"}) << "the next plain show raises the event again";
  EXPECT_EQ(actionCalls, 1);
}

TEST(MyAdsManagerRewarded, AnOfferNotShownIsDroppedWithItsNoticeAndTheNextVideoPaysItsOwn) {
  struct Case {
    const char* name;
    NetworkConfig config;
  };
  NetworkConfig noFill = withRewardedLoads({false});
  NetworkConfig failedShow;
  // Only the first show fails. The second video, shown later in the loop, must come to the front
  // and pay.
  failedShow.rewarded.shows = {false};
  const Case cases[] = {{"no video loaded", noFill}, {"the video failed to show", failedShow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsHost host(c.config);
    MyAdsManager& ads = host.started();
    std::vector<std::string> calls;
    RewardScreen& screen = host.screen("Screen", calls);
    ads.onRewardedVideoAdCompletedEvent.subscribe(&screen, &RewardScreen::OnRewardedVideoComplete);
    int firstPaid = 0, notices = 0, secondPaid = 0;

    // The first callback is the reward and the second the notice that no video came. Exactly one
    // of them should run for a press.
    ads.ShowRewardedVideos([&] { ++firstPaid; }, [&] { ++notices; });
    // With no video loaded the manager can tell at once, but a failed show is reported by the
    // network afterwards. One frame covers both cases.
    host.step();
    EXPECT_EQ(notices, 1) << "the press is told there is no video";
    host.stepSeconds(3);
    EXPECT_FALSE(host.network().fullScreenShowing());
    EXPECT_FALSE(ads.rewardedAction) << "nothing is left behind for the next video";
    ASSERT_TRUE(ads.isAdmobRewardedAvailable) << "a new video was loaded";

    // If the dropped offer's action had stayed in `rewardedAction`, this video could pay it. The
    // counters are separate so that the check shows which offer was paid.
    ads.ShowRewardedVideos([&] { ++secondPaid; });
    ASSERT_TRUE(host.inFront(AdFormat::Rewarded));
    host.watchToEnd();
    host.stepSeconds(1.1);
    EXPECT_EQ(firstPaid, 0);
    EXPECT_EQ(secondPaid, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(notices, 1);
  }
}

TEST(MyAdsManagerRewarded, EverySubscriberIsPaidInOrderWhateverAnotherDoes) {
  enum class First { Fine, Throws, Destroyed };
  struct Case {
    const char* name;
    First first;
    std::vector<std::string> paid;
  };
  // The throwing screen is still listed as paid because it records its name before it throws. What
  // matters in that row is that "Second" follows it.
  const Case cases[] = {
      {"both fine", First::Fine, {"First", "Second"}},
      {"the first throws", First::Throws, {"First", "Second"}},
      {"the first screen is gone", First::Destroyed, {"Second"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsHost host;
    MyAdsManager& ads = host.started();
    std::vector<std::string> calls;
    RewardScreen& first = host.screen("First", calls);
    RewardScreen& second = host.screen("Second", calls);
    ads.onRewardedVideoAdCompletedEvent.subscribe(&first, &RewardScreen::OnRewardedVideoComplete);
    ads.onRewardedVideoAdCompletedEvent.subscribe(&second, &RewardScreen::OnRewardedVideoComplete);
    first.throws = c.first == First::Throws;
    if (c.first == First::Destroyed) {
      // The object is destroyed without unsubscribing, and the frame after it lets the destruction
      // take effect before the video starts. The event then holds a subscriber that is gone and
      // has to pass over it.
      host.engine().destroy(first.gameObject());  // still subscribed
      host.step();
    }

    ads.ShowRewardedVideos();
    host.watchToEnd();
    host.stepSeconds(1.1);
    EXPECT_EQ(calls, c.paid);
    EXPECT_TRUE(host.silenced()) << "the video is still in front";
    host.closeAd();
    EXPECT_TRUE(host.audible()) << "its close brings the sound back";
    EXPECT_EQ(calls, c.paid) << "and pays nothing more";
  }
}

TEST(MyAdsManagerRewarded, AnActionThatThrowsStillGivesTheSoundBack) {
  AdsHost host;
  MyAdsManager& ads = host.started();
  // The exception is raised during the delayed payout, while the video is still in front. If it
  // escaped into stepSeconds the test would end there, so reaching closeAd already shows that the
  // manager contained it.
  ads.ShowRewardedVideos([] { throw std::runtime_error("the screen behind the action is gone"); });
  host.watchToEnd();
  host.stepSeconds(1.1);
  host.closeAd();
  EXPECT_TRUE(host.audible());
  EXPECT_FALSE(ads.rewardedAction) << "spent, not paid again by the next video";
}

TEST(MyAdsManagerRewarded, ARewardEarnedOverAStoppedGameStillArrives) {
  AdsHost host;
  MyAdsManager& ads = host.started();
  int actionCalls = 0;
  // With a time scale of 0, a wait measured in game time would not end. The payout, the clearing
  // of isShowingOtherAds and the reload therefore all have to count real time.
  host.engine().time().timeScale = 0;  // a pause or result panel under the video

  ads.ShowRewardedVideos([&] { ++actionCalls; });
  host.watchToEnd();
  host.stepSeconds(1.1);
  EXPECT_EQ(actionCalls, 1);
  host.closeAd();
  host.stepSeconds(2.5);
  EXPECT_FALSE(ads.isShowingOtherAds) << "the window after the ad closes on real time too";
  EXPECT_TRUE(ads.isAdmobRewardedAvailable) << "and the next video loads";
}

TEST(MyAdsManagerRewarded, ADoublePressShowsOneVideoAndPaysOnce) {
  AdsHost host;
  MyAdsManager& ads = host.started();
  int firstAction = 0, secondAction = 0;
  const size_t loads = host.network().requestCount(AdFormat::Rewarded);

  // Three presses with no frame between them, so the manager must refuse the later two from its
  // own state, before the network has reported that the first video is shown.
  ads.ShowRewardedVideos([&] { ++firstAction; });
  ads.ShowRewardedVideos([&] { ++secondAction; });
  ads.ShowRewardedVideos();
  host.step();
  EXPECT_EQ(host.times(AdFormat::Rewarded, "shown"), 1);
  // Checked before the close, because closing leads to a reload of its own that would hide one
  // started by the extra presses.
  EXPECT_EQ(host.network().requestCount(AdFormat::Rewarded), loads) << "the extra presses start nothing";
  host.watchToEnd();
  host.stepSeconds(1.1);
  host.closeAd();
  host.stepSeconds(2);
  EXPECT_EQ(firstAction, 1);
  // The second press is dropped whole: its action neither replaces the first one nor waits for a
  // later video.
  EXPECT_EQ(secondAction, 0);
}

// ---------------------------------------------------------------- silence around full-screen ads

TEST(MyAdsManagerAudio, TheGameIsSilentWhileAnAdIsInFrontAndHearsAgainOnEveryWayOut) {
  enum class Way { InterstitialClosed, InterstitialFailed, RewardedFailed, RewardedWatched, RewardedClosed };
  struct Case {
    const char* name;
    Way way;
  };
  const Case cases[] = {
      {"interstitial closed", Way::InterstitialClosed},
      {"interstitial failed to show", Way::InterstitialFailed},
      {"rewarded failed to show", Way::RewardedFailed},
      {"rewarded watched: paid, then closed", Way::RewardedWatched},
      {"rewarded watched and closed before the dispatch", Way::RewardedClosed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkConfig config;
    if (c.way == Way::InterstitialFailed) config.interstitial.shows = {false};
    if (c.way == Way::RewardedFailed) config.rewarded.shows = {false};
    AdsHost host(config);
    MyAdsManager& ads = host.started();
    ASSERT_TRUE(host.audible());

    const bool interstitial = c.way == Way::InterstitialClosed || c.way == Way::InterstitialFailed;
    if (interstitial) ads.ShowInterstitialAds();
    else ads.ShowRewardedVideos();
    // The flag is already up right after the request, even where the show is about to fail. Each
    // way out therefore has to clear it again, which the last check of the loop covers.
    EXPECT_TRUE(ads.isShowingOtherAds);

    switch (c.way) {
      case Way::InterstitialClosed:
        EXPECT_TRUE(host.silenced());
        // Waits just past the configured time before the interstitial can be closed, and checks
        // that the silence lasts that long.
        host.stepSeconds(host.network().config().interstitialCloseAfter + 0.1);
        EXPECT_TRUE(host.silenced());
        host.closeAd();
        break;
      case Way::InterstitialFailed:
      case Way::RewardedFailed:
        // The network reports the failure on a later frame, so one step is needed before the sound
        // can be back. No ad came to the front, so there is nothing to close.
        host.step();
        EXPECT_FALSE(host.network().fullScreenShowing());
        break;
      case Way::RewardedWatched:
        EXPECT_TRUE(host.silenced());
        host.watchToEnd();
        EXPECT_TRUE(host.silenced());
        host.stepSeconds(1.1);  // the reward is paid
        EXPECT_TRUE(host.silenced()) << "paid, but the video is still in front";
        host.closeAd();
        break;
      case Way::RewardedClosed:
        EXPECT_TRUE(host.silenced());
        // The reward is earned but its one-second delay has not run out when the video closes. The
        // sound must come back with the close and not wait for the payout.
        host.watchToEnd();
        host.closeAd();
        break;
    }
    EXPECT_TRUE(host.audible());
    host.stepSeconds(2.1);
    EXPECT_FALSE(ads.isShowingOtherAds) << "cleared two seconds after the close, the failure or the reward";
  }
}

// ---------------------------------------------------------------- interstitial

TEST(MyAdsManagerInterstitial, AFailedLoadIsNotShownAndTheShowRequestLoadsAgain) {
  NetworkConfig config;
  config.interstitial.loads = {false};
  AdsHost host(config);
  MyAdsManager& ads = host.started();
  ASSERT_FALSE(ads.isAdmobInterstitialAvailable);
  // Nine seconds in all after the scene opened, with the request count still at one.
  host.stepSeconds(5);
  EXPECT_EQ(host.network().requestCount(AdFormat::Interstitial), 1u) << "not retried by itself";

  // This request finds no ad, so it shows nothing and only starts a load. The player sees an
  // interstitial at the next request, once that load has filled.
  ads.ShowInterstitialAds();
  EXPECT_FALSE(host.network().fullScreenShowing());
  EXPECT_TRUE(host.audible());
  EXPECT_EQ(host.network().requestCount(AdFormat::Interstitial), 2u);
  host.stepSeconds(1.5);
  ASSERT_TRUE(ads.isAdmobInterstitialAvailable);
  ads.ShowInterstitialAds();
  EXPECT_TRUE(host.inFront(AdFormat::Interstitial));
}

TEST(MyAdsManagerInterstitial, AClosedInterstitialIsReplacedOneSecondLater) {
  AdsHost host;
  MyAdsManager& ads = host.started();
  ads.ShowInterstitialAds();
  host.stepSeconds(host.network().config().interstitialCloseAfter + 0.1);
  host.closeAd();
  EXPECT_FALSE(ads.isAdmobInterstitialAvailable);
  // The close is followed by 0.8 s and then 0.3 s, so the two request counts are taken about 0.8 s
  // and 1.1 s after it, around the one-second wait. The 1.2 s after that let the new load fill.
  host.stepSeconds(0.8);
  EXPECT_EQ(host.network().requestCount(AdFormat::Interstitial), 1u);
  host.stepSeconds(0.3);
  EXPECT_EQ(host.network().requestCount(AdFormat::Interstitial), 2u);
  host.stepSeconds(1.2);
  EXPECT_TRUE(ads.isAdmobInterstitialAvailable);
}

TEST(MyAdsManagerFullScreen, AnAdUsedUpByAFailedShowIsLoadedAgain) {
  for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
    SCOPED_TRACE(engine::adnet::formatName(format));
    NetworkConfig config;
    (format == AdFormat::Interstitial ? config.interstitial : config.rewarded).shows = {false};
    AdsHost host(config);
    MyAdsManager& ads = host.started();
    // Both full-screen formats go through the same steps, so `show` and `available` pick the
    // manager's method and flag for the format under test.
    auto show = [&] { format == AdFormat::Interstitial ? ads.ShowInterstitialAds() : ads.ShowRewardedVideos(); };
    auto available = [&] {
      return format == AdFormat::Interstitial ? ads.isAdmobInterstitialAvailable : ads.isAdmobRewardedAvailable;
    };
    const size_t loads = host.network().requestCount(format);

    show();
    host.step();
    ASSERT_EQ(host.times(format, "failed_to_show"), 1);
    EXPECT_FALSE(available()) << "the failure used the ad up";
    // Leaves time for the manager to ask again and for the load to fill. The scripted failure
    // covered one show only, so the next one must succeed.
    host.stepSeconds(2.5);
    EXPECT_EQ(host.network().requestCount(format), loads + 1);
    ASSERT_TRUE(available());
    show();
    EXPECT_TRUE(host.inFront(format)) << "the next offer is not lost too";
  }
}

// ---------------------------------------------------------------- banner

TEST(MyAdsManagerBanner, AFailedBannerIsRetriedOnceAndThenLeftAlone) {
  struct Case {
    const char* name;
    std::vector<bool> loads;
    bool loaded;
  };
  // In the first row the retry fills and in the second it fails as well. Both make exactly two
  // requests, the first and one retry.
  const Case cases[] = {{"fails, then loads", {false, true}, true}, {"fails twice", {false, false}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkConfig config;
    config.banner.loads = c.loads;
    AdsHost host(config);
    MyAdsManager& ads = host.started();
    host.stepSeconds(2);
    EXPECT_EQ(host.network().requestCount(AdFormat::Banner), 2u);
    EXPECT_EQ(ads.isAdmobBannerLoaded, c.loaded);

    // Hiding and showing again is what a player causes by moving between screens. It must not act
    // as a fresh chance for a banner that has already failed twice.
    ads.HideBanner();
    ads.ShowBanner();
    host.stepSeconds(2);
    EXPECT_EQ(host.network().requestCount(AdFormat::Banner), 2u) << "no third request";
    // The null check lets the failed row pass whether the manager keeps a hidden view or none at
    // all.
    EXPECT_EQ(ads.bannerView && ads.bannerView->visible(), c.loaded);
  }
}

TEST(MyAdsManagerBanner, MenusShowTheBannerAndPlayScreensHideIt) {
  AdsHost host;
  MyAdsManager& ads = host.open();
  host.step();
  // There is no banner to hide yet, so the manager has to remember the screen and apply it when
  // the banner loads.
  adsForScreen(AdScreen::Play);  // a level opened before the SDK was up
  host.stepSeconds(kStartedAfter);
  ASSERT_TRUE(ads.isAdmobBannerLoaded);
  EXPECT_FALSE(ads.bannerView->visible()) << "the banner loaded over a level stays hidden";
  adsForScreen(AdScreen::Menu);
  EXPECT_TRUE(ads.bannerView->visible());
  adsForScreen(AdScreen::Play);
  EXPECT_FALSE(ads.bannerView->visible());
  EXPECT_EQ(ads.screen(), AdScreen::Play);
}

// ---------------------------------------------------------------- app-open ad

// Moves the engine clock so that the app-open ad is `age` seconds old.
void ageAppOpenAd(AdsHost& host, MyAdsManager& ads, double age) {
  // Advances only by what is missing. For an ad 2 s old and an age of 14400 s it moves the clock
  // by 14398 s. No frames run, so the manager has no chance to react in between.
  host.clock().advance(age - (host.engine().utcNow() - ads.loadTime));
}

TEST(MyAdsManagerAppOpen, AnAdExpiresAtFourHours) {
  struct Case {
    const char* name;
    double age;
    bool shown;
  };
  // The ages are 14340 s and 14400 s. The second row fixes the edge: at exactly four hours the ad
  // already counts as expired.
  const Case cases[] = {{"3 h 59 min", 3 * kHour + 59 * 60, true}, {"exactly 4 h", 4 * kHour, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsHost host;
    MyAdsManager& ads = host.started();
    ASSERT_TRUE(ads.IsAdAvailable());
    const size_t loads = host.network().requestCount(AdFormat::AppOpen);
    ageAppOpenAd(host, ads, c.age);
    EXPECT_EQ(ads.IsAdAvailable(), c.shown);

    ads.ShowAdmobAppOpenAd();
    host.step();
    EXPECT_EQ(host.inFront(AdFormat::AppOpen), c.shown);
    if (c.shown) continue;
    // The expected count covers the refused show and this call together, so the two of them may
    // request only one replacement.
    ads.LoadAdmobAppOpenAd();
    EXPECT_EQ(host.network().requestCount(AdFormat::AppOpen), loads + 1) << "an expired ad is replaced";
    host.stepSeconds(1.5);
    EXPECT_TRUE(ads.IsAdAvailable());
  }
}

TEST(MyAdsManagerAppOpen, AFreshAdIsNotLoadedAgain) {
  AdsHost host;
  MyAdsManager& ads = host.started();
  ads.LoadAdmobAppOpenAd();
  // The single request is the one from start-up; asking again while that ad is fresh adds none.
  EXPECT_EQ(host.network().requestCount(AdFormat::AppOpen), 1u);
}

TEST(MyAdsManagerAppOpen, ASecondShowWhileOneIsInFrontIsIgnored) {
  AdsHost host;
  MyAdsManager& ads = host.started();
  ads.ShowAppOpenAd();
  ads.ShowAppOpenAd();  // before the SDK said it is presented
  host.step();
  EXPECT_TRUE(ads.isShowingAppOpenAd);
  ads.ShowAdmobAppOpenAd();
  // A rewarded video and an interstitial are both loaded at this point, so only the app-open ad in
  // front can be the reason they do not appear.
  ads.ShowRewardedVideos();
  ads.ShowInterstitialAds();
  host.step();
  for (AdFormat format : {AdFormat::AppOpen, AdFormat::Rewarded, AdFormat::Interstitial}) {
    SCOPED_TRACE(engine::adnet::formatName(format));
    EXPECT_EQ(host.times(format, "shown"), format == AdFormat::AppOpen ? 1 : 0);
    EXPECT_EQ(host.times(format, "failed_to_show"), 0) << "not even tried";
  }
  EXPECT_TRUE(ads.appOpenAd) << "the ad in front is kept";
  EXPECT_TRUE(ads.isAdmobRewardedAvailable && ads.isAdmobInterstitialAvailable) << "and the others wait";
}

TEST(MyAdsManagerAppOpen, EachOutcomeIsLoggedAndTheAdReplaced) {
  struct Case {
    const char* name;
    bool showFails;
    // Compared as whole lines, each expected exactly once, so the wording here must match the
    // manager's log to the character.
    std::vector<std::string> lines;
    std::string prefix;  // a line with the network's reason
  };
  const Case cases[] = {
      {"shown and closed",
       false,
       {"Displayed app open ad", "Recorded ad impression", "Received paid event. (currency: USD, value: 1500",
        "Closed app open ad"},
       ""},
      {"failed to present", true, {}, "Failed to present the ad (reason: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkConfig config;
    if (c.showFails) config.appOpen.shows = {false};
    AdsHost host(config);
    MyAdsManager& ads = host.started();
    engine::GameObject& panel = host.object("name:AdPanel");
    // Created after start-up, so the lines counted below come from this one show and not from the
    // loads before it.
    AllLogLines log;

    ads.ShowAppOpenAd();
    host.step();
    EXPECT_FALSE(panel.activeSelf()) << "the cover panel is hidden";
    if (!c.showFails) {
      host.stepSeconds(1);
      host.closeAd();
    }
    for (const std::string& line : c.lines) {
      EXPECT_EQ(log.count(line), 1) << line;
    }
    if (!c.prefix.empty()) {
      EXPECT_TRUE(log.containsPrefix(c.prefix));
    }
    EXPECT_FALSE(ads.isShowingAppOpenAd);
    EXPECT_FALSE(ads.fullScreenAdInFront());
    // One request from start-up and one after this ad, whether it was closed or failed to present.
    EXPECT_EQ(host.network().requestCount(AdFormat::AppOpen), 2u) << "a new one is loaded";
    host.stepSeconds(1.5);
    EXPECT_TRUE(ads.IsAdAvailable());
  }
}

TEST(MyAdsManagerAppOpen, AFailedLoadIsLoggedAndChangesNothing) {
  NetworkConfig config;
  config.appOpen.loads = {false};
  // Declared before the host so that it is already listening when the start-up load fails.
  AllLogLines log;
  AdsHost host(config);
  MyAdsManager& ads = host.started();
  EXPECT_TRUE(log.containsPrefix("Failed to load the ad. (reason: "));
  EXPECT_FALSE(ads.appOpenAd);
  EXPECT_FALSE(ads.IsAdAvailable());
}

// The player leaves the game window and comes back `away` seconds later.
void leaveAndReturn(AdsHost& host, double away) {
  auto& focus = host.engine().service<engine::AppFocus>();
  // The order matters: a frame runs after the focus is lost, so the manager can note the time of
  // leaving before the clock jumps by `away`. The last frame lets it react to the return.
  focus.set(false);
  host.step();
  host.clock().advance(away);
  host.step();
  focus.set(true);
  host.step();
}

TEST(MyAdsManagerAppOpen, ShownOnReturnAfterFourMinutesAwayOverAMenuOnly) {
  enum class Before { Nothing, AdInFront, AdClosedEarly };
  struct Case {
    const char* name;
    double away;
    AdScreen screen;
    Before before;
    bool shown;
  };
  // 239 s and 240 s lie on either side of the four-minute limit. The other rows stay away for 600
  // s, well past it, so their result depends only on the screen or on the ad shown before.
  const Case cases[] = {
      {"3:59 away", 239, AdScreen::Menu, Before::Nothing, false},
      {"4:00 away, from the first start", 240, AdScreen::Menu, Before::Nothing, true},
      {"over a level", 600, AdScreen::Play, Before::Nothing, false},
      {"an interstitial still in front", 600, AdScreen::Menu, Before::AdInFront, false},
      {"after a video closed early", 600, AdScreen::Menu, Before::AdClosedEarly, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsHost host;
    MyAdsManager& ads = host.started();
    // Makes sure an ad is ready, so a row that expects none cannot pass merely because nothing was
    // loaded. Even 600 s away is far below the four-hour expiry.
    ASSERT_TRUE(ads.IsAdAvailable());
    adsForScreen(c.screen);
    if (c.before == Before::AdInFront) ads.ShowInterstitialAds();
    if (c.before == Before::AdClosedEarly) {
      ads.ShowRewardedVideos();
      // Closed after one second, before the video has paid. The manager must not go on believing
      // that an ad is in front, or the app-open ad would be held back on return.
      host.stepSeconds(1);
      host.closeAd();
    }

    leaveAndReturn(host, c.away);
    EXPECT_EQ(host.inFront(AdFormat::AppOpen), c.shown);
    if (c.shown) {
      EXPECT_TRUE(host.silenced()) << "the game is silent under the card too";
      EXPECT_TRUE(host.engine().time().held) << "and its game time stands still";
    }
  }
}

// ---------------------------------------------------------------- one manager

TEST(MyAdsManagerInstance, TheFirstManagerSurvivesAndALaterCopyRemovesItself) {
  AdsHost host;
  EXPECT_EQ(MyAdsManager::Instance(), nullptr) << "each process starts without one";
  MyAdsManager& first = host.open();
  // No frame has run yet, so the manager must register itself while the scene loads and not when
  // it starts.
  EXPECT_EQ(MyAdsManager::Instance(), &first);
  host.stepSeconds(kStartedAfter);
  EXPECT_EQ(first.gameObject().scene(), &host.engine().persistentScene());
  EXPECT_TRUE(host.object("AdPanel").activeInHierarchy()) << "the roots after the manager's woke too";

  ASSERT_TRUE(host.load("AdsLater"));
  host.step();
  EXPECT_EQ(MyAdsManager::Instance(), &first);
  EXPECT_EQ(host.engine().findByName("LaterAdsManager"), nullptr) << "the copy is gone";
  EXPECT_NE(host.engine().findByName("Later"), nullptr) << "the rest of the later scene is there";
  EXPECT_TRUE(host.engine().findByName("Later")->activeInHierarchy());
  EXPECT_TRUE(first.isAdmobInitialized) << "the first manager's state is kept";
  // Waits through a full start-up again. If the copy had survived, its own two-second wait would
  // have ended by now and it would have shown up as a second initialize call.
  host.stepSeconds(kStartedAfter);
  EXPECT_EQ(host.network().initializeCalls(), 1);
  for (const auto& request : host.network().requests())
    EXPECT_EQ(request.adUnitId.rfind("pub-9999", 0), std::string::npos) << "the copy requested nothing";

  host.engine().destroy(first.gameObject());
  host.step();
  EXPECT_EQ(MyAdsManager::Instance(), nullptr);
}

// A component ahead of the manager on its object: it asks before the
// manager woke and registered itself.
class AsksInAwake : public engine::Component {
  ENGINE_COMPONENT(AsksInAwake)
 public:
  MyAdsManager* found = nullptr;
  // Runs before the manager's own awake because this component was added to the object first, so
  // Instance() has to search for a manager and cannot rely on its registration.
  void awake() override { found = MyAdsManager::Instance(); }
};

TEST(MyAdsManagerInstance, AManagerNotYetRegisteredIsFoundAndKept) {
  AdsHost host;
  engine::GameObject& holder = host.engine().createObject("Holder");
  // Kept inactive while the components are added, so that none wakes too early. setActive(true)
  // below then wakes them together, in the order they were added.
  holder.setActive(false);
  engine::GameObject& object = holder.createChild("Ads");
  auto& asks = object.addComponent<AsksInAwake>();
  auto& made = object.addComponent<MyAdsManager>();
  EXPECT_EQ(MyAdsManager::Instance(), nullptr) << "an inactive manager is not found";
  holder.setActive(true);
  EXPECT_EQ(asks.found, &made);
  EXPECT_EQ(MyAdsManager::Instance(), &made);
  host.step();
  ASSERT_TRUE(host.load("AdsEmpty"));
  host.step();
  EXPECT_EQ(MyAdsManager::Instance(), &made) << "kept across the scene load";
  // The manager sits on a child of "Holder" here and not on a root object, and must still end up
  // in the persistent scene.
  EXPECT_EQ(made.gameObject().scene(), &host.engine().persistentScene());
}

// A screen that unsubscribes as it goes, like the game's reward screens.
class AsksWhenDisabled : public engine::Component {
  ENGINE_COMPONENT(AsksWhenDisabled)
 public:
  int* asked = nullptr;
  void onDisable() override {
    // The result is dropped because the call itself is under test: asking while a scene is being
    // unloaded must neither fail nor bring a manager into being.
    MyAdsManager::Instance();
    ++*asked;
  }
};

TEST(MyAdsManagerInstance, AScreenLeavingAsksSafelyWithOrWithoutAManager) {
  for (bool withManager : {false, true}) {
    SCOPED_TRACE(withManager ? "a manager" : "no manager");
    AdsHost host;
    if (withManager) host.started();
    int asked = 0;
    host.engine().createObject("Leaving").addComponent<AsksWhenDisabled>().asked = &asked;
    // Gives the new object a frame before its scene is unloaded, so that its onDisable comes from
    // the unload.
    host.step();
    ASSERT_TRUE(host.load("AdsEmpty"));  // the screen's scene unloads
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(MyAdsManager::Instance() != nullptr, withManager);
  }
}

// ---------------------------------------------------------------- native-ad panel

TEST(NativeAdHandler, APanelOpenedByAButtonStartsHiddenAndHides) {
  for (bool onButton : {false, true}) {
    SCOPED_TRACE(onButton ? "opened by a button" : "always shown");
    AdsHost host;
    engine::GameObject& holder = host.engine().createObject("Native");
    // The handler reads its fields when it wakes, so the holder stays inactive until the panel and
    // `onButton` are set.
    holder.setActive(false);
    engine::GameObject& panel = holder.createChild("Panel");
    auto& handler = holder.addComponent<NativeAdHandler>();
    handler.adNativePanel = panel;
    handler.onButton = onButton;
    holder.setActive(true);
    EXPECT_EQ(panel.activeSelf(), !onButton);
    // The panel is opened by hand first, so both cases continue from the same visible state:
    // showing must keep it open, and hiding must close it whatever `onButton` says.
    panel.setActive(true);
    handler.ShowNativeAd();
    EXPECT_TRUE(panel.activeSelf());
    handler.HideNativeAd();
    EXPECT_FALSE(panel.activeSelf());
  }
}

}  // namespace
