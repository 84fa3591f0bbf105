// The ad SDK and its simulated network: when results arrive and on which
// thread, what fills, what shows, what the overlay does with the pointer,
// the banner, the --ads file, and the creatives file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/adnet/ad_network.h"
#include "engine/adnet/mobile_ads.h"
#include "engine/core/screen_space.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "engine/gfx/ui/ui_rect.h"
#include "engine/platform/random.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace engine::adnet {
namespace {

using testing_support::TestHost;

const std::string kInterstitial = sample::kInterstitialId;
const std::string kRewarded = sample::kRewardedId;
const std::string kBanner = sample::kBannerId;
const std::string kAppOpen = sample::kAppOpenId;

AdRequest plainRequest() { return AdRequest::Builder().build(); }
// The keyword makes this a test request: a banner loaded with it is tagged "Test ad", where one
// loaded with plainRequest says "Ad".
AdRequest testRequest() { return AdRequest::Builder().addKeyword(sample::kKeyword).build(); }

// Throws when the parser refuses the text, so a mistake in a test's own configuration ends that
// test with the reason instead of letting it run on other settings.
NetworkConfig configFrom(const char* json) {
  std::string error;
  auto c = parseNetworkConfig(nlohmann::json::parse(json), error);
  if (!c) throw std::runtime_error(error);
  return *c;
}

// What one ad object heard: each event with the frame it came in and
// whether it came on the main thread.
struct Heard {
  std::string what;
  int64_t frame;
  bool mainThread;
  std::string detail;
};

// Gives each test its own engine, stepped by hand, and a list of what its ads raised. The usual
// path is configure, make an ad, listen, loadNow, show, then step and read `heard`. Events are
// raised while frames are stepped, not inside loadAd or show, so a check on them needs a step
// first.
class AdsTest : public ::testing::Test {
 protected:
  Engine& engine() { return host->engine(); }
  AdNetwork& network() { return engine().service<AdNetwork>(); }
  void configure(const char* json) { network().configure(configFrom(json)); }
  // A new engine (the old host goes first: it puts the content folder back).
  void fresh(const std::filesystem::path& content = {}) {
    // Tests that call this in a loop make their ads after it, inside the same pass, so those ads
    // are gone before the next call replaces the engine they belong to.
    host.reset();
    host = std::make_unique<TestHost>(content);
    heard.clear();
  }

  void record(std::string what, std::string detail = {}) {
    // The thread is compared here, inside the callback, because the id must be that of the thread
    // raising the event, not of the test that reads the list later.
    heard.push_back({std::move(what), engine().frame(), std::this_thread::get_id() == mainThread, std::move(detail)});
  }
  // Listens to every event of an ad.
  void listen(InterstitialAd& ad) {
    ad.onAdLoaded.add([this] { record("loaded"); });
    ad.onAdFailedToLoad.add([this](const AdError& e) { record("failed_to_load", e.getMessage()); });
    ad.onAdOpening.add([this] { record("opening"); });
    ad.onAdFailedToShow.add([this](const AdError& e) { record("failed_to_show", e.getMessage()); });
    ad.onAdClosed.add([this] { record("closed"); });
  }
  void listen(RewardedAd& ad) {
    ad.onAdLoaded.add([this] { record("loaded"); });
    ad.onAdFailedToLoad.add([this](const AdError& e) { record("failed_to_load", e.getMessage()); });
    ad.onAdOpening.add([this] { record("opening"); });
    ad.onAdFailedToShow.add([this](const AdError& e) { record("failed_to_show", e.getMessage()); });
    ad.onAdClosed.add([this] { record("closed"); });
    // std::to_string writes a floating-point amount with six decimals, so a reward of 25 coins is
    // noted as "coins 25.000000".
    ad.onUserEarnedReward.add([this](const Reward& r) { record("reward", r.type + " " + std::to_string(r.amount)); });
  }
  std::vector<std::string> whats() const {
    std::vector<std::string> out;
    for (const Heard& h : heard) out.push_back(h.what);
    return out;
  }
  int count(const std::string& what) const {
    int n = 0;
    for (const Heard& h : heard) n += h.what == what;
    return n;
  }
  // Returns the first event of that name, or null. The pointer goes into the list, so it holds
  // only until the next event is recorded or the list is cleared.
  const Heard* find(const std::string& what) const {
    for (const Heard& h : heard)
      if (h.what == what) return &h;
    return nullptr;
  }

  // Loads an ad and steps until the network answered.
  template <class Ad>
  void loadNow(Ad& ad, const AdRequest& request = plainRequest()) {
    // Waits for the list to grow, not for "loaded", so a failed load ends the wait as well. The ad
    // must be listened to first: otherwise nothing is recorded and the wait gives up after 600
    // frames, ten seconds at 60 a second.
    const size_t before = heard.size();
    ad.loadAd(request);
    ASSERT_TRUE(host->stepUntil([&] { return heard.size() > before; }, 600)) << "no load result";
  }

  GameObject* named(const char* name) { return engine().findByName(name); }
  // Press and release fall in separate frames, so the engine sees the pointer down in one and up
  // in the next. A click therefore moves the engine on by two frames, which the timed tests have
  // to count.
  void clickAt(Vec2 world) {
    host->pointer().press(worldToReference(world));
    host->step();
    host->pointer().release(worldToReference(world));
    host->step();
  }
  void clickObject(const char* name) {
    GameObject* o = named(name);
    // The assertion leaves this helper only, before the null object would be used; the calling
    // test runs on, marked as failed.
    ASSERT_NE(o, nullptr) << name;
    clickAt(o->getComponent<UiRect>()->worldCentre());
  }

