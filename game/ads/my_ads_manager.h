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
//   if (MyAdsManager* ads = MyAdsManager::Instance())
//     ads->ShowRewardedVideos(MyAdsManager::rewardTo(*this, "3000 coins", [](Screen& s) { s.payCoins(); }),
//                             [this] { noVideoPanel->setActive(true); });
//   else
//     noVideoPanel->setActive(true);
//
// A reward belongs to the show that earned it: what a video pays is taken
// at the press (the action and what it captured), held by that show alone,
// and paid once when it is watched to the end (a second after the reward,
// or at the close if that comes first), whatever the player taps
// afterwards. A video closed early or failing to show pays nothing and
// leaves nothing behind for the next one; a press with no video loaded
// starts a load (retried with backoff after a no-fill) and gets the
// screen's notice. The completion event is raised only for a video started
// without an action (ShowRewardedVideos(), as a scene may bind it); screens
// that grant through it subscribe while they are enabled:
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
// While any full-screen ad is in front (the app-open card too) the game is
// silent and its game time stands still (the SDK's app-pause option).
//
// App-open ads: one is loaded once the SDK is up and shown when the player
// comes back to the game after at least four minutes away, unless a play
// screen is open, a full-screen ad is in front, or another full-screen ad
// closed less than two seconds ago.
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
  // The action of the video in front, called by its reward instead of the
  // event; an early close or a failed show drops it. It runs a second after
  // the reward, so it must be safe to call then: capture an engine::Ref to
  // the screen, not a raw `this` (rewardTo does).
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
  // `actionToCall` is paid instead of the event, by this video only: see
  // rewardedAction. `whenNoVideo` (may be empty) runs when there is no
  // video to show (a load is then under way) or it fails to show.
  void ShowRewardedVideos(actionRewardedCompleted actionToCall, std::function<void()> whenNoVideo = {});
  // An action that pays `pay(screen)` if the screen is still there and
  // enabled when the reward arrives, and otherwise logs `what` and drops it.
  template <class Screen, class Pay>
  static actionRewardedCompleted rewardTo(Screen& screen, std::string what, Pay pay);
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

  // Seconds the next rewarded load waits after a no-fill: 1, 2, 4... up to
  // 60, and back to none once a load fills.
  static constexpr double kFirstRetrySeconds = 1.0;
  static constexpr double kLongestRetrySeconds = 60.0;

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
  void OnAdmobBannerClicked();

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
  // Shows the loaded video for `action` (null: the event), or starts a load
  // and says so through `whenNoVideo`.
  void showRewarded(actionRewardedCompleted action, std::function<void()> whenNoVideo);
  // A press found no video: a load now, unless one is under way.
  void loadOnPress();
  engine::Routine RetryRewardedLoad(double afterSeconds);
  static void logDroppedReward(const std::string& what);
  void hideAdPanel();
  // Refuses (and logs) a show while a full-screen ad is already in front.
  bool refuseWhileInFront(const char* what) const;
  // An interstitial or rewarded video goes in front: the game falls silent.
  void beginFullScreenAd();
  // It closed or failed to show: the game's sound comes back.
  void endFullScreenAd();

  bool duplicate_ = false;  // a second copy, on its way out
  bool fullScreenInFront_ = false;
  // The show in front: whether it is a rewarded video, and whom to tell
  // when it fails to show.
  bool rewardedInFront_ = false;
  std::function<void()> whenNoVideo_;
  // Rewards earned and waiting for their dispatch a second later, oldest
  // first: a null action raises the event.
  std::vector<actionRewardedCompleted> earned_;
  bool rewardedLoading_ = false;
  double retrySeconds_ = 0;
  std::optional<engine::RoutineId> retryRoutine_;
  // Real time until which an app-open ad would come right after another ad.
  double otherAdsUntil_ = 0;
  AdScreen screen_ = AdScreen::Menu;
  int focusListener_ = 0;
  std::optional<double> awaySince_;  // engine clock seconds when focus was lost
};

template <class Screen, class Pay>
MyAdsManager::actionRewardedCompleted MyAdsManager::rewardTo(Screen& screen, std::string what, Pay pay) {
  return [ref = engine::Ref<Screen>(&screen), what = std::move(what), pay = std::move(pay)]() mutable {
    Screen* live = ref.get();
    if (!live || !live->isActiveAndEnabled()) {
      logDroppedReward(what);
      return;
    }
    pay(*live);
  };
}
