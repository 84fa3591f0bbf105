#include "game/ads/my_ads_manager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/app_focus.h"
#include "engine/core/engine.h"
#include "engine/core/process_context.h"
#include "engine/platform/log.h"
#include "game/screens/screen_exit.h"

using namespace engine;
using namespace engine::adnet;

namespace {

// The registered manager of this process.
struct AdsManagerRegistration {
  Ref<MyAdsManager> manager;
};

AdsManagerRegistration& registration() { return ProcessContext::current().single<AdsManagerRegistration>(); }

// Hands an SDK report from its worker thread to the main loop; there the
// step runs only if the manager still exists.
template <class Step>
void onMainLoop(const Ref<MyAdsManager>& manager, Step step) {
  MobileAds::runOnMainLoop([manager, step = std::move(step)]() mutable {
    if (MyAdsManager* m = manager.get()) step(*m);
  });
}

// The engine the manager's object runs in (its scene's), else the current one.
Engine& engineOf(const Component& c) {
  if (Scene* s = c.gameObject().scene(); s && s->engine()) return *s->engine();
  return Engine::current();
}

}  // namespace

void MyAdsManager::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, AD_Panel, adsType, AdmobBannerPosition, AdmobAppId, AdmobBannerId, AdmobInterstitialID, AdmobRVId,
                AdmobNativeId, AdmobAppOpenId);
}

void MyAdsManager::ops(OpTable<MyAdsManager>& op) {
  op("ShowBanner", &MyAdsManager::ShowBanner);
  op("HideBanner", &MyAdsManager::HideBanner);
  op("ShowInterstitialAds", &MyAdsManager::ShowInterstitialAds);
  op("ShowRewardedVideos", static_cast<void (MyAdsManager::*)()>(&MyAdsManager::ShowRewardedVideos));
  op("ShowAdmobBanner", &MyAdsManager::ShowAdmobBanner);
  op("HideAdmobBanner", &MyAdsManager::HideAdmobBanner);
  op("DestroyBannerAd", &MyAdsManager::DestroyBannerAd);
  op("RequestAdmobBanner", &MyAdsManager::RequestAdmobBanner);
  op("InitializeAdmobRewardedAd", &MyAdsManager::InitializeAdmobRewardedAd);
  op("RequestAdmobRewardedAd", &MyAdsManager::RequestAdmobRewardedAd);
  op("LoadAdmobAppOpenAd", &MyAdsManager::LoadAdmobAppOpenAd);
  op("ShowAdmobAppOpenAd", &MyAdsManager::ShowAdmobAppOpenAd);
  // Run as delayed calls by name.
  op("RequestAdmobInterstitialAd", &MyAdsManager::RequestAdmobInterstitialAd);
  op("GiveReward", &MyAdsManager::GiveReward);
  op("SetAppOpenBool", &MyAdsManager::SetAppOpenBool);
}

// ---------------------------------------------------------------- the one manager

MyAdsManager* MyAdsManager::Instance() {
  AdsManagerRegistration& reg = registration();
  if (MyAdsManager* m = reg.manager.get()) return m;
  Engine* engine = Engine::currentOrNull();
  if (!engine) return nullptr;
  // While a scene switch is under way the open scene is on its way out (its
  // screens ask here as they switch off): a manager of it is not taken up
  // then. Its managers woke and registered long ago.
  std::vector<Scene*> scenes;
  if (!engine->scenes().switchPending()) scenes.push_back(&engine->activeScene());
  scenes.push_back(&engine->persistentScene());
  for (Scene* scene : scenes) {
    for (const auto& root : scene->roots()) {
      for (MyAdsManager* m : root->getComponentsInChildren<MyAdsManager>()) {
        if (!m->isActiveAndEnabled() || m->duplicate_ || m->gameObject().destroyPending()) continue;
        reg.manager = m;
        engine->dontDestroyOnLoad(m->gameObject());
        return m;
      }
    }
  }
  return nullptr;
}

void MyAdsManager::awake() {
  AdsManagerRegistration& reg = registration();
  MyAdsManager* current = reg.manager.get();
  if (!current) {
    reg.manager = this;
    engineOf(*this).dontDestroyOnLoad(gameObject());
    return;
  }
  if (current == this) return;
  duplicate_ = true;
  logInfo("MyAdsManager on '" + gameObject().path() + "': an ad manager is already running (on '" +
          current->gameObject().path() + "'); this copy removes itself");
  engineOf(*this).destroy(gameObject());
}

