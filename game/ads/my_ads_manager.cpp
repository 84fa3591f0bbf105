#include "game/ads/my_ads_manager.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/app_focus.h"
#include "engine/core/engine.h"
#include "engine/core/process_context.h"
#include "engine/platform/log.h"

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
  isAdmobRewardedAvailable = false;
  if (!rewardedAd) {
    InitializeAdmobRewardedAd();
    return;
  }
  rewardedAd->loadAd(CreateAdRequest());
}

void MyAdsManager::OnRewardedLoaded() { isAdmobRewardedAvailable = true; }

void MyAdsManager::OnRewardedFailedToLoad(const std::string& reason) {
  // Not retried: the next show request starts a new load.
  logInfo("MyAdsManager: no rewarded video (" + reason + ")");
}

void MyAdsManager::ShowRewardedVideos() { Show_Admob_Rewarded(); }

void MyAdsManager::ShowRewardedVideos(actionRewardedCompleted actionToCall) {
  // A second press while the first video plays must not change who is paid.
  if (refuseWhileInFront("rewarded video")) return;
  rewardedAction = std::move(actionToCall);
  Show_Admob_Rewarded();
}

void MyAdsManager::Show_Admob_Rewarded() {
  if (refuseWhileInFront("rewarded video")) return;
  if (!rewardedAd || !isAdmobRewardedAvailable) {
    RequestAdmobRewardedAd();
    return;
  }
  isShowingOtherAds = true;
  beginFullScreenAd();
  rewardedAd->show();
}

void MyAdsManager::OnRewardEarned(const Reward& reward) {
  invokeRealTime("GiveReward", 1);
  invokeRealTime("SetAppOpenBool", 2);
}

void MyAdsManager::OnRewardClosed() {
  invokeRealTime("RequestAdmobRewardedAd", 1);
  endFullScreenAd();
}

void MyAdsManager::OnRewardedFailedToShow(const AdError& error) {
  // A stored action waits for the next watched video.
  logWarning("MyAdsManager: the rewarded video failed to show (" + error.getMessage() + ")");
  // As with the interstitial: a video the failure used up is loaded anew,
  // or every later offer would fail the same way.
  if (rewardedAd && !rewardedAd->isLoaded()) {
    isAdmobRewardedAvailable = false;
    invokeRealTime("RequestAdmobRewardedAd", 1);
  }
  invokeRealTime("SetAppOpenBool", 2);
  endFullScreenAd();
}

void MyAdsManager::GiveReward() {
  if (rewardedAction) {
    // Taken out first: the action may store the next one.
    actionRewardedCompleted action = std::exchange(rewardedAction, nullptr);
    engineOf(*this).guard(this, "rewarded action", action);
  } else if (onRewardedVideoAdCompletedEvent.subscriberCount() > 0) {
    // Each subscriber in its own error boundary: one that throws, or a
    // destroyed screen, costs only its own reward.
    onRewardedVideoAdCompletedEvent.raise();
  }
  Audio& audio = engineOf(*this).service<Audio>();
  audio.setPaused(false);
  audio.setMasterVolume(1);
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
  fullScreenInFront_ = true;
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
  fullScreenInFront_ = false;
  hideAdPanel();
  LoadAdmobAppOpenAd();
}

void MyAdsManager::OnAppOpenAdFailedToPresent(const AdError& error) {
  logWarning("Failed to present the ad (reason: " + error.getMessage() + ")");
  appOpenAd = nullptr;  // the SDK lets an ad's own event handler drop it
  fullScreenInFront_ = false;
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
  if (away < kAppOpenAwaySeconds || screen_ == AdScreen::Play || isShowingOtherAds || fullScreenInFront_) return;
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
  Audio& audio = engineOf(*this).service<Audio>();
  audio.setPaused(false);
  audio.setMasterVolume(1);
}
