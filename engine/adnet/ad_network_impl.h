// The inside of AdNetwork, shared by the network and the SDK's ad classes.
// Threads: everything here is the main loop's except the worker (its own
// lock), the main-loop queue (its lock) and the atomics of the ad states.
// The worker runs jobs only while the main loop waits for it (AdWorker), so
// an SDK call a job's callback makes from the worker meets no main-loop
// work in progress.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/adnet/ad_network.h"
#include "engine/adnet/ad_overlay.h"
#include "engine/adnet/ad_state.h"
#include "engine/adnet/ad_worker.h"
#include "engine/adnet/house_ads.h"

namespace engine::adnet {

struct BannerView::State : OwnedAdState<BannerView> {
  State(std::string id, AdSize size, AdPosition position)
      : OwnedAdState(AdFormat::Banner, std::move(id)), size(size), position(position) {}
  const AdSize size;
  const AdPosition position;
  std::atomic<bool> hidden{false};
  std::string landing;  // main loop: where the shown house ad leads (HouseAd::opens)

  void raiseLoaded() override { withOwner([](BannerView& v) { v.onAdLoaded.raise(); }); }
  void raiseFailedToLoad(const AdError& e) override { withOwner([&](BannerView& v) { v.onAdFailedToLoad.raise(e); }); }
  void raiseClicked() override { withOwner([](BannerView& v) { v.onAdClicked.raise(); }); }
};

struct InterstitialAd::State : OwnedAdState<InterstitialAd> {
  explicit State(std::string id) : OwnedAdState(AdFormat::Interstitial, std::move(id)) {}
  void raiseLoaded() override { withOwner([](InterstitialAd& a) { a.onAdLoaded.raise(); }); }
  void raiseFailedToLoad(const AdError& e) override { withOwner([&](InterstitialAd& a) { a.onAdFailedToLoad.raise(e); }); }
  void raiseOpened() override { withOwner([](InterstitialAd& a) { a.onAdOpening.raise(); }); }
  void raiseFailedToShow(const AdError& e) override { withOwner([&](InterstitialAd& a) { a.onAdFailedToShow.raise(e); }); }
  void raiseClosed() override { withOwner([](InterstitialAd& a) { a.onAdClosed.raise(); }); }
};

struct RewardedAd::State : OwnedAdState<RewardedAd> {
  explicit State(std::string id) : OwnedAdState(AdFormat::Rewarded, std::move(id)) {}
  void raiseLoaded() override { withOwner([](RewardedAd& a) { a.onAdLoaded.raise(); }); }
  void raiseFailedToLoad(const AdError& e) override { withOwner([&](RewardedAd& a) { a.onAdFailedToLoad.raise(e); }); }
  void raiseOpened() override { withOwner([](RewardedAd& a) { a.onAdOpening.raise(); }); }
  void raiseFailedToShow(const AdError& e) override { withOwner([&](RewardedAd& a) { a.onAdFailedToShow.raise(e); }); }
  void raiseClosed() override { withOwner([](RewardedAd& a) { a.onAdClosed.raise(); }); }
  void raiseReward(const Reward& r) override { withOwner([&](RewardedAd& a) { a.onUserEarnedReward.raise(r); }); }
};

struct AppOpenAd::State : OwnedAdState<AppOpenAd> {
  explicit State(std::string id) : OwnedAdState(AdFormat::AppOpen, std::move(id)) {}
  // An app-open ad has no object until it loaded: its load result goes to
  // the load's callback instead.
  void raiseLoaded() override {}
  void raiseFailedToLoad(const AdError&) override {}
  void raiseOpened() override { withOwner([](AppOpenAd& a) { a.onAdDidPresentFullScreenContent.raise(); }); }
  void raiseFailedToShow(const AdError& e) override {
    withOwner([&](AppOpenAd& a) { a.onAdFailedToPresentFullScreenContent.raise(e); });
  }
  void raiseClosed() override { withOwner([](AppOpenAd& a) { a.onAdDidDismissFullScreenContent.raise(); }); }
  void raiseImpression() override { withOwner([](AppOpenAd& a) { a.onAdDidRecordImpression.raise(); }); }
  void raisePaid(const AdValue& v) override { withOwner([&](AppOpenAd& a) { a.onPaidEvent.raise(v); }); }
};

// What a load request came to, decided on the main loop when it was made.
struct LoadDecision {
  bool filled = false;
  std::string error;   // when not filled
  size_t creative = 0; // the house ad it serves
};

struct AdNetwork::Impl {
  explicit Impl(Engine& engine);

