// MyAdsManager: the one ad manager of the process. It starts the ad SDK two
// seconds after it starts, keeps an interstitial and a rewarded video
// loaded, shows the banner and the full-screen ads when a screen asks,
// silences the game while a full-screen ad is in front and hands out the
// reward of a watched video.
//
// It lives on an object of the first scene that holds one and survives every
// later scene load; a copy met in a later scene removes itself. Screens never
// own it and skip their ad steps when there is none:
//
//   if (MyAdsManager* ads = MyAdsManager::Instance(); ads && ads->isAdmobRewardedAvailable)
//     ads->ShowRewardedVideos();   // the completed event grants the reward
//   else
//     noVideoPanel->setActive(true);
//
// A screen that grants rewards subscribes while it is enabled:
//   ads->onRewardedVideoAdCompletedEvent.subscribe(this, &Screen::OnRewardedVideoComplete);
//
// Threads: the SDK reports its start and every load on its worker thread;
// the manager hands each such report to the main loop and looks there
// whether it still exists before it acts. Everything else runs on the main
// loop.
//
// The delayed steps after a full-screen ad (the reward, the reloads, the
// end of the "other ads" window) run on real seconds: the screen under the
// ad may have stopped the game's time, and a reward earned there must still
// arrive.
//
// App-open ads: one is loaded once the SDK is up and shown when the player
// comes back to the game after at least four minutes away, unless a play
// screen is open, a full-screen ad is in front, or the window after another
// ad (isShowingOtherAds) is still open.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/adnet/mobile_ads.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "game/ads/ad_position_enum.h"
#include "game/ads/ad_screen.h"
#include "game/ads/ads_type.h"

class MyAdsManager : public engine::Component {
  ENGINE_COMPONENT(MyAdsManager)

  // The handler type of the completion event, and of the one-off action a
  // caller may pass instead.
  using actionRewardedCompleted = std::function<void()>;

  // An app-open ad this old (in hours) or older has expired.
  static constexpr double kAppOpenLifetimeHours = 4.0;
  // How long the player must have been away for an app-open ad on return.
  static constexpr double kAppOpenAwaySeconds = 240.0;

  // --- settings (scene fields)
  engine::Ref<engine::GameObject> AD_Panel;  // optional cover panel; only ever hidden
  AdsType adsType = AdsType::TestAds;
  engine::adnet::AdPosition AdmobBannerPosition = engine::adnet::AdPosition::Bottom;
  std::string AdmobAppId;  // kept for the scene; the SDK is not told it
  std::string AdmobBannerId;
  std::string AdmobInterstitialID;
  std::string AdmobRVId;
  std::string AdmobNativeId;  // kept for the scene; no native ads are requested
  std::string AdmobAppOpenId;

