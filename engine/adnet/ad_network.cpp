#include "engine/adnet/ad_network.h"

#include <algorithm>
#include <cmath>

#include "engine/adnet/ad_network_impl.h"
#include "engine/core/game_object.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/i18n/translate.h"

namespace engine::adnet {

namespace {

constexpr const char* kNotReady = "The ad is not ready";
constexpr const char* kAlreadyShowing = "An ad is already showing";
constexpr const char* kShowFailed = "The ad failed to show";
constexpr const char* kInvalidUnit = "Invalid ad unit id";
constexpr const char* kNoFill = "No fill";

// The network runOnMainLoop reaches from any thread: reading the engine's
// service map off the main thread would race with the main loop adding to it.
std::mutex g_networkMutex;
AdNetwork::Impl* g_network = nullptr;

bool hasTestKeyword(const AdRequest& request) {
  const auto& k = request.keywords();
  return std::find(k.begin(), k.end(), sample::kKeyword) != k.end();
}

}  // namespace

// ---------------------------------------------------------------- AdNetwork

AdNetwork::AdNetwork(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {
  Impl* impl = impl_.get();
  // The handler holds a bare pointer to the Impl, so the destructor has to remove it before impl_
  // is reset.
  impl->pumpHandler = engine.addStageHandler(Stage::PlatformEvents, [impl] { impl->pump(); });
  std::lock_guard lock(g_networkMutex);
  g_network = impl;
}

AdNetwork::~AdNetwork() {
  {
    std::lock_guard lock(g_networkMutex);
    // A network constructed later may have taken the pointer over, and then it must stay.
    if (g_network == impl_.get()) g_network = nullptr;
  }
  impl_->engine.removeStageHandler(impl_->pumpHandler);
  // The overlay's objects went with the scenes (the engine unloads them
  // before its services); the worker stops first of the Impl's members.
  impl_.reset();
}

void AdNetwork::configure(NetworkConfig config) {
  impl_->config = std::move(config);
  // Starts the scripts over, so the new config's loads and shows are read from their first
  // entries. Listeners, recorded requests and the creative counter carry on.
  for (auto& s : impl_->scripts) s = {};
}

const NetworkConfig& AdNetwork::config() const { return impl_->config; }

int AdNetwork::addListener(Listener listener) {
  // Ids count up and are not handed out again, so removing an old id cannot take away a newer
  // listener.
  const int id = impl_->nextListenerId++;
  impl_->listeners[id] = std::move(listener);
  return id;
}

void AdNetwork::removeListener(int id) { impl_->listeners.erase(id); }

const std::vector<RequestRecord>& AdNetwork::requests() const { return impl_->requests; }

// Counts requests as asked for, including malformed ids and loads without fill, because decideLoad
// records before it checks.
size_t AdNetwork::requestCount(AdFormat format) const {
  return static_cast<size_t>(std::count_if(impl_->requests.begin(), impl_->requests.end(),
                                           [&](const RequestRecord& r) { return r.format == format; }));
}

int AdNetwork::initializeCalls() const { return impl_->initializeCalls; }

bool AdNetwork::fullScreenShowing() const { return impl_->fullScreen.has_value(); }

std::optional<AdFormat> AdNetwork::fullScreenFormat() const {
  if (!impl_->fullScreen) return std::nullopt;
  return impl_->fullScreen->state->format;
}

// ---------------------------------------------------------------- Impl

AdNetwork::Impl::Impl(Engine& engine) : engine(engine), mainThread(std::this_thread::get_id()) {}

// Returns null after a warning when no engine runs, so callers must check. It goes through the
// service map and so belongs on the main thread; other threads use postToCurrentNetwork.
AdNetwork::Impl* AdNetwork::Impl::current(const char* call) {
  Engine* e = Engine::currentOrNull();
  if (!e) {
    logWarning(std::string("ads: ") + call + " with no engine running does nothing");
    return nullptr;
  }
  return &e->service<AdNetwork>().impl();
}

bool postToCurrentNetwork(std::function<void()>& action) {
  // Under the lock, so the network cannot go between finding it and posting.
  std::lock_guard lock(g_networkMutex);
  // On false the action has not been moved from, so the caller still holds it.
  if (!g_network) return false;
  // This takes queueMutex while g_networkMutex is held; code that needs both must lock them in the
  // same order.
  g_network->post(std::move(action));
  return true;
}

void AdNetwork::Impl::post(std::function<void()> action) {
  std::lock_guard lock(queueMutex);
  queue.push_back(std::move(action));
}

void AdNetwork::Impl::notify(AdFormat format, const std::string& what, nlohmann::json details) {
  // Listeners run on the main thread. An event raised during the worker's delivery is queued here,
  // and pump runs it later in the same frame, since it empties the queue after the delivery.
  if (!onMainThread()) {
    post([this, format, what, details = std::move(details)] { notify(format, what, details); });
    return;
  }
  // A copy: a listener may add or remove listeners.
  const auto copy = listeners;
  for (const auto& entry : copy)
    engine.guard(nullptr, "ad listener", [&] { entry.second(format, what, details); });
}

bool AdNetwork::Impl::chance(double rate) {
  // Written as a negation so that NaN counts as no chance. Rates at or beyond either end return
  // without drawing a random number, so they leave the random sequence where it was.
  if (!(rate > 0)) return false;
  if (rate >= 1) return true;
  return random().value() < rate;
}

const FormatBehaviour& AdNetwork::Impl::behaviourOf(AdFormat format) const {
  switch (format) {
    case AdFormat::Banner: return config.banner;
    case AdFormat::Interstitial: return config.interstitial;
    case AdFormat::Rewarded: return config.rewarded;
    case AdFormat::AppOpen: return config.appOpen;
  }
  return config.banner;
}

double AdNetwork::Impl::latencyOf(AdFormat format) const {
  // A latency set for the format wins, even one of zero; otherwise the network-wide value applies.
  return behaviourOf(format).latency.value_or(config.loadLatency);
}

LoadDecision AdNetwork::Impl::decideLoad(AdFormat format, const std::string& adUnitId, const AdRequest& request) {
  // Recorded and announced before any check, so refused requests show up as well.
  requests.push_back({format, adUnitId, request.keywords()});
  notify(format, "requested", {{"adUnitId", adUnitId}, {"keywords", request.keywords()}});
  // A malformed id never reaches the network, so it uses up no scripted outcome.
  if (!isAdUnitId(adUnitId)) return {false, kInvalidUnit, 0};
  const FormatBehaviour& b = behaviourOf(format);
  Script& script = scriptOf(format);
  bool filled;
  // Scripted outcomes are used up first, one a load, and then the fill rate decides. With loads
  // {false, true} and a fill rate of 1, the first load fails, the second fills, and so does each
  // one after.
  if (script.loadsUsed < b.loads.size()) filled = b.loads[script.loadsUsed++];
  else filled = chance(b.fillRate);
  if (!filled) return {false, kNoFill, 0};
  // A banner's creative comes with its load; a full-screen ad's with its show.
  return {true, {}, format == AdFormat::Banner ? takeCreative() : 0};
}

void AdNetwork::Impl::deliverLoad(const std::shared_ptr<AdState>& state, const AdRequest& request,
                                  const LoadDecision& decision) {
  const bool test = hasTestKeyword(request);
  // The lambda shares ownership of the state, so the ad outlives the wait even if the game lets go
  // of it. The test flag is worked out beforehand because the request is not captured.
  worker.post(engine.realNow() + latencyOf(state->format), [this, state, decision, test] {
    if (state->destroyed) return;
    const nlohmann::json id = {{"adUnitId", state->adUnitId}};
    if (decision.filled) {
      state->creative = decision.creative;
      state->testMode = test;
      // Counting fills lets syncBanners tell a reload from the load already on screen. The
      // creative, test mode and count are set before loaded, and all of them before the callbacks,
      // so a callback finds the ad ready.
      ++state->fills;
      state->loaded = true;
      notify(state->format, "loaded", id);
      state->raiseLoaded();
    } else {
      notify(state->format, "failed_to_load", {{"adUnitId", state->adUnitId}, {"message", decision.error}});
      state->raiseFailedToLoad(AdError{decision.error});
    }
  });
}

// ---------------------------------------------------------------- creatives

const HouseAds& AdNetwork::Impl::houseAds() {
  // Loaded at the first use and then kept, because creatives point into this set.
  if (!houseAds_) houseAds_ = loadHouseAds();
  return *houseAds_;
}

// An ad that pitches the screen she is on, or whose Play would open it,
// would send her where she already is: the next one is served instead.
size_t AdNetwork::Impl::takeCreative() {
  const HouseAds& all = houseAds();
  const std::string here = engine.scenes().activeSceneName();
  for (size_t tried = 0; tried < all.ads.size(); ++tried) {
    const size_t index = nextCreative_++;
    const HouseAd& ad = all.ads[index % all.ads.size()];
    if (ad.scene != here && ad.opens != here) return index;
  }
  return nextCreative_++;  // every ad invites here: one is served all the same
}

Creative AdNetwork::Impl::creativeFor(size_t index, bool testMode) {
  const HouseAds& all = houseAds();
  // The running index wraps around the list: with three ads, indices 0, 1, 2, 3 give ads 0, 1, 2,
  // 0. The list must hold at least one ad, and the pointers are good as long as houseAds_ is left
  // in place.
  return {&all.ads[index % all.ads.size()], &all.art, testMode};
}

// ---------------------------------------------------------------- banners

void AdNetwork::Impl::trackBanner(const std::shared_ptr<BannerView::State>& state) {
  // Tracking the same banner twice keeps one entry. A new entry has no view yet; syncBanners
  // builds it once the banner is loaded.
  for (const auto& b : banners)
    if (b.state.lock() == state) return;
  banners.push_back({state, {}, 0});
}

void AdNetwork::Impl::syncBanners() {
  for (size_t i = 0; i < banners.size();) {
    ShownBanner& b = banners[i];
    const std::shared_ptr<BannerView::State> s = b.state.lock();
    auto drop = [&](Ref<GameObject>& view) {
      if (!view) return;
      view->setActive(false);  // gone from the screen and the hit test now, freed at the frame's end
      engine.destroy(*view);
      view = nullptr;
    };
    if (!s || s->destroyed) {
      drop(b.view);
      banners.erase(banners.begin() + static_cast<long>(i));
      continue;
    }
    ++i;
    if (!s->loaded) continue;
    if (!b.view || b.fills != s->fills) {
      drop(b.view);
      const Creative creative = creativeFor(s->creative, s->testMode);
      s->landing = creative.ad->opens;
      std::weak_ptr<BannerView::State> weak = s;
      GameObject& view = buildBanner(*ensureOverlay(engine).banners, creative, s->size, s->position, [this, weak] {
        const auto clicked = weak.lock();
        if (!clicked) return;
        post([this, clicked] {
          notify(AdFormat::Banner, "clicked", {{"adUnitId", clicked->adUnitId}, {"landing", clicked->landing}});
          clicked->raiseClicked();
        });
      });
      b.view = view;
      b.fills = s->fills;
    }
    if (b.view->activeSelf() == s->hidden) b.view->setActive(!s->hidden);
  }
}

// ---------------------------------------------------------------- full-screen ads

void AdNetwork::Impl::show(const std::shared_ptr<AdState>& state) {
  const AdFormat format = state->format;
  auto fail = [&](const char* message) {
    post([this, state, message] {
      notify(state->format, "failed_to_show", {{"adUnitId", state->adUnitId}, {"message", message}});
      state->raiseFailedToShow(AdError{message});
    });
  };
  if (state->destroyed || !state->loaded) return fail(kNotReady);
  if (fullScreen) return fail(kAlreadyShowing);
  const FormatBehaviour& b = behaviourOf(format);
  Script& script = scriptOf(format);
  bool shows;
  if (script.showsUsed < b.shows.size()) shows = b.shows[script.showsUsed++];
  else shows = !chance(b.showFailureRate);
  // Shown or not, an ad is good for one show.
  state->loaded = false;
  if (!shows) return fail(kShowFailed);

  const size_t creative = takeCreative();
  FullScreen fs;
  fs.state = state;
  fs.shownAt = engine.time().realtimeSinceStartup;
  std::weak_ptr<AdState> weak = state;
  fs.parts = buildFullScreen(*ensureOverlay(engine).fullScreen, format, creativeFor(creative, state->testMode),
                             [this, weak] {
                               if (fullScreen && fullScreen->state == weak.lock()) closeFullScreen();
                             });
  fullScreen = std::move(fs);
  holdGameTime();

  const nlohmann::json shown = {{"adUnitId", state->adUnitId}, {"creative", creative % houseAds().ads.size()}};
  post([this, state, shown] {
    if (state->destroyed) return;  // destroyed in the frame it was shown: it went without a word
    notify(state->format, "shown", shown);
    state->raiseOpened();
    if (state->format != AdFormat::AppOpen) return;
    notify(state->format, "impression", {{"adUnitId", state->adUnitId}});
    state->raiseImpression();
    const AdValue paid = config.paid;
    notify(state->format, "paid",
           {{"adUnitId", state->adUnitId}, {"currencyCode", paid.currencyCode}, {"value", paid.value}});
    state->raisePaid(paid);
  });
  // The countdown and the close button as they are from the first frame
  // (after "shown": a video of no length earns at once).
  tickFullScreen();
}

void AdNetwork::Impl::tickFullScreen() {
  if (!fullScreen) return;
  FullScreen& fs = *fullScreen;
  if (fs.state->destroyed) {
    // The game destroyed the ad in front: it goes without a word.
    dropFullScreenView();
    return;
  }
  if (!fs.parts.root) {
    // Something took the overlay away: the ad is closed.
    closeFullScreen();
    return;
  }
  const double elapsed = std::max(0.0, engine.time().realtimeSinceStartup - fs.shownAt);
  switch (fs.state->format) {
    case AdFormat::Rewarded: {
      const double length = config.rewardedSeconds;
      const double played = length > 0 ? std::min(1.0, elapsed / length) : 1.0;
      if (fs.parts.progress) fs.parts.progress->setFillAmount(static_cast<float>(played));
      // The video plays: a slow zoom and pan over its picture and backdrop.
      if (fs.parts.picture) {
        const float zoom = 1.0f + 0.15f * static_cast<float>(played);
        fs.parts.picture->setLocalScale({zoom, zoom, 1});
        fs.parts.picture->setLocalPosition({static_cast<float>(std::sin(elapsed * 0.8) * 60.0), 60, 0});
      }
      if (fs.parts.backdrop) {
        const float zoom = 1.05f + 0.05f * static_cast<float>(played);
        fs.parts.backdrop->setLocalScale({zoom, zoom, 1});
        fs.parts.backdrop->setLocalPosition({static_cast<float>(-40.0 * played), 0, 0});
      }
      if (!fs.earned && elapsed + 1e-9 >= length) {
        fs.earned = true;
        const std::shared_ptr<AdState> state = fs.state;
        const Reward reward = config.reward;
        post([this, state, reward] {
          if (state->destroyed) return;
          notify(state->format, "reward",
                 {{"adUnitId", state->adUnitId}, {"type", reward.type}, {"amount", reward.amount}});
          state->raiseReward(reward);
        });
      }
      if (fs.parts.countdown)
        fs.parts.countdown->setText(fs.earned ? tr("Reward earned!")
                                              : fillIn(tr("Reward in %d"), {std::to_string(secondsLeft(length - elapsed))}));
      break;
    }
    case AdFormat::Interstitial: {
      const double left = config.interstitialCloseAfter - elapsed;
      const bool closable = left <= 1e-9;
      if (fs.parts.close && fs.parts.close->interactable() != closable) fs.parts.close->setInteractable(closable);
      if (fs.parts.countdown)
        fs.parts.countdown->setText(closable ? std::string() : fillIn(tr("Close in %d"), {std::to_string(secondsLeft(left))}));
      break;
    }
    case AdFormat::AppOpen:
    case AdFormat::Banner:
      break;
  }
}

void AdNetwork::Impl::dropFullScreenView() {
  if (!fullScreen) return;
  if (Ref<GameObject>& root = fullScreen->parts.root) {
    root->setActive(false);
    engine.destroy(*root);
  }
  fullScreen.reset();
  holdGameTime();
}

void AdNetwork::Impl::holdGameTime() { engine.time().held = pauseWhileFullScreen && fullScreen.has_value(); }

void AdNetwork::Impl::closeFullScreen() {
  if (!fullScreen) return;
  // Copied out first, because dropFullScreenView empties fullScreen.
  const std::shared_ptr<AdState> state = fullScreen->state;
  const bool earned = fullScreen->earned;
  dropFullScreenView();
  nlohmann::json details = {{"adUnitId", state->adUnitId}};
  if (state->format == AdFormat::Rewarded) details["earned"] = earned;
  // A reward earned earlier is already in the queue, so it reaches the game before "closed".
  post([this, state, details] {
    notify(state->format, "closed", details);
    state->raiseClosed();
  });
}

// ---------------------------------------------------------------- the frame

void AdNetwork::Impl::pump() {
  // The worker delivers everything due by now while this thread waits, then
  // what it handed to the main loop runs below, in this same frame.
  worker.deliverDue(engine.realNow());
  syncBanners();
  tickFullScreen();
  holdGameTime();
  if (fullScreen || !banners.empty()) keepOverlayOnTop(engine);
  std::vector<std::function<void()>> actions;
  {
    std::lock_guard lock(queueMutex);
    actions.swap(queue);
  }
  // Actions these actions post wait for the next frame.
  for (auto& action : actions) engine.guard(nullptr, "ad main loop", action);
}

}  // namespace engine::adnet