  // The network of the running engine, made on first use; null (and
  // logged) when no engine runs.
  static Impl* current(const char* call);

  // ---- main loop
  void pump();
  // Records the request, tells the listeners and decides the outcome.
  LoadDecision decideLoad(AdFormat format, const std::string& adUnitId, const AdRequest& request);
  // A filled or failed load of `state`, delivered on the worker after the latency.
  void deliverLoad(const std::shared_ptr<AdState>& state, const AdRequest& request, const LoadDecision& decision);
  void show(const std::shared_ptr<AdState>& state);
  void trackBanner(const std::shared_ptr<BannerView::State>& state);
  void syncBanners();
  double latencyOf(AdFormat format) const;
  const FormatBehaviour& behaviourOf(AdFormat format) const;
  // The config's scripted outcomes, used up one per load or show (the
  // config itself keeps them whole, as configured).
  struct Script {
    size_t loadsUsed = 0;
    size_t showsUsed = 0;
  };
  Script scripts[4];
  Script& scriptOf(AdFormat format) { return scripts[static_cast<int>(format)]; }
  // A chance drawn from the game's random source; a sure thing (0 or 1)
  // draws nothing, so the default network leaves the game's sequence alone.
  static bool chance(double rate);

  // Any thread: listeners are told on the main loop (now, when on it).
  void notify(AdFormat format, const std::string& what, nlohmann::json details);
  void post(std::function<void()> action);
  // A worker's job is never on the main loop, even where (in the browser)
  // the worker's jobs run on the main thread.
  bool onMainThread() const { return std::this_thread::get_id() == mainThread && !AdWorker::inJob(); }

  Engine& engine;
  const std::thread::id mainThread;
  NetworkConfig config;
  std::vector<RequestRecord> requests;
  int initializeCalls = 0;
  std::atomic<int> initializationsDone{0};
  std::atomic<bool> pauseWhileFullScreen{false};
  std::map<int, Listener> listeners;
  int nextListenerId = 1;
  int pumpHandler = 0;

  // Creatives, read at the first ad that draws.
  const HouseAds& houseAds();
  size_t takeCreative();
  Creative creativeFor(size_t index, bool testMode);
  std::optional<HouseAds> houseAds_;
  size_t nextCreative_ = 0;

  struct ShownBanner {
    std::weak_ptr<BannerView::State> state;
    Ref<GameObject> view;
    uint64_t fills = 0;  // the fill the view shows
  };
  std::vector<ShownBanner> banners;

  struct FullScreen {
    std::shared_ptr<AdState> state;
    FullScreenParts parts;
    double shownAt = 0;  // the engine's real time when it came in front
    bool earned = false;
  };
  std::optional<FullScreen> fullScreen;
  void tickFullScreen();
  void closeFullScreen();
  void dropFullScreenView();
  // With the app-pause option set, game time stands still while a
  // full-screen ad is in front (the ad itself plays on real time).
  void holdGameTime();

  std::mutex queueMutex;
  std::vector<std::function<void()>> queue;  // runOnMainLoop actions

  // Last: it stops (joined) before anything its jobs reach goes away.
  AdWorker worker;
};

// Hands `action` to the newest network's main loop, from any thread; false
// (and `action` kept) when there is no network.
bool postToCurrentNetwork(std::function<void()>& action);

}  // namespace engine::adnet