void MyAdsManager::start() {
  if (duplicate_) return;
  Engine& engine = engineOf(*this);
  if (adsType == AdsType::TestAds) {
    AdmobAppId = sample::kAppId;
    AdmobBannerId = sample::kBannerId;
    AdmobInterstitialID = sample::kInterstitialId;
    AdmobRVId = sample::kRewardedId;
    AdmobNativeId = sample::kNativeId;
    AdmobAppOpenId = sample::kAppOpenId;
  }
  Ref<MyAdsManager> self(this);
  focusListener_ = engine.service<AppFocus>().addListener([self](bool focused) {
    if (MyAdsManager* m = self.get()) m->OnFocusChanged(focused);
  });
  startRoutine(AdsInitialization());
}

void MyAdsManager::onDestroy() {
  if (focusListener_ != 0) {
    if (AppFocus* focus = engineOf(*this).findService<AppFocus>()) focus->removeListener(focusListener_);
    focusListener_ = 0;
  }
  AdsManagerRegistration& reg = registration();
  if (reg.manager.get() == this) reg.manager = nullptr;
}

// ---------------------------------------------------------------- start-up

Routine MyAdsManager::AdsInitialization() {
  co_await seconds(2);
  MobileAds::setAppPauseWhileFullScreen(true);
  MobileAds::initialize([self = Ref<MyAdsManager>(this)](const InitializationStatus& status) {
    HandleInitCompleteAction(self, status);
  });
}

void MyAdsManager::HandleInitCompleteAction(Ref<MyAdsManager> manager, const InitializationStatus& initstatus) {
  onMainLoop(manager, [](MyAdsManager& m) { m.OnAdsInitialized(); });
}

void MyAdsManager::OnAdsInitialized() {
  isAdmobInitialized = true;
  InitializeAdmobRewardedAd();
  RequestAdmobInterstitialAd();
  ShowBanner();
  LoadAdmobAppOpenAd();  // ready for the player's first return to the game
}

AdRequest MyAdsManager::CreateAdRequest() const {
  AdRequest::Builder builder;
  if (adsType == AdsType::TestAds) builder.addKeyword(sample::kKeyword);
  return builder.build();
}

// ---------------------------------------------------------------- banner

void MyAdsManager::RequestAdmobBanner() {
  if (!isAdmobInitialized) return;
  DestroyBannerAd();
  bannerView = std::make_unique<BannerView>(AdmobBannerId, AdSize::currentOrientationAnchoredAdaptive(AdSize::kFullWidth),
                                            AdmobBannerPosition);
  Ref<MyAdsManager> self(this);
  bannerView->onAdLoaded.add([self] { onMainLoop(self, [](MyAdsManager& m) { m.OnAdmobBannerAdLoaded(); }); });
  bannerView->onAdFailedToLoad.add([self](const AdError& error) {
    onMainLoop(self, [reason = error.getMessage()](MyAdsManager& m) { m.OnAdmobBannerAdFailToLoad(reason); });
  });
  bannerView->onAdClicked.add([self] {
    if (MyAdsManager* m = self.get()) m->OnAdmobBannerClicked();
  });
  // No show call: a loaded view shows itself.
  bannerView->loadAd(CreateAdRequest());
}

void MyAdsManager::OnAdmobBannerAdLoaded() {
  isAdmobBannerLoaded = true;
  // The view shows itself once loaded; a level opened meanwhile keeps it away.
  if (screen_ == AdScreen::Play) HideAdmobBanner();
}

void MyAdsManager::OnAdmobBannerAdFailToLoad(const std::string& reason) {
  isAdmobBannerLoaded = false;
  bannerRetryCount += 1;
  logWarning("MyAdsManager: the banner failed to load (" + reason + "), failure " + std::to_string(bannerRetryCount));
  // One retry per process, at once; after that the game goes without.
  if (bannerRetryCount <= 1) {
    RequestAdmobBanner();
    isAdmobFirstTime = false;
  }
}