  std::unique_ptr<TestHost> host = std::make_unique<TestHost>();
  // The fixture is built on the thread that runs the test and steps the engine, so this is the
  // main thread's id.
  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<Heard> heard;
};

// ---------------------------------------------------------------- ids and config

TEST(AdIds, TheFormsOfApplicationAndUnitIds) {
  // Each id is put to both checks, with its own expected answer for each: an application id must
  // not pass as a unit id, nor a unit id as an application id.
  struct Case { const char* id; bool app; bool unit; };
  const Case cases[] = {
      {sample::kAppId, true, false},
      {sample::kBannerId, false, true},
      {sample::kRewardedId, false, true},
      {"pub-1234567890123456/0000000001", false, true},
      {"pub-123456789012345/0000000001", false, false},    // 15 publisher digits
      {"pub-12345678901234567/000000001", false, false},   // 17 and 9
      {"pub-1234567890123456/00000000012", false, false},  // 11 unit digits
      {"pub-1234567890123456|0000000001", false, false},
      {"pab-1234567890123456/0000000001", false, false},
      {"pub-12345678901234x6/0000000001", false, false},
      {"pub-1234567890123456/000000000a", false, false},
      {"", false, false},
      {"pub-", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isAppId(c.id), c.app) << c.id;
    EXPECT_EQ(isAdUnitId(c.id), c.unit) << c.id;
  }
  // Full width means 1920 by 90 here. The bottom banner test counts on these numbers: its strip
  // runs from -960 to 960 and from -540 to -450.
  EXPECT_EQ(AdSize::currentOrientationAnchoredAdaptive(AdSize::kFullWidth).width, 1920);
  EXPECT_EQ(AdSize::currentOrientationAnchoredAdaptive(AdSize::kFullWidth).height, 90);
}

TEST(AdConfig, BadMembersAreRefusedNamingTheMember) {
  // `member` is what the error has to begin with: the dotted path of the refused member, with an
  // index for a list element, so that a long ads file can be mended from the message alone.
  struct Case { const char* json; const char* member; };
  const Case cases[] = {
      {R"([1])", "the ads file"},
      {R"({"loadLatncy": 1})", "loadLatncy"},
      {R"({"loadLatency": "1"})", "loadLatency"},
      {R"({"loadLatency": -0.1})", "loadLatency"},
      {R"({"initLatency": 3601})", "initLatency"},
      {R"({"rewardedSeconds": 1e300})", "rewardedSeconds"},
      {R"({"interstitialCloseAfter": null})", "interstitialCloseAfter"},
      {R"({"rewarded": {"fillRate": 1.5}})", "rewarded.fillRate"},
      {R"({"banner": {"fillRate": -0.01}})", "banner.fillRate"},
      {R"({"interstitial": {"showFailureRate": 2}})", "interstitial.showFailureRate"},
      {R"({"app_open": {"loads": [true, 1]}})", "app_open.loads[1]"},
      {R"({"app_open": {"shows": true}})", "app_open.shows"},
      {R"({"rewarded": {"latency": -1}})", "rewarded.latency"},
      {R"({"rewarded": {"colour": "red"}})", "rewarded.colour"},
      {R"({"rewarded": []})", "rewarded"},
      {R"({"reward": {"type": 5}})", "reward.type"},
      {R"({"reward": {"amount": -1}})", "reward.amount"},
      {R"({"reward": {"kind": "coins"}})", "reward.kind"},
      {R"({"paid": {"value": 1.5}})", "paid.value"},
      {R"({"paid": {"value": -3}})", "paid.value"},
      {R"({"paid": {"currencyCode": ["USD"]}})", "paid.currencyCode"},
      {R"({"appOpen": {}})", "appOpen"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parseNetworkConfig(nlohmann::json::parse(c.json), error)) << c.json;
    // rfind with position 0 looks only at the very start, so this means "begins with". A message
    // that names the member further on does not pass.
    EXPECT_EQ(error.rfind(c.member, 0), 0u) << c.json << " -> " << error;
  }
  // Non-finite numbers do not come out of JSON text; a document built in code may hold them.
  std::string error;
  nlohmann::json inf = {{"loadLatency", std::numeric_limits<double>::infinity()}};
  // Infinity has to be refused by the range check itself, as it is a number by type. NaN below
  // needs its own care: comparisons with it are false, so a check written as "less than 0 or more
  // than 1" would let it through.
  EXPECT_FALSE(parseNetworkConfig(inf, error));
  nlohmann::json nan = {{"rewarded", {{"fillRate", std::numeric_limits<double>::quiet_NaN()}}}};
  EXPECT_FALSE(parseNetworkConfig(nan, error));
  EXPECT_EQ(error.rfind("rewarded.fillRate", 0), 0u) << error;

  // Values on the edge of their range are taken: 3600 seconds passes where 3601 was refused above,
  // and rates of 0 and 1 both pass. Members left out keep their defaults.
  const NetworkConfig c = configFrom(R"({"initLatency": 0, "loadLatency": 3600, "rewardedSeconds": 2,
      "interstitialCloseAfter": 1, "reward": {"type": "gems", "amount": 3}, "paid": {"currencyCode": "EUR", "value": 7},
      "banner": {"fillRate": 0}, "app_open": {"loads": [false, true], "shows": [false], "latency": 0.25,
      "showFailureRate": 1}})");
  EXPECT_EQ(c.loadLatency, 3600);
  EXPECT_EQ(c.reward.type, "gems");
  EXPECT_EQ(c.paid.value, 7);
  EXPECT_EQ(c.banner.fillRate, 0);
  EXPECT_EQ(c.appOpen.loads, (std::vector<bool>{false, true}));
  // A format's latency is optional. app_open gave 0.25 and holds it; rewarded gave none and stays
  // empty, which is different from a latency of 0.
  EXPECT_EQ(*c.appOpen.latency, 0.25);
  EXPECT_FALSE(c.rewarded.latency);
}

// ---------------------------------------------------------------- loading

TEST_F(AdsTest, ALoadResultArrivesOnTheWorkerInTheFrameItsDueTimePasses) {
  // The last row gives interstitials a latency of their own, 0.25, which has to win over the
  // general 2 seconds.
  struct Case { const char* config; double latency; };
  const Case cases[] = {
      {R"({"loadLatency": 1})", 1.0},
      {R"({"loadLatency": 0.5})", 0.5},
      {R"({"loadLatency": 0})", 0.0},
      {R"({"loadLatency": 2, "interstitial": {"latency": 0.25}})", 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    fresh();
    configure(c.config);
    host->step(3);
    InterstitialAd ad(kInterstitial);
    listen(ad);
    // Frames are counted from the one the request is made in, so the frames stepped before it do
    // not matter.
    const int64_t askedIn = engine().frame();
    ad.loadAd(plainRequest());
    EXPECT_TRUE(heard.empty()) << "nothing comes inside loadAd";
    ASSERT_TRUE(host->stepUntil([&] { return !heard.empty(); }, 400));
    const Heard& h = heard.front();
    EXPECT_EQ(h.what, "loaded");
    EXPECT_FALSE(h.mainThread) << "load results come on the SDK's thread";
    // The first frame that begins at or after the due time (60 frames a
    // second), and never the frame of the request itself.
    const int64_t expected = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(c.latency * 60 - 1e-6)));
    // 1 second gives 60 frames, 0.5 gives 30, 0.25 gives 15, and 0 is raised to 1 by the max.
    // Taking off 1e-6 before rounding up keeps a product a hair above a whole number from costing
    // one frame more.
    EXPECT_EQ(h.frame - askedIn, expected);
    EXPECT_TRUE(ad.isLoaded());
  }
}

