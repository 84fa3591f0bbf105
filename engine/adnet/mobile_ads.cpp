// The SDK's calls, each acting on the running engine's network.
#include "engine/adnet/mobile_ads.h"

#include <algorithm>

#include "engine/adnet/ad_network_impl.h"
#include "engine/platform/log.h"

namespace engine::adnet {

namespace {

constexpr const char* kNoNetwork = "No ad network is running";

using Impl = AdNetwork::Impl;

// A load with no engine to serve it fails at once, where it was asked.
void failWithoutNetwork(AdState& state) { state.raiseFailedToLoad(AdError{kNoNetwork}); }

// The load path of the ads that load themselves. A destroyed ad gets a log line and no event,
// while a missing network raises the failure before the call returns, on the caller's own thread.
// Otherwise the outcome is decided now, and deliverLoad receives it with the shared state, which
// therefore need not outlive its owner by any other means.
template <class State>
void loadInto(const std::shared_ptr<State>& state, const AdRequest& request, const char* call) {
  if (state->destroyed) {
    logWarning(std::string("ads: ") + call + " on a destroyed ad does nothing");
    return;
  }
  Impl* n = Impl::current(call);
  if (!n) return failWithoutNetwork(*state);
  // Only banners are tracked; for the other state types the call is left out at compile time. A
  // view that loads again passes through here again.
  if constexpr (std::is_same_v<State, BannerView::State>) n->trackBanner(state);
  const LoadDecision decision = n->decideLoad(state->format, state->adUnitId, request);
  n->deliverLoad(state, request, decision);
}

// Neither loaded nor destroyed is checked here; that is left to the network's show. With no
// network nothing is raised, unlike a load.
void showOn(const std::shared_ptr<AdState>& state, const char* call) {
  if (Impl* n = Impl::current(call)) n->show(state);
}

}  // namespace

// ---------------------------------------------------------------- MobileAds

void MobileAds::setAppPauseWhileFullScreen(bool pause) {
  // The setting lives in the network, so a call made without one is not remembered.
  if (Impl* n = Impl::current("setAppPauseWhileFullScreen")) n->pauseWhileFullScreen = pause;
}

bool MobileAds::appPauseWhileFullScreen() {
  Engine* e = Engine::currentOrNull();
  return e && e->service<AdNetwork>().impl().pauseWhileFullScreen;
}

void MobileAds::initialize(std::function<void(const InitializationStatus&)> onComplete) {
  Impl* n = Impl::current("initialize");
  if (!n) return;
  // Calls are counted here and completions in the job, so initialized() stays false during the
  // latency. With a latency of 0.5 s, a call at 10.0 s is due at 10.5 s and runs in the first
  // frame whose clock reaches that.
  ++n->initializeCalls;
  // Every call completes, as a real SDK's does.
  n->worker.post(n->engine.realNow() + n->config.initLatency, [n, onComplete = std::move(onComplete)] {
    // Counted before the callback, which therefore already sees initialized() as true.
    ++n->initializationsDone;
    if (onComplete) onComplete(InitializationStatus{true});
  });
}

bool MobileAds::initialized() {
  Engine* e = Engine::currentOrNull();
  return e && e->service<AdNetwork>().impl().initializationsDone > 0;
}

void MobileAds::runOnMainLoop(std::function<void()> action) {
  if (!action) return;
  // The action is not moved here, because a false answer means it is still needed below.
  if (postToCurrentNetwork(action)) return;
  // No network yet: this is the main loop (no worker exists to call from).
  if (Impl* n = Impl::current("runOnMainLoop")) n->post(std::move(action));
}

// ---------------------------------------------------------------- BannerView

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : state_(std::make_shared<State>(std::move(adUnitId), size, position)) {
  state_->attach(this);
}

BannerView::~BannerView() {
  // The flag goes up before detach asks for the owner lock, so other threads can see the view as
  // destroyed while this one waits for a raise to end.
  destroy();
  state_->detach();
}

void BannerView::loadAd(const AdRequest& request) { loadInto(state_, request, "BannerView::loadAd"); }

void BannerView::show() {
  // Set before the network is asked for, so the wish holds without one and the sync already sees
  // the new value.
  state_->hidden = false;
  if (Impl* n = Impl::current("BannerView::show")) n->syncBanners();
}

void BannerView::hide() {
  state_->hidden = true;
  if (Impl* n = Impl::current("BannerView::hide")) n->syncBanners();
}

// The view goes in the network's next frame: a destructor may run while the
// engine unloads its scenes, when touching objects is not safe.
void BannerView::destroy() { state_->destroyed = true; }

// All three must agree: show() before a load fills makes nothing visible, and show() after
// destroy() does not bring the view back.
bool BannerView::visible() const { return state_->loaded && !state_->hidden && !state_->destroyed; }
bool BannerView::destroyed() const { return state_->destroyed; }
const std::string& BannerView::adUnitId() const { return state_->adUnitId; }
AdSize BannerView::size() const { return state_->size; }
AdPosition BannerView::position() const { return state_->position; }
// The reference points into the shared state, so a caller that may outlast the view needs a copy.
const std::string& BannerView::landing() const { return state_->landing; }

// ---------------------------------------------------------------- the full-screen formats

FullScreenAd::FullScreenAd(std::shared_ptr<AdState> state) : shared_(std::move(state)) {}

void FullScreenAd::destroy() {
  // isLoaded() tests both flags, so a load that sets loaded after this still does not make the ad
  // count as loaded.
  shared_->destroyed = true;
  shared_->loaded = false;
}

const std::string& FullScreenAd::adUnitId() const { return shared_->adUnitId; }
bool FullScreenAd::isLoaded() const { return shared_->loaded && !shared_->destroyed; }
void FullScreenAd::showAs(const char* call) { showOn(shared_, call); }

// ---------------------------------------------------------------- InterstitialAd

InterstitialAd::InterstitialAd(std::string adUnitId)
    : FullScreenAd(std::make_shared<State>(std::move(adUnitId))), state_(std::static_pointer_cast<State>(shared_)) {
  // state_ and shared_ are one object under two types, so the base's calls and the events raised
  // through the owner act on the same flags.
  state_->attach(this);
}

// Detaching has to happen in this body: the events are a base of this class and are destroyed
// before FullScreenAd, whose own destructor would be too late to stop a raise.
InterstitialAd::~InterstitialAd() {
  destroy();
  state_->detach();
}

void InterstitialAd::loadAd(const AdRequest& request) { loadInto(state_, request, "InterstitialAd::loadAd"); }
void InterstitialAd::show() { showAs("InterstitialAd::show"); }

// ---------------------------------------------------------------- RewardedAd

RewardedAd::RewardedAd(std::string adUnitId)
    : FullScreenAd(std::make_shared<State>(std::move(adUnitId))), state_(std::static_pointer_cast<State>(shared_)) {
  state_->attach(this);
}

// onUserEarnedReward is still whole while this body runs, so a raise that detach waits for can
// finish using it.
RewardedAd::~RewardedAd() {
  destroy();
  state_->detach();
}

void RewardedAd::loadAd(const AdRequest& request) { loadInto(state_, request, "RewardedAd::loadAd"); }
void RewardedAd::show() { showAs("RewardedAd::show"); }

// ---------------------------------------------------------------- AppOpenAd

void AppOpenAd::load(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback onLoaded) {
  (void)orientation;  // the reference screen is landscape; the card fits either
  Impl* n = Impl::current("AppOpenAd::load");
  if (!n) {
    // The error lives on this stack, so the pointer is good only during the callback, which here
    // runs before load returns.
    const AdError error{kNoNetwork};
    if (onLoaded) onLoaded(nullptr, &error);
    return;
  }
  auto state = std::make_shared<State>(std::move(adUnitId));
  const LoadDecision decision = n->decideLoad(AdFormat::AppOpen, state->adUnitId, request);
  // Worked out now because the request is only a reference, which may be gone by the time the job
  // runs.
  const bool test =
      std::find(request.keywords().begin(), request.keywords().end(), sample::kKeyword) != request.keywords().end();
  n->worker.post(n->engine.realNow() + n->latencyOf(AdFormat::AppOpen), [n, state, decision, test,
                                                                         onLoaded = std::move(onLoaded)] {
    if (decision.filled) {
      state->testMode = test;
      ++state->fills;
      // Set last, so a thread that sees loaded also finds the test tag and the fill count of this
      // load.
      state->loaded = true;
      n->notify(AdFormat::AppOpen, "loaded", {{"adUnitId", state->adUnitId}});
      auto ad = std::make_shared<AppOpenAd>(state);
      // The job gives up its only pointer: unless the callback stores the ad, it is destroyed once
      // the callback is done.
      if (onLoaded) onLoaded(std::move(ad), nullptr);
    } else {
      n->notify(AdFormat::AppOpen, "failed_to_load", {{"adUnitId", state->adUnitId}, {"message", decision.error}});
      const AdError error{decision.error};
      if (onLoaded) onLoaded(nullptr, &error);
    }
  });
}

// A null state is replaced by a fresh one with an empty unit id, as the methods use shared_
// without a check.
AppOpenAd::AppOpenAd(std::shared_ptr<State> state)
    : FullScreenAd(state ? std::move(state) : std::make_shared<State>(std::string())),
      state_(std::static_pointer_cast<State>(shared_)) {
  state_->attach(this);
}

AppOpenAd::~AppOpenAd() {
  destroy();
  state_->detach();
}

void AppOpenAd::show() { showAs("AppOpenAd::show"); }

}  // namespace engine::adnet