  // --- state
  engine::Event<> onRewardedVideoAdCompletedEvent;
  // (The registered manager, `instance`, is kept in the process context:
  // see Instance().)
  bool isAdmobBannerLoaded = false;
  bool isAdmobInitialized = false;
  bool isShowingOtherAds = true;
  std::shared_ptr<engine::adnet::AppOpenAd> appOpenAd;
  std::unique_ptr<engine::adnet::BannerView> bannerView;
  std::unique_ptr<engine::adnet::InterstitialAd> interstitialAd;
  std::unique_ptr<engine::adnet::RewardedAd> rewardedAd;
  bool isAdmobRewardedAvailable = false;
  bool isAdmobInterstitialAvailable = false;
  bool isShowingAppOpenAd = false;
  bool isAdmobFirstTime = true;
  int32_t bannerRetryCount = 0;
  // Called by the next reward instead of the event. It may run long after
  // it was passed (the video may load and play later, or a later video may
  // pay it out), so it must be safe to call then: capture an engine::Ref to
  // the screen, not a raw `this`.
  actionRewardedCompleted rewardedAction;
  double loadTime = 0;  // UTC seconds when appOpenAd finished loading

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<MyAdsManager>& op);

  // The registered manager; if none is, an active one of the loaded scenes
  // (the open scene, then the survivors) is registered and kept across
  // scene loads. Null when the game has none.
  static MyAdsManager* Instance();

  void awake() override;
  void start() override;
  void onDestroy() override;

  // --- called by screens
  void ShowBanner();
  void HideBanner();
  void ShowInterstitialAds();
  void ShowRewardedVideos();
  // `actionToCall` is paid instead of the event, maybe by a later video:
  // see rewardedAction.
  void ShowRewardedVideos(actionRewardedCompleted actionToCall);
  bool IsInterstitialAvailable() const { return isAdmobInterstitialAvailable; }
  bool IsAdmobInterstitialAvailable() const { return isAdmobInterstitialAvailable; }
  bool IsRewardedAvailable() const { return isAdmobRewardedAvailable; }
  bool IsAdmobRewardedAvailable() const { return isAdmobRewardedAvailable; }

  // --- the manager's own steps, also bound in scenes
  void ShowAdmobBanner();
  void HideAdmobBanner();
  void DestroyBannerAd();
  void RequestAdmobBanner();
  void InitializeAdmobRewardedAd();
  void RequestAdmobRewardedAd();
  void LoadAdmobAppOpenAd();
  void ShowAdmobAppOpenAd();

  engine::Routine AdsInitialization();
  // The SDK's start-up completion, on its worker thread: it only hands the
  // rest to the main loop, where `manager` is looked at before anything is
  // touched.
  static void HandleInitCompleteAction(engine::Ref<MyAdsManager> manager,
                                       const engine::adnet::InitializationStatus& initstatus);
  engine::adnet::AdRequest CreateAdRequest() const;
  void RequestAdmobInterstitialAd();
  void Show_Admob_Interstitial();
  void Show_Admob_Rewarded();
  void GiveReward();
  void SetAppOpenBool();
  void ShowAppOpenAd();
  // An app-open ad is loaded and younger than kAppOpenLifetimeHours.
  bool IsAdAvailable() const;

  // The kind of screen open now (adsForScreen tells it).
  void setScreen(AdScreen screen) { screen_ = screen; }
  AdScreen screen() const { return screen_; }
  // An interstitial, rewarded video or app-open ad is in front.
  bool fullScreenAdInFront() const { return fullScreenInFront_; }

 private:
  // Main-loop part of the start-up completion.
  void OnAdsInitialized();

  void OnAdmobBannerAdLoaded();
  void OnAdmobBannerAdFailToLoad(const std::string& reason);

  void OnInterstitialLoaded();
  void OnInterstitialFailedToLoad(const std::string& reason);
  void OnInterstitialFailedToShow(const engine::adnet::AdError& error);
  void OnInterstitialClosed();

  void OnRewardedLoaded();
  void OnRewardedFailedToLoad(const std::string& reason);
  void OnRewardedFailedToShow(const engine::adnet::AdError& error);
  void OnRewardClosed();
  void OnRewardEarned(const engine::adnet::Reward& reward);

  void OnAppOpenAdLoaded(std::shared_ptr<engine::adnet::AppOpenAd> ad, const std::optional<std::string>& error);
  void OnAppOpenAdPresented();
  void OnAppOpenAdDismissed();
  void OnAppOpenAdFailedToPresent(const engine::adnet::AdError& error);
  void OnAppOpenAdImpressionRecorded();
  void OnAppOpenAdPaid(const engine::adnet::AdValue& value);

  void OnFocusChanged(bool focused);
  void hideAdPanel();
  // Refuses (and logs) a show while a full-screen ad is already in front.
  bool refuseWhileInFront(const char* what) const;
  // An interstitial or rewarded video goes in front: the game falls silent.
  void beginFullScreenAd();
  // It closed or failed to show: the game's sound comes back.
  void endFullScreenAd();

  bool duplicate_ = false;  // a second copy, on its way out
  bool fullScreenInFront_ = false;
  AdScreen screen_ = AdScreen::Menu;
  int focusListener_ = 0;
  std::optional<double> awaySince_;  // engine clock seconds when focus was lost
};