// Two calls made before the first completes must each get their own callback, both on the SDK's
// thread.
TEST_F(AdsTest, InitializeCompletesOnTheWorkerOncePerCall) {
  configure(R"({"initLatency": 0.5})");
  std::vector<bool> onMain;
  MobileAds::initialize([&](const InitializationStatus& s) {
    EXPECT_TRUE(s.ready);
    onMain.push_back(std::this_thread::get_id() == mainThread);
  });
  MobileAds::initialize([&](const InitializationStatus&) { onMain.push_back(std::this_thread::get_id() == mainThread); });
  EXPECT_FALSE(MobileAds::initialized());
  // The latency is 0.5 seconds: at 0.4 neither callback may have come, at 0.6 both must have.
  // initialized() turns true with the completion, not with the call.
  host->stepSeconds(0.4);
  EXPECT_TRUE(onMain.empty());
  host->stepSeconds(0.2);
  EXPECT_EQ(onMain, (std::vector<bool>{false, false}));
  EXPECT_TRUE(MobileAds::initialized());
  EXPECT_EQ(network().initializeCalls(), 2);
}

TEST_F(AdsTest, RunOnMainLoopRunsInALaterFrameFromAnyThread) {
  std::vector<bool> ranOnMain;
  std::thread other([&] { MobileAds::runOnMainLoop([&] { ranOnMain.push_back(std::this_thread::get_id() == mainThread); }); });
  // Joined before the second call, so both callbacks are queued when the frame is stepped. The
  // list needs no lock: the other thread only hands over the callback, which then runs on the main
  // loop.
  other.join();
  MobileAds::runOnMainLoop([&] { ranOnMain.push_back(std::this_thread::get_id() == mainThread); });
  // Even the call made on the main thread must wait for a frame; nothing runs inside
  // runOnMainLoop.
  EXPECT_TRUE(ranOnMain.empty());
  host->step();
  EXPECT_EQ(ranOnMain, (std::vector<bool>{true, true}));
}

TEST_F(AdsTest, ScriptedOutcomesComeFirstThenTheFillRate) {
  // In the first row the three scripted outcomes are used in order, then the fill rate of 1 fills
  // the last two loads. In the second, one scripted fill is followed by a fill rate of 0, so the
  // rest fail.
  struct Case { const char* config; std::vector<std::string> results; };
  const Case cases[] = {
      {R"({"loadLatency": 0, "rewarded": {"loads": [false, true, false], "fillRate": 1}})",
       {"No fill", "loaded", "No fill", "loaded", "loaded"}},
      {R"({"loadLatency": 0, "rewarded": {"loads": [true], "fillRate": 0}})", {"loaded", "No fill", "No fill"}},
      // Another format's script is not used up by this one.
      {R"({"loadLatency": 0, "interstitial": {"loads": [false]}})", {"loaded", "loaded"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    heard.clear();
    // The engine is the same for all rows; a new configuration brings its own script, which starts
    // from its first outcome.
    configure(c.config);
    RewardedAd ad(kRewarded);
    listen(ad);
    std::vector<std::string> results;
    for (size_t i = 0; i < c.results.size(); ++i) {
      loadNow(ad);
      // A failure is noted by its message, so the test checks the reason "No fill" and not merely
      // that the load failed.
      results.push_back(heard.back().what == "loaded" ? "loaded" : heard.back().detail);
    }
    EXPECT_EQ(results, c.results);
  }
}

TEST_F(AdsTest, AFillRateIsTheSameSequenceForTheSameSeed) {
  auto run = [&] {
    fresh();
    // Seeded after the new engine is up, so both runs draw from the same point whatever its start
    // may have drawn.
    seedRandom(42);
    configure(R"({"loadLatency": 0, "rewarded": {"fillRate": 0.5}})");
    heard.clear();
    RewardedAd ad(kRewarded);
    listen(ad);
    std::string fills;
    for (int i = 0; i < 24; ++i) {
      loadNow(ad);
      fills += heard.back().what == "loaded" ? 'F' : '-';
    }
    return fills;
  };
  const std::string first = run();
  EXPECT_EQ(run(), first);
  // Two runs of nothing but fills would also be equal. A fill and a miss must both occur, which
  // shows that the rate of 0.5 really draws.
  EXPECT_NE(first.find('F'), std::string::npos) << first;
  EXPECT_NE(first.find('-'), std::string::npos) << first;
}

TEST_F(AdsTest, AMalformedUnitIdFailsToLoadWithoutUsingTheScript) {
  configure(R"({"loadLatency": 0.1, "interstitial": {"loads": [true]}})");
  // The id has the right digits but a "~" where a unit id has its slash.
  InterstitialAd bad("pub-4000000000000000~2000000002");
  listen(bad);
  loadNow(bad);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].what, "failed_to_load");
  EXPECT_EQ(heard[0].detail, "Invalid ad unit id");
  // The refusal travels the same way as any load result: on the SDK's thread and after the
  // latency, not from inside loadAd.
  EXPECT_FALSE(heard[0].mainThread);
  EXPECT_FALSE(bad.isLoaded());
  InterstitialAd good(kInterstitial);
  listen(good);
  loadNow(good);
  EXPECT_EQ(heard.back().what, "loaded");
  // A request with a malformed id is still recorded and counted, so the list holds both, the
  // malformed one first.
  ASSERT_EQ(network().requests().size(), 2u);
  EXPECT_EQ(network().requests()[0].adUnitId, bad.adUnitId());
  EXPECT_EQ(network().requestCount(AdFormat::Interstitial), 2u);
}