// A house ad leads to a screen of the game: its press opens that screen, as
// the screen's own way out would, unless the player is there already or on
// her way elsewhere.
void MyAdsManager::OnAdmobBannerClicked() {
  const std::string landing = bannerView ? bannerView->landing() : std::string();
  Engine& engine = engineOf(*this);
  if (landing.empty()) {
    logInfo("MyAdsManager: the banner's ad leads nowhere; the press opens nothing");
  } else if (fullScreenInFront_ || screen_ == AdScreen::Play || engine.scenes().switchPending()) {
    logInfo("MyAdsManager: the banner's press for '" + landing + "' comes while the screen is busy; ignored");
  } else if (engine.scenes().activeSceneName() == landing) {
    logInfo("MyAdsManager: the banner's ad leads to '" + landing + "', the screen already open");
  } else if (!ScreenExit::canOpen(landing)) {
    logWarning("MyAdsManager: the banner's ad leads to '" + landing + "', which is not in the game");
  } else if (!engine.scenes().loadScene(landing)) {
    logWarning("MyAdsManager: the banner's ad could not open '" + landing + "'");
  }
}

void MyAdsManager::ShowBanner() {
  if (isAdmobFirstTime) {
    // Screens ask as they open, before the SDK is up: a request then would
    // be dropped and the banner lost for the whole process. Start-up asks
    // again once the SDK is ready.
    if (!isAdmobInitialized) return;
    isAdmobFirstTime = false;
    RequestAdmobBanner();
    return;
  }
  ShowAdmobBanner();
}

void MyAdsManager::HideBanner() { HideAdmobBanner(); }

void MyAdsManager::ShowAdmobBanner() {
  if (bannerView && isAdmobBannerLoaded) bannerView->show();
}

void MyAdsManager::HideAdmobBanner() {
  if (bannerView && isAdmobBannerLoaded) bannerView->hide();
}

void MyAdsManager::DestroyBannerAd() {
  // The handle and the loaded flag stay as they are.
  if (bannerView) bannerView->destroy();
}

// ---------------------------------------------------------------- interstitial

void MyAdsManager::RequestAdmobInterstitialAd() {
  if (!isAdmobInitialized) return;
  isAdmobInterstitialAvailable = false;
  if (interstitialAd) interstitialAd->destroy();
  interstitialAd = std::make_unique<InterstitialAd>(AdmobInterstitialID);
  Ref<MyAdsManager> self(this);
  interstitialAd->onAdLoaded.add([self] { onMainLoop(self, [](MyAdsManager& m) { m.OnInterstitialLoaded(); }); });
  interstitialAd->onAdFailedToLoad.add([self](const AdError& error) {
    onMainLoop(self, [reason = error.getMessage()](MyAdsManager& m) { m.OnInterstitialFailedToLoad(reason); });
  });
  interstitialAd->onAdFailedToShow.add([self](const AdError& error) {
    if (MyAdsManager* m = self.get()) m->OnInterstitialFailedToShow(error);
  });
  interstitialAd->onAdClosed.add([self] {
    if (MyAdsManager* m = self.get()) m->OnInterstitialClosed();
  });
  interstitialAd->loadAd(CreateAdRequest());
}

void MyAdsManager::OnInterstitialLoaded() { isAdmobInterstitialAvailable = true; }

void MyAdsManager::OnInterstitialFailedToLoad(const std::string& reason) {
  // Not retried: the next show request starts a new load.
  logInfo("MyAdsManager: no interstitial (" + reason + ")");
}

void MyAdsManager::ShowInterstitialAds() { Show_Admob_Interstitial(); }

void MyAdsManager::Show_Admob_Interstitial() {
  if (refuseWhileInFront("interstitial")) return;
  if (!interstitialAd || !isAdmobInterstitialAvailable) {
    RequestAdmobInterstitialAd();
    return;
  }
  isShowingOtherAds = true;
  beginFullScreenAd();
  interstitialAd->show();  // stays "available" while in front
}

void MyAdsManager::OnInterstitialClosed() {
  isAdmobInterstitialAvailable = false;
  invokeRealTime("RequestAdmobInterstitialAd", 1);
  invokeRealTime("SetAppOpenBool", 2);
  endFullScreenAd();
}

void MyAdsManager::OnInterstitialFailedToShow(const AdError& error) {
  logWarning("MyAdsManager: the interstitial failed to show (" + error.getMessage() + ")");
  // The next show request tries the same ad again, while the SDK still
  // holds it loaded. An ad the failure used up would only fail again, for
  // good: it is replaced as after a close.
  if (interstitialAd && !interstitialAd->isLoaded()) {
    isAdmobInterstitialAvailable = false;
    invokeRealTime("RequestAdmobInterstitialAd", 1);
  }
  invokeRealTime("SetAppOpenBool", 2);
  endFullScreenAd();
}

// ---------------------------------------------------------------- rewarded video

void MyAdsManager::InitializeAdmobRewardedAd() {
  if (!isAdmobInitialized) return;
  isAdmobRewardedAvailable = false;
  rewardedAd = std::make_unique<RewardedAd>(AdmobRVId);
  Ref<MyAdsManager> self(this);
  rewardedAd->onAdLoaded.add([self] { onMainLoop(self, [](MyAdsManager& m) { m.OnRewardedLoaded(); }); });
  rewardedAd->onAdFailedToLoad.add([self](const AdError& error) {
    onMainLoop(self, [reason = error.getMessage()](MyAdsManager& m) { m.OnRewardedFailedToLoad(reason); });
  });
  rewardedAd->onAdFailedToShow.add([self](const AdError& error) {
    if (MyAdsManager* m = self.get()) m->OnRewardedFailedToShow(error);
  });
  rewardedAd->onAdClosed.add([self] {
    if (MyAdsManager* m = self.get()) m->OnRewardClosed();
  });
  rewardedAd->onUserEarnedReward.add([self](const Reward& reward) {
    if (MyAdsManager* m = self.get()) m->OnRewardEarned(reward);
  });
  RequestAdmobRewardedAd();
}

void MyAdsManager::RequestAdmobRewardedAd() {
  if (!isAdmobInitialized) return;
  // One load at a time: a second one beside it would only race it.
  if (rewardedLoading_) return;
  isAdmobRewardedAvailable = false;
  if (!rewardedAd) {
    InitializeAdmobRewardedAd();
    return;
  }
  if (retryRoutine_) {
    stopRoutine(*retryRoutine_);
    retryRoutine_.reset();
  }
  rewardedLoading_ = true;
  rewardedAd->loadAd(CreateAdRequest());
}

void MyAdsManager::OnRewardedLoaded() {
  rewardedLoading_ = false;
  retrySeconds_ = 0;
  isAdmobRewardedAvailable = true;
}

void MyAdsManager::OnRewardedFailedToLoad(const std::string& reason) {
  rewardedLoading_ = false;
  // Tried again by itself, each time a little later: one no-fill must not
  // leave the game without videos until it is restarted.
  retrySeconds_ = retrySeconds_ <= 0 ? kFirstRetrySeconds : std::min(retrySeconds_ * 2, kLongestRetrySeconds);
  logInfo("MyAdsManager: no rewarded video (" + reason + "); the next load in " + std::to_string(retrySeconds_) +
          " s, or at the next press");
  if (retryRoutine_) stopRoutine(*retryRoutine_);
  retryRoutine_ = startRoutine(RetryRewardedLoad(retrySeconds_));
}

// Real seconds: the game's time may stand still (a paused level).
Routine MyAdsManager::RetryRewardedLoad(double afterSeconds) {
  co_await realSeconds(static_cast<float>(afterSeconds));
  retryRoutine_.reset();
  if (!isAdmobRewardedAvailable) RequestAdmobRewardedAd();
}

void MyAdsManager::loadOnPress() {
  if (isAdmobRewardedAvailable || rewardedLoading_) return;
  RequestAdmobRewardedAd();
}

void MyAdsManager::ShowRewardedVideos() { Show_Admob_Rewarded(); }

void MyAdsManager::ShowRewardedVideos(actionRewardedCompleted actionToCall, std::function<void()> whenNoVideo) {
  if (!actionToCall) {
    // An empty action would pay nothing: it goes as the event.
    logWarning("MyAdsManager: a rewarded video was asked for with an empty action; the event pays it");
  }
  showRewarded(std::move(actionToCall), std::move(whenNoVideo));
}

void MyAdsManager::Show_Admob_Rewarded() { showRewarded(nullptr, nullptr); }

void MyAdsManager::showRewarded(actionRewardedCompleted action, std::function<void()> whenNoVideo) {
  // A second press while the first video plays must not change who is paid.
  if (refuseWhileInFront("rewarded video")) return;
  if (!rewardedAd || !isAdmobRewardedAvailable) {
    loadOnPress();
    if (whenNoVideo) engineOf(*this).guard(this, "no-video notice", whenNoVideo);
    return;
  }
  isShowingOtherAds = true;
  // Used up by this show, whatever comes of it.
  isAdmobRewardedAvailable = false;
  rewardedAction = std::move(action);
  whenNoVideo_ = std::move(whenNoVideo);
  rewardedInFront_ = true;
  beginFullScreenAd();
  rewardedAd->show();
}