// Covers two ways for an ad to go while its load is pending: destroy() on an object that stays,
// and the end of the object itself. Neither may call a listener afterwards.
TEST_F(AdsTest, ADestroyedAdDeliversNothing) {
  configure(R"({"loadLatency": 0.5})");
  InterstitialAd destroyed(kInterstitial);
  listen(destroyed);
  destroyed.loadAd(plainRequest());
  destroyed.destroy();
  auto gone = std::make_unique<RewardedAd>(kRewarded);
  listen(*gone);
  gone->loadAd(plainRequest());
  gone.reset();  // the object itself goes while its load is pending
  std::optional<AdError> appOpenError;
  int appOpenCalls = 0;
  // This load is left alone and has to answer. It shows that the network did deliver in the time
  // stepped, so the silence of the other two means something.
  AppOpenAd::load(kAppOpen, ScreenOrientation::Landscape, plainRequest(),
                  [&](std::shared_ptr<AppOpenAd> ad, const AdError* error) {
                    ++appOpenCalls;
                    EXPECT_TRUE(ad);
                    EXPECT_EQ(error, nullptr);
                  });
  // Twice the latency of 0.5 seconds, so a result that was merely late would have shown up by now.
  host->stepSeconds(1);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(destroyed.isLoaded());
  destroyed.loadAd(plainRequest());
  host->stepSeconds(1);
  EXPECT_TRUE(heard.empty()) << "a destroyed ad loads no more";
  EXPECT_EQ(appOpenCalls, 1) << "the app-open load calls back once";
}

// Ends an ad's object while its video is on screen. The overlay must go with it, and neither a
// reward nor a close may be raised for a video nobody can finish.
TEST_F(AdsTest, AnAdDestroyedInFrontGoesWithoutAWord) {
  configure(R"({"loadLatency": 0, "rewardedSeconds": 1})");
  auto ad = std::make_unique<RewardedAd>(kRewarded);
  listen(*ad);
  loadNow(*ad);
  ad->show();
  host->step();
  ASSERT_TRUE(network().fullScreenShowing());
  ad.reset();
  host->step(2);
  EXPECT_FALSE(network().fullScreenShowing());
  EXPECT_EQ(named("AdFullScreen"), nullptr);
  // The video lasts 1 second. Stepping 2 more goes past its end, where a countdown still running
  // would have paid the reward.
  host->stepSeconds(2);
  EXPECT_EQ(whats(), (std::vector<std::string>{"loaded", "opening"})) << "no reward, no close";
}

// ---------------------------------------------------------------- showing

TEST_F(AdsTest, ShowFailsWithTheReasonOnTheMainLoop) {
  // `load`, `otherInFront` and `destroy` say which steps come before show; `message` is the reason
  // the ad must give.
  struct Case {
    const char* why;
    const char* config;
    bool load;
    bool otherInFront;
    bool destroy;
    const char* message;
  };
  const Case cases[] = {
      {"not loaded", R"({"loadLatency": 0})", false, false, false, "The ad is not ready"},
      {"destroyed", R"({"loadLatency": 0})", true, false, true, "The ad is not ready"},
      {"another ad in front", R"({"loadLatency": 0})", true, true, false, "An ad is already showing"},
      {"scripted failure", R"({"loadLatency": 0, "interstitial": {"shows": [false]}})", true, false, false,
       "The ad failed to show"},
      {"certain failure", R"({"loadLatency": 0, "interstitial": {"showFailureRate": 1}})", true, false, false,
       "The ad failed to show"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fresh();
    configure(c.config);
    // Not listened to, so `heard` holds the interstitial's events alone. That is also why its load
    // is awaited through isLoaded and not loadNow, which waits for a recorded event.
    RewardedAd other(kRewarded);
    if (c.otherInFront) {
      other.loadAd(plainRequest());
      ASSERT_TRUE(host->stepUntil([&] { return other.isLoaded(); }));
      other.show();
      host->step();
      ASSERT_EQ(network().fullScreenFormat(), AdFormat::Rewarded);
    }
    heard.clear();
    InterstitialAd ad(kInterstitial);
    listen(ad);
    if (c.load) loadNow(ad);
    if (c.destroy) ad.destroy();
    // Drops the load result, so the count of 1 below is about show alone.
    heard.clear();
    ad.show();
    EXPECT_TRUE(heard.empty()) << "nothing is raised inside show";
    host->step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].what, "failed_to_show");
    EXPECT_EQ(heard[0].detail, c.message);
    EXPECT_TRUE(heard[0].mainThread);
    // A refused show must not disturb the screen: the rewarded ad stays in front where there was
    // one, and nothing is in front otherwise.
    EXPECT_EQ(network().fullScreenFormat(), c.otherInFront ? std::optional(AdFormat::Rewarded) : std::nullopt);
  }
}

// Follows one interstitial through its whole life: shown, held for its wait, closed by the button,
// then refused because it was used up.
TEST_F(AdsTest, AnInterstitialClosesOnlyAfterItsWaitAndIsUsedUp) {
  configure(R"({"loadLatency": 0, "interstitialCloseAfter": 3})");
  InterstitialAd ad(kInterstitial);
  listen(ad);
  loadNow(ad);
  ad.show();
  EXPECT_FALSE(ad.isLoaded()) << "showing uses the ad up";
  host->step();
  EXPECT_EQ(whats(), (std::vector<std::string>{"loaded", "opening"}));
  EXPECT_TRUE(find("opening")->mainThread);
  ASSERT_NE(named("AdClose"), nullptr);
  EXPECT_EQ(named("AdCountdown")->getComponent<Text>()->text(), "Close in 3");
  EXPECT_FALSE(named("AdClose")->getComponent<Button>()->interactable());
  // At 60 frames a second this is 168 frames; the click adds two and the step one, 171 in all, or
  // 2.85 seconds, still short of 3. The 0.2 seconds stepped afterwards bring it to 3.05.
  host->stepSeconds(2.8);
  // Clicks at the button's place although it is not interactable yet, so the test covers the press
  // itself and not just the flag.
  clickObject("AdClose");
  host->step();
  EXPECT_EQ(count("closed"), 0) << "the close button does nothing before 3 s";
  EXPECT_TRUE(network().fullScreenShowing());
  host->stepSeconds(0.2);
  EXPECT_TRUE(named("AdClose")->getComponent<Button>()->interactable());
  clickObject("AdClose");
  host->step();
  EXPECT_EQ(count("closed"), 1);
  EXPECT_TRUE(find("closed")->mainThread);
  EXPECT_FALSE(network().fullScreenShowing());
  EXPECT_EQ(named("AdFullScreen"), nullptr) << "the overlay is gone";
  // The ad was not loaded again after closing, so this show is refused like that of an ad never
  // loaded.
  ad.show();
  host->step();
  EXPECT_EQ(heard.back().detail, "The ad is not ready");
}

TEST_F(AdsTest, ARewardedVideoEarnsOnlyWhenWatchedToTheEnd) {
  // `closeAt` is in seconds from the opening, against a video of 5. The row with timeScale 0
  // proves that the video runs on real time: a game paused behind it must not stop it.
  struct Case { const char* why; double closeAt; float timeScale; int rewards; };
  const Case cases[] = {
      {"watched to the end, then closed", 6.0, 1, 1},
      {"closed early", 2.0, 1, 0},
      {"the game's time stands still", 6.0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fresh();
    configure(R"({"loadLatency": 0, "rewardedSeconds": 5, "reward": {"type": "coins", "amount": 25}})");
    engine().time().timeScale = c.timeScale;
    RewardedAd ad(kRewarded);
    listen(ad);
    loadNow(ad);
    ad.show();
    host->step();
    EXPECT_EQ(named("AdCountdown")->getComponent<Text>()->text(), "Reward in 5");
    host->stepSeconds(2);
    const float filled = named("AdProgress")->getComponent<Image>()->fillAmount();
    // 2 of 5 seconds is 0.4 of the bar. The margin of 0.02 is a tenth of a second, or six frames.
    EXPECT_NEAR(filled, 0.4f, 0.02f);
    EXPECT_EQ(named("AdCountdown")->getComponent<Text>()->text(), "Reward in 3");
    // For the row closed at 2 seconds this steps no further; for the others it adds 4, which takes
    // them one second past the end.
    host->stepSeconds(c.closeAt - 2);
    if (c.rewards) {
      EXPECT_EQ(named("AdCountdown")->getComponent<Text>()->text(), "Reward earned!");
      EXPECT_EQ(named("AdProgress")->getComponent<Image>()->fillAmount(), 1.0f);
      EXPECT_TRUE(network().fullScreenShowing()) << "the video waits for the player to close it";
    }
    // A rewarded video can be closed before its end, unlike an interstitial during its wait. The
    // price is the reward.
    clickObject("AdClose");
    host->step();
    EXPECT_EQ(count("reward"), c.rewards);
    if (c.rewards) {
      EXPECT_EQ(find("reward")->detail, "coins 25.000000");
    }
    EXPECT_EQ(whats().back(), "closed");
    EXPECT_FALSE(network().fullScreenShowing());
    // Longer than the whole video, so one closed early that kept counting out of sight would pay
    // here and be caught.
    host->stepSeconds(6);
    EXPECT_EQ(count("reward"), c.rewards) << "nothing more after closing";
    EXPECT_EQ(count("closed"), 1);
    // It loads again after being shown.
    loadNow(ad);
    EXPECT_TRUE(ad.isLoaded());
  }
}

TEST_F(AdsTest, AFullScreenAdTakesAPressMeantForAButtonUnderIt) {
  configure(R"({"loadLatency": 0})");
  int gameClicks = 0;
  GameObject& under = engine().createObject("Play");
  under.addComponent<UiRect>().size = {600, 200};
  under.addComponent<Image>();
  under.addComponent<Button>().addListener([&] { ++gameClicks; });
  // Pressed once without an ad first. If the button could not be pressed at all, silence under the
  // ad would prove nothing.
  clickAt({0, 0});
  ASSERT_EQ(gameClicks, 1);

  RewardedAd ad(kRewarded);
  listen(ad);
  loadNow(ad);
  ad.show();
  host->step();
  // The hit test names the ad's full-screen object at the very point where the button lies, so the
  // press stops there.
  EXPECT_EQ(host->pointer().hitTest({0, 0}), named("AdFullScreen"));
  clickAt({0, 0});
  EXPECT_EQ(gameClicks, 0 + 1) << "the game's button under the ad hears nothing";
  clickObject("AdClose");
  host->step();
  clickAt({0, 0});
  EXPECT_EQ(gameClicks, 2) << "with the ad gone the button is pressed again";
}

// An app-open ad comes ready-made from a static load through its callback, and its events have
// their own names, so this test records them itself instead of calling listen.
TEST_F(AdsTest, AnAppOpenAdPresentsRecordsItsImpressionAndShowsOnce) {
  configure(R"({"loadLatency": 0, "paid": {"currencyCode": "USD", "value": 1500}})");
  std::shared_ptr<AppOpenAd> ad;
  AppOpenAd::load(kAppOpen, ScreenOrientation::Landscape, plainRequest(),
                  [&](std::shared_ptr<AppOpenAd> loaded, const AdError* error) {
                    record(error ? "failed" : "loaded");
                    ad = std::move(loaded);
                  });
  ASSERT_TRUE(host->stepUntil([&] { return !heard.empty(); }));
  ASSERT_TRUE(ad);
  EXPECT_FALSE(heard[0].mainThread);
  // Added after the load has answered, so these hear what the show raises. The ad is kept in the
  // test's pointer; the callback moved it there.
  ad->onAdDidPresentFullScreenContent.add([this] { record("present"); });
  ad->onAdDidRecordImpression.add([this] { record("impression"); });
  ad->onPaidEvent.add([this](const AdValue& v) { record("paid", v.currencyCode + std::to_string(v.value)); });
  ad->onAdDidDismissFullScreenContent.add([this] { record("dismiss"); });
  ad->onAdFailedToPresentFullScreenContent.add([this](const AdError& e) { record("failed_to_present", e.message); });
  ad->show();
  host->step();
  // The order matters as well as the set: the ad is presented, then its impression is recorded,
  // then the paid value is reported.
  EXPECT_EQ(whats(), (std::vector<std::string>{"loaded", "present", "impression", "paid"}));
  EXPECT_EQ(find("paid")->detail, "USD1500");
  EXPECT_EQ(network().fullScreenFormat(), AdFormat::AppOpen);
  clickObject("AdClose");
  host->step();
  EXPECT_EQ(whats().back(), "dismiss");
  // The same object cannot be shown a second time; another show would need another load.
  ad->show();
  host->step();
  EXPECT_EQ(whats().back(), "failed_to_present");
  EXPECT_EQ(heard.back().detail, "The ad is not ready");
}

// ---------------------------------------------------------------- the banner

TEST_F(AdsTest, ABannerShowsItselfOnLoadAtItsPositionAndHidesAndShows) {
  configure(R"({"loadLatency": 0.2})");
  BannerView banner(kBanner, AdSize::currentOrientationAnchoredAdaptive(AdSize::kFullWidth), AdPosition::Bottom);
  int clicked = 0;
  // Starts as true, so a callback that never came fails the check below just as one on the main
  // thread does.
  bool loadedOnMain = true;
  banner.onAdLoaded.add([&] { loadedOnMain = std::this_thread::get_id() == mainThread; });
  banner.onAdClicked.add([&] { ++clicked; });
  banner.loadAd(plainRequest());
  // One frame is far less than the latency of 0.2 seconds, so the strip must not be there yet.
  host->step();
  EXPECT_FALSE(banner.visible());
  EXPECT_EQ(named("AdBanner"), nullptr);
  host->stepSeconds(0.25);
  EXPECT_FALSE(loadedOnMain);
  ASSERT_TRUE(banner.visible());
  GameObject* strip = named("AdBanner");
  ASSERT_NE(strip, nullptr);
  const Quad q = strip->getComponent<UiRect>()->worldQuad();
  float y0 = q.corner[0].y, y1 = q.corner[0].y, x0 = q.corner[0].x, x1 = q.corner[0].x;
  // The box around all four corners is taken, so the check does not depend on which corner the
  // quad lists first.
  for (const Vec2& p : q.corner) y0 = std::min(y0, p.y), y1 = std::max(y1, p.y), x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
  // World coordinates have their origin at the centre of a 1920 by 1080 screen: the bottom edge is
  // at -540, and a strip 90 high ends at -450.
  EXPECT_FLOAT_EQ(y0, -540);
  EXPECT_FLOAT_EQ(y1, -450);
  EXPECT_FLOAT_EQ(x0, -960);
  EXPECT_FLOAT_EQ(x1, 960);
  EXPECT_EQ(strip->parent()->name(), "AdBannerLayer");
  // The strip lives in the persistent scene, so loading another screen does not take it away.
  EXPECT_EQ(strip->scene(), &engine().persistentScene());
  EXPECT_EQ(named("AdTag")->getComponent<Text>()->text(), "Ad");

  // -495 is halfway between -540 and -450, the middle of the strip.
  clickAt({0, -495});
  host->step();
  EXPECT_EQ(clicked, 1);

  banner.hide();
  EXPECT_FALSE(banner.visible());
  EXPECT_EQ(named("AdBanner"), nullptr) << "hidden, it is off the screen";
  EXPECT_EQ(host->pointer().hitTest({0, -495}), nullptr);
  banner.show();
  EXPECT_TRUE(banner.visible());
  EXPECT_NE(named("AdBanner"), nullptr);

  // A banner hidden before its load stays hidden once loaded.
  BannerView top(kBanner, {728, 90}, AdPosition::TopLeft);
  top.hide();
  top.loadAd(testRequest());
  host->stepSeconds(0.3);
  EXPECT_FALSE(top.visible());
  top.show();
  // Taken as the second child of the layer, because the first banner is visible again and a search
  // by name could return its strip.
  GameObject* topStrip = named("AdBannerLayer")->child(1);
  ASSERT_NE(topStrip, nullptr);
  // Half of 728 is 364, so a strip against the left edge has its centre at -596; half of 90 below
  // the top edge gives 495.
  EXPECT_FLOAT_EQ(topStrip->getComponent<UiRect>()->worldCentre().x, -960 + 364);
  EXPECT_FLOAT_EQ(topStrip->getComponent<UiRect>()->worldCentre().y, 540 - 45);
  EXPECT_EQ(topStrip->findDescendant("AdTag")->getComponent<Text>()->text(), "Test ad");

  banner.destroy();
  EXPECT_TRUE(banner.destroyed());
  EXPECT_FALSE(banner.visible());
  // The strip is counted after a full frame. The one child left is the top banner's.
  host->step();
  EXPECT_EQ(named("AdBannerLayer")->childCount(), 1u) << "destroy removes the strip";
}

TEST_F(AdsTest, AFullScreenAdDrawsAboveTheBanner) {
  configure(R"({"loadLatency": 0})");
  BannerView banner(kBanner, AdSize::currentOrientationAnchoredAdaptive(AdSize::kFullWidth), AdPosition::Bottom);
  // The banner has no listener here; waiting for the interstitial's load and stepping one frame
  // more gives its own zero-latency load time to arrive.
  banner.loadAd(plainRequest());
  InterstitialAd ad(kInterstitial);
  listen(ad);
  loadNow(ad);
  host->step();
  ad.show();
  host->step();
  GameObject* root = named("AdOverlay");
  ASSERT_NE(root, nullptr);
  // The two layers are siblings in a fixed order: the later child draws on top, so the full-screen
  // layer has to be the second.
  ASSERT_EQ(root->childCount(), 2u);
  EXPECT_EQ(root->child(0)->name(), "AdBannerLayer");
  EXPECT_EQ(root->child(1)->name(), "AdFullScreenLayer");
  EXPECT_EQ(host->pointer().hitTest({0, -495}), named("AdFullScreen")) << "the banner under the ad takes no press";
  // Something else that survives scene loads, made while the ad is in front, draws under it.
  engine().dontDestroyOnLoad(engine().createObject("LaterNotice"));
  host->step();
  EXPECT_EQ(engine().persistentScene().roots().back()->name(), "AdOverlay");
}

// ---------------------------------------------------------------- listeners

TEST_F(AdsTest, ListenersHearEveryEventOnTheMainThread) {
  configure(R"({"loadLatency": 0.1, "rewardedSeconds": 1})");
  std::vector<std::string> events;
  bool allOnMain = true;
  network().addListener([&](AdFormat f, const std::string& what, const nlohmann::json& details) {
    // Folded with "and", so a single event on another thread leaves the flag false for good. An
    // ad's own load events do come on the SDK's thread; a listener of the network hears the same
    // results on the main one.
    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
    events.push_back(std::string(formatName(f)) + " " + what +
                     (details.contains("message") ? " " + details["message"].get<std::string>() : ""));
  });
  RewardedAd ad(kRewarded);
  listen(ad);
  // Shown before any load, so the first line expected is a refusal, with no request before it.
  ad.show();
  host->step();
  loadNow(ad);
  InterstitialAd bad("nonsense");
  bad.loadAd(plainRequest());
  host->stepSeconds(0.2);
  ad.show();
  // Past the video's 1 second, so the reward is raised before the close button is pressed and
  // comes before "closed" in the list.
  host->stepSeconds(1.1);
  clickObject("AdClose");
  host->step();
  EXPECT_TRUE(allOnMain);
  EXPECT_EQ(events, (std::vector<std::string>{"rewarded failed_to_show The ad is not ready", "rewarded requested",
                                              "rewarded loaded", "interstitial requested",
                                              "interstitial failed_to_load Invalid ad unit id", "rewarded shown",
                                              "rewarded reward", "rewarded closed"}));
}

// ---------------------------------------------------------------- creatives

std::filesystem::path contentWith(const std::string* houseAds) {
  // Builds a content folder of its own for one case: an empty scene list, the project's art and,
  // when given, a house_ads.json. A null pointer leaves that file out, which is the "missing file"
  // case. The caller removes the folder.
  const auto dir = testing_support::uniqueTempDir("adnet-content");
  std::filesystem::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes/build.json") << R"({ "scenes": [] })";
  // Linked instead of copied. remove_all takes away the link itself and does not follow it, so the
  // project's art stays.
  std::filesystem::create_directory_symlink(std::filesystem::path(SALON_SOURCE_DIR) / "content/art", dir / "art");
  if (houseAds) {
    std::filesystem::create_directories(dir / "ads");
    std::ofstream(dir / "ads/house_ads.json") << *houseAds;
  }
  return dir;
}

TEST_F(AdsTest, CreativesRotateAndADamagedFileDrawsPlain) {
  const std::string good = R"({"ads": [
      {"pitch": "First pitch", "picture": "art/ui/coin.png", "backdrop": "art/ui/panel_card.png"},
      {"pitch": "Second pitch", "picture": "art/ui/stars.png"}],
    "art": {"close": "art/ads/close.png", "card": "art/ads/card.png"}})";
  // One row for each kind of file. `pitches` tells what three shows have to say and `closeArt`
  // whether the close button found its picture; a damaged file must still give an ad that can be
  // shown and closed.
  struct Case {
    const char* why;
    std::optional<std::string> file;
    std::vector<std::string> pitches;  // of three shows in a row
    const char* warning;               // logged once, or null
    bool closeArt;
  };
  // The text drawn when no usable pitch is found. In the row with a damaged member, the ad whose
  // pitch is a number keeps its turn with this text, and the sound one after it still says "Fine".
  const std::string plain = "More games from our studio!";
  const Case cases[] = {
      {"good file", good, {"First pitch", "Second pitch", "First pitch"}, nullptr, true},
      {"missing file", std::nullopt, {plain, plain, plain}, "is missing", false},
      {"not JSON", std::string("{\"ads\": ["), {plain, plain, plain}, "house_ads.json", false},
      {"ads not a list", std::string(R"({"ads": {}})"), {plain, plain, plain}, "'ads' is not a list", false},
      {"a damaged member", std::string(R"({"ads": [{"pitch": 7, "picture": "art/ui/coin.png"}, {"pitch": "Fine"}],
          "art": {"close": ["x"]}})"),
       {plain, "Fine", plain}, "ads[0].pitch", false},
      {"a picture outside the content", std::string(R"({"ads": [{"pitch": "P", "picture": "../../etc/passwd"}]})"),
       {"P", "P", "P"}, "ads[0].picture", false},
      {"a landing that is no scene's name", std::string(R"({"ads": [{"pitch": "P", "opens": "../scenes/x"}]})"),
       {"P", "P", "P"}, "ads[0].opens", false},
      {"a picture that is not there", std::string(R"({"ads": [{"pitch": "P"}], "art": {"close": "art/no/such.png"}})"),
       {"P", "P", "P"}, "art.close", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto content = contentWith(c.file ? &*c.file : nullptr);
    // Capturing starts before the new engine is made, so a warning given while it starts is caught
    // too.
    testing_support::LogCapture log;
    fresh(content);
    configure(R"({"loadLatency": 0, "interstitialCloseAfter": 0})");
    std::vector<std::string> pitches;
    for (int i = 0; i < 3; ++i) {
      // A new ad object for every show, so the turn from one creative to the next must be kept
      // outside the ad. With two creatives, the third show is back at the first.
      InterstitialAd ad(kInterstitial);
      listen(ad);
      loadNow(ad);
      ad.show();
      host->step();
      GameObject* full = named("AdFullScreen");
      ASSERT_NE(full, nullptr);
      pitches.push_back(full->findDescendant("AdPitch")->getComponent<Text>()->text());
      const bool hasCloseArt = static_cast<bool>(full->findDescendant("AdClose")->getComponent<Image>()->sprite());
      EXPECT_EQ(hasCloseArt, c.closeArt);
      clickObject("AdClose");
      host->step();
    }
    EXPECT_EQ(pitches, c.pitches);
    int houseAdWarnings = 0;
    for (const std::string& line : log.lines) houseAdWarnings += line.find("house_ads.json") != std::string::npos;
    if (c.warning) {
      EXPECT_TRUE(log.contains(c.warning)) << (log.lines.empty() ? "" : log.lines[0]);
      // At least one warning naming the file, and no more than three over the three shows. The row
      // with two damaged members needs room for more than one.
      EXPECT_GE(houseAdWarnings, 1);
      EXPECT_LE(houseAdWarnings, 3) << "each problem is told once, not at every show";
    } else {
      EXPECT_EQ(houseAdWarnings, 0) << log.lines[0];
    }
    // The engine goes before the folder it reads its content from.
    host.reset();
    std::filesystem::remove_all(content);
  }
}