void MyAdsManager::OnRewardEarned(const Reward& reward) {
  if (!rewardedInFront_) {
    logWarning("MyAdsManager: a reward came with no rewarded video in front; nothing is paid");
    return;
  }
  // Taken now: the dispatch a second later pays this show's offer, even if
  // another video has been started by then.
  earned_.push_back(std::exchange(rewardedAction, nullptr));
  if (!earned_.back()) earned_.back() = [this] { onRewardedVideoAdCompletedEvent.raise(); };
  invokeRealTime("GiveReward", 1);
  invokeRealTime("SetAppOpenBool", 2);
}

void MyAdsManager::OnRewardClosed() {
  // Closed before the end: its offer goes with it.
  rewardedAction = nullptr;
  whenNoVideo_ = nullptr;
  rewardedInFront_ = false;
  invokeRealTime("RequestAdmobRewardedAd", 1);
  endFullScreenAd();
  // A watched video closed before its dispatch is paid now, before the
  // screen under it can take a press: a tap right after the close must not
  // come first (and leave, or start another video). The delayed dispatch
  // then finds nothing left.
  while (!earned_.empty()) GiveReward();
}

void MyAdsManager::OnRewardedFailedToShow(const AdError& error) {
  logWarning("MyAdsManager: the rewarded video failed to show (" + error.getMessage() + "); its offer is dropped");
  rewardedAction = nullptr;
  rewardedInFront_ = false;
  std::function<void()> notice = std::exchange(whenNoVideo_, nullptr);
  // A video the failure used up is loaded anew, or every later offer would
  // fail the same way.
  if (rewardedAd && !rewardedAd->isLoaded()) {
    isAdmobRewardedAvailable = false;
    invokeRealTime("RequestAdmobRewardedAd", 1);
  } else if (rewardedAd) {
    isAdmobRewardedAvailable = true;  // still loaded: the next press tries it again
  }
  invokeRealTime("SetAppOpenBool", 2);
  endFullScreenAd();
  if (notice) engineOf(*this).guard(this, "no-video notice", notice);
}

void MyAdsManager::GiveReward() {
  if (!earned_.empty()) {
    // Taken out first: paying may start the next video.
    actionRewardedCompleted pay = std::move(earned_.front());
    earned_.erase(earned_.begin());
    // An event raise guards each subscriber itself: one that throws, or a
    // destroyed screen, costs only its own reward.
    engineOf(*this).guard(this, "rewarded action", pay);
  }
  // The sound comes back with the ad's close, not while it is still in front.
  if (!fullScreenInFront_) {
    Audio& audio = engineOf(*this).service<Audio>();
    audio.setPaused(false);
    audio.setMasterVolume(1);
  }
}

void MyAdsManager::logDroppedReward(const std::string& what) {
  logInfo("MyAdsManager: the screen that offered " + what + " has gone; its watched video pays nothing");
}

void MyAdsManager::SetAppOpenBool() { isShowingOtherAds = false; }

// ---------------------------------------------------------------- app-open ad

bool MyAdsManager::IsAdAvailable() const {
  if (!appOpenAd) return false;
  // Rounded to the microsecond: the calendar time is the clock plus a large
  // origin, and that sum must not make an ad of exactly four hours look
  // a hair younger.
  const double ageSeconds = std::round((engineOf(*this).utcNow() - loadTime) * 1e6) / 1e6;
  return ageSeconds / 3600.0 < kAppOpenLifetimeHours;
}

void MyAdsManager::LoadAdmobAppOpenAd() {
  if (IsAdAvailable()) return;
  AppOpenAd::load(AdmobAppOpenId, ScreenOrientation::Portrait, CreateAdRequest(),
                  [self = Ref<MyAdsManager>(this)](std::shared_ptr<AppOpenAd> ad, const AdError* error) {
                    std::optional<std::string> reason;
                    if (error) reason = error->getMessage();
                    onMainLoop(self, [ad = std::move(ad), reason](MyAdsManager& m) mutable {
                      m.OnAppOpenAdLoaded(std::move(ad), reason);
                    });
                  });
}

void MyAdsManager::OnAppOpenAdLoaded(std::shared_ptr<AppOpenAd> ad, const std::optional<std::string>& error) {
  if (error) {
    logWarning("Failed to load the ad. (reason: " + *error + ")");
    return;
  }
  if (!ad) {
    logWarning("Failed to load the ad. (reason: the network sent no ad)");
    return;
  }
  appOpenAd = std::move(ad);
  loadTime = engineOf(*this).utcNow();
}