// An ad that invites the player to the screen she is on, or whose Play
// would open it, is passed over for the next; on any other screen it takes
// its turn.
TEST_F(AdsTest, AnAdForTheScreenThePlayerIsOnIsNotServedThere) {
  const std::string file = R"({"ads": [{"pitch": "Come to the studio", "scene": "Studio", "opens": "Lobby"},
      {"pitch": "Anywhere"}, {"pitch": "Try the salon", "scene": "Salon"}]})";
  struct Case {
    const char* scene;
    std::vector<std::string> pitches;  // of four shows in a row
  };
  // On Studio the first ad is passed over for its scene, on Lobby for what it opens, and on Salon
  // the third. The other two then take turns, so four shows are two full rounds.
  const Case cases[] = {
      {"Studio", {"Anywhere", "Try the salon", "Anywhere", "Try the salon"}},
      {"Salon", {"Come to the studio", "Anywhere", "Come to the studio", "Anywhere"}},
      {"Lobby", {"Anywhere", "Try the salon", "Anywhere", "Try the salon"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const auto content = contentWith(&file);
    // Replaces the empty list written by contentWith; each scene named here also gets a bare file
    // below, so that it can be loaded.
    std::ofstream(content / "scenes/build.json") << R"({ "scenes": ["Studio", "Salon", "Lobby"] })";
    for (const char* name : {"Studio", "Salon", "Lobby"})
      std::ofstream(content / "scenes" / (std::string(name) + ".json")) << R"({ "objects": [] })";
    fresh(content);
    // The scene must be up before the shows begin, because the choice of creative depends on the
    // screen the player is on.
    ASSERT_TRUE(host->load(c.scene));
    configure(R"({"loadLatency": 0, "interstitialCloseAfter": 0})");
    std::vector<std::string> pitches;
    for (int i = 0; i < 4; ++i) {
      InterstitialAd ad(kInterstitial);
      listen(ad);
      loadNow(ad);
      ad.show();
      host->step();
      GameObject* full = named("AdFullScreen");
      ASSERT_NE(full, nullptr);
      pitches.push_back(full->findDescendant("AdPitch")->getComponent<Text>()->text());
      clickObject("AdClose");
      host->step();
    }
    EXPECT_EQ(pitches, c.pitches);
    host.reset();
    std::filesystem::remove_all(content);
  }
}

// ---------------------------------------------------------------- the runner

struct SalonRun {
  int status;
  std::vector<nlohmann::json> trace;
  std::string stderrText;
};

// Runs the real program for three frames on an ads file with the given text, and returns its exit
// status, trace and error output. Everything it writes goes into one temporary folder, read before
// that is removed.
SalonRun runSalonWithAds(const std::string& adsFile) {
  const auto dir = testing_support::uniqueTempDir("adnet-runner");
  std::ofstream(dir / "ads.json") << adsFile;
  const std::string cmd = std::string(SALON_BINARY) + " --headless --frames 3 --data-dir " + (dir / "data").string() +
                          " --content " + SALON_SOURCE_DIR + "/tests/fixtures/empty --trace " +
                          (dir / "trace.jsonl").string() + " --ads " + (dir / "ads.json").string() + " 2>" +
                          (dir / "err.txt").string();
  const int raw = std::system(cmd.c_str());
  // std::system returns a wait status, not the exit code, so the code is taken out of it. A run
  // that did not exit normally, for instance one ended by a signal, gives -1.
  SalonRun r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}, testing_support::fileText(dir / "err.txt")};
  // A run that ended before it wrote a trace leaves no file; the stream then yields no line and
  // the list stays empty.
  std::ifstream in(dir / "trace.jsonl");
  for (std::string line; std::getline(in, line);) r.trace.push_back(nlohmann::json::parse(line));
  std::filesystem::remove_all(dir);
  return r;
}

TEST(AdsRunner, ABadAdsFileEndsTheRunWithStatus2AndTheReason) {
  struct Case { const char* file; const char* reason; };
  // The rows fail at different points: values and names that are refused once the text is read,
  // and texts that cannot be read as JSON at all, among them 1e400, which is beyond the range of a
  // double.
  const Case cases[] = {
      {R"({"rewarded": {"fillRate": 3}})", "rewarded.fillRate"},
      {R"({"loadLatency": 1e400})", "bad ads file"},
      {"not json", "bad ads file"},
      {R"({"surprise": true})", "surprise"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const SalonRun r = runSalonWithAds(c.file);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.stderrText.find(c.reason), std::string::npos) << r.stderrText;
  }
  // A good file: the run goes on to the (empty) build, which has nothing to show.
  EXPECT_EQ(runSalonWithAds(R"({"loadLatency": 0.5})").status, 1);
  std::string error;
  auto options = parseRunOptions({"--ads", "x.json"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->adsConfig, "x.json");
  // The option without a file name after it has to be refused.
  EXPECT_FALSE(parseRunOptions({"--ads"}, error));
}

TEST(AdsRunner, TheTraceHasALineForEveryAdEvent) {
  const auto dir = testing_support::uniqueTempDir("adnet-trace");
  std::ofstream(dir / "ads.json") << R"({"loadLatency": 0.1, "rewarded": {"loads": [false]}})";
  RunOptions o;
  o.headless = true;
  o.dataDir = (dir / "data").string();
  o.content = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/empty";
  o.trace = (dir / "trace.jsonl").string();
  o.adsConfig = (dir / "ads.json").string();
  // The runner points the process at another content folder. The old one is put back afterwards,
  // so that later tests find their files.
  const auto previousContent = contentRoot();
  {
    // The inner block ends the runner before the trace is read. The ad is declared after it and so
    // goes first, while the engine still stands.
    Runner runner(o, GameSetup{"snip-and-style-tests", {}, {}, {}});
    runner.start();
    EXPECT_EQ(runner.status(), 1) << "the empty build has nothing to show; the engine runs on for the test";
    RewardedAd ad(kRewarded);
    ad.loadAd(plainRequest());
    for (int i = 0; i < 10; ++i) {
      // The cast holds because a headless run has a clock that is moved by hand. Ten frames make
      // about 0.167 seconds, past the load latency of 0.1, so the answer falls inside the loop.
      static_cast<ManualClock&>(runner.engine().clock()).advance(1.0 / 60);
      runner.engine().step();
    }
    runner.finish();
  }
  setContentRoot(previousContent);
  std::vector<nlohmann::json> ads;
  std::ifstream in(dir / "trace.jsonl");
  for (std::string line; std::getline(in, line);)
    if (auto j = nlohmann::json::parse(line); j["event"] == "ad") ads.push_back(j);
  std::filesystem::remove_all(dir);
  // One load with no listener on the ad gives exactly two lines, the request and its scripted
  // failure. The trace does not depend on anyone listening to the ad itself.
  ASSERT_EQ(ads.size(), 2u);
  EXPECT_EQ(ads[0]["format"], "rewarded");
  EXPECT_EQ(ads[0]["what"], "requested");
  EXPECT_EQ(ads[0]["adUnitId"], kRewarded);
  EXPECT_EQ(ads[1]["what"], "failed_to_load");
  EXPECT_EQ(ads[1]["message"], "No fill");
  EXPECT_TRUE(ads[1].contains("frame"));
}

}  // namespace
}  // namespace engine::adnet