void MyAdsManager::ShowAdmobAppOpenAd() {
  if (!IsAdAvailable() || isShowingAppOpenAd) return;
  if (refuseWhileInFront("app-open ad")) return;
  Ref<MyAdsManager> self(this);
  appOpenAd->onAdDidPresentFullScreenContent.add([self] {
    if (MyAdsManager* m = self.get()) m->OnAppOpenAdPresented();
  });
  appOpenAd->onAdDidDismissFullScreenContent.add([self] {
    if (MyAdsManager* m = self.get()) m->OnAppOpenAdDismissed();
  });
  appOpenAd->onAdFailedToPresentFullScreenContent.add([self](const AdError& error) {
    if (MyAdsManager* m = self.get()) m->OnAppOpenAdFailedToPresent(error);
  });
  appOpenAd->onAdDidRecordImpression.add([self] {
    if (MyAdsManager* m = self.get()) m->OnAppOpenAdImpressionRecorded();
  });
  appOpenAd->onPaidEvent.add([self](const AdValue& value) {
    if (MyAdsManager* m = self.get()) m->OnAppOpenAdPaid(value);
  });
  beginFullScreenAd();
  appOpenAd->show();
}

void MyAdsManager::ShowAppOpenAd() {
  ShowAdmobAppOpenAd();
  hideAdPanel();
}

void MyAdsManager::OnAppOpenAdPresented() {
  logInfo("Displayed app open ad");
  isShowingAppOpenAd = true;
  hideAdPanel();
}

void MyAdsManager::OnAppOpenAdDismissed() {
  logInfo("Closed app open ad");
  appOpenAd = nullptr;  // the SDK lets an ad's own event handler drop it
  isShowingAppOpenAd = false;
  endFullScreenAd();
  hideAdPanel();
  LoadAdmobAppOpenAd();
}

void MyAdsManager::OnAppOpenAdFailedToPresent(const AdError& error) {
  logWarning("Failed to present the ad (reason: " + error.getMessage() + ")");
  appOpenAd = nullptr;  // the SDK lets an ad's own event handler drop it
  endFullScreenAd();
  hideAdPanel();
  LoadAdmobAppOpenAd();
}

void MyAdsManager::OnAppOpenAdImpressionRecorded() { logInfo("Recorded ad impression"); }

void MyAdsManager::OnAppOpenAdPaid(const AdValue& value) {
  logInfo("Received paid event. (currency: " + value.currencyCode + ", value: " + std::to_string(value.value));
}


// The player came back to the game window: an app-open ad after a long
// enough absence, never over a level or another ad.
void MyAdsManager::OnFocusChanged(bool focused) {
  const double now = engineOf(*this).realNow();
  if (!focused) {
    awaySince_ = now;
    return;
  }
  if (!awaySince_) return;
  const double away = now - *awaySince_;
  awaySince_.reset();
  // isShowingOtherAds starts set and stays set after a video closed early,
  // so it would keep the ad away for good: the window after the last
  // full-screen ad is timed here instead.
  if (away < kAppOpenAwaySeconds || screen_ == AdScreen::Play || fullScreenInFront_ || now < otherAdsUntil_) return;
  if (IsAdAvailable()) ShowAppOpenAd();
  else LoadAdmobAppOpenAd();  // for the next return
}

// ---------------------------------------------------------------- helpers

void MyAdsManager::hideAdPanel() {
  if (AD_Panel) AD_Panel->setActive(false);
}

bool MyAdsManager::refuseWhileInFront(const char* what) const {
  if (!fullScreenInFront_) return false;
  logInfo(std::string("MyAdsManager: a full-screen ad is already in front; the ") + what + " request is ignored");
  return true;
}

void MyAdsManager::beginFullScreenAd() {
  fullScreenInFront_ = true;
  Audio& audio = engineOf(*this).service<Audio>();
  audio.setPaused(true);
  audio.setMasterVolume(0);
}

void MyAdsManager::endFullScreenAd() {
  fullScreenInFront_ = false;
  otherAdsUntil_ = engineOf(*this).realNow() + 2;
  Audio& audio = engineOf(*this).service<Audio>();
  audio.setPaused(false);
  audio.setMasterVolume(1);
}
