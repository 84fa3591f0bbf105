// The advertising SDK: the calls a mobile ad SDK offers a game, served by a
// simulated ad network of house ads (ad_network.h). Nothing here names a
// game type; a real SDK could fill the same calls.
//
// Threads, as a real SDK delivers them:
//   - initialize's completion and every load result (loaded, failed to
//     load, the app-open load callback) come on the SDK's worker thread,
//     after the network's latency. A caller hands them to its main loop
//     with MobileAds::runOnMainLoop before it touches anything.
//   - the events of a shown ad (opened, closed, failed to show, reward
//     earned, the app-open events) come on the main loop.
//
// Full-screen ads draw as an overlay above the whole screen and take every
// pointer press while they are in front; the banner is a strip at its
// position that takes the presses on itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::adnet {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
// "banner", "interstitial", "rewarded", "app_open" (trace and config names).
const char* formatName(AdFormat format);

// The network's published sample values, for test mode.
namespace sample {
inline constexpr const char* kAppId = "pub-4000000000000000~1000000000";
inline constexpr const char* kBannerId = "pub-4000000000000000/2000000001";
inline constexpr const char* kInterstitialId = "pub-4000000000000000/2000000002";
inline constexpr const char* kRewardedId = "pub-4000000000000000/2000000003";
inline constexpr const char* kNativeId = "pub-4000000000000000/2000000004";
inline constexpr const char* kAppOpenId = "pub-4000000000000000/2000000005";
inline constexpr const char* kKeyword = "house-ads-sample";
}  // namespace sample

// Id forms: "pub-" and a publisher number of 16 digits, then "~" and a
// ten-digit application number (an application id) or "/" and a ten-digit
// unit number (an ad-unit id). A load for a malformed unit id fails.
bool isAppId(std::string_view id);
bool isAdUnitId(std::string_view id);

struct AdError {
  std::string message;
  const std::string& getMessage() const { return message; }
};

struct InitializationStatus {
  bool ready = true;  // the network answered
};

struct Reward {
  std::string type;
  double amount = 0;
};

// What an impression earned: a currency code and an amount in millionths.
struct AdValue {
  std::string currencyCode;
  int64_t value = 0;
};

// A list of handlers, called in the order added. Safe to add to on one
// thread while another raises: raise calls a copy of the list.
template <class... Args>
class AdEvent {
 public:
  void add(std::function<void(Args...)> handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
  }
  void clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }
  void raise(Args... args) const {
    std::vector<std::function<void(Args...)>> copy;
    {
      std::lock_guard lock(mutex_);
      copy = handlers_;
    }
    for (auto& handler : copy) handler(args...);
  }
  size_t size() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void(Args...)>> handlers_;
};

class AdRequest {
 public:
  class Builder {
   public:
    Builder& addKeyword(std::string keyword);
    AdRequest build() const;

   private:
    std::vector<std::string> keywords_;
  };
  const std::vector<std::string>& keywords() const { return keywords_; }

 private:
  std::vector<std::string> keywords_;
};

class MobileAds {
 public:
  // Pause the application while a full-screen ad is in front: the engine's
  // game time stands still (Time::held) from the show to the close, while
  // the ad and whatever waits on real time go on.
  static void setAppPauseWhileFullScreen(bool pause);
  static bool appPauseWhileFullScreen();
  // Starts the network; `onComplete` comes once, on the worker thread.
  static void initialize(std::function<void(const InitializationStatus&)> onComplete);
  static bool initialized();
  // `action` runs on the main loop in a later frame (safe from any thread).
  static void runOnMainLoop(std::function<void()> action);
};

// ---- banner

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// In pixels of the 1920 x 1080 reference screen.
struct AdSize {
  static constexpr int kFullWidth = -1;
  int width = 0;
  int height = 0;
  // The anchored adaptive size for the current orientation at `width`
  // (kFullWidth: the screen's width).
  static AdSize currentOrientationAnchoredAdaptive(int width);
};

class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();  // destroys the view
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  // Once loaded, the view shows itself (unless hidden since).
  void loadAd(const AdRequest& request);
  void show();
  void hide();
  void destroy();

  bool visible() const;
  bool destroyed() const;
  const std::string& adUnitId() const;
  AdSize size() const;
  AdPosition position() const;
  // Where the ad shown now leads when pressed: a screen of the game by its
  // scene name (a house ad's "opens"); empty when it leads nowhere.
  const std::string& landing() const;

  AdEvent<> onAdLoaded;                      // worker thread
  AdEvent<const AdError&> onAdFailedToLoad;  // worker thread
  AdEvent<> onAdClicked;                     // main loop; landing() says where to

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// ---- what the full-screen formats share

struct AdState;

// The interstitial, the rewarded video and the app-open ad: the ad unit each
// was made for, whether it is loaded, and destroy. The state behind one is
// shared with the network's pending work (ad_state.h).
class FullScreenAd {
 public:
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  // Nothing more is shown or raised for it; a pending load delivers nothing.
  void destroy();
  const std::string& adUnitId() const;

 protected:
  explicit FullScreenAd(std::shared_ptr<AdState> state);
  ~FullScreenAd() = default;

  bool isLoaded() const;
  // Shows the loaded ad; with none loaded (or destroyed) it fails to show.
  // `call` names the caller in the log.
  void showAs(const char* call);

  std::shared_ptr<AdState> shared_;
};

// The events of the full-screen ads their own object loads (the interstitial
// and the rewarded video).
struct FullScreenAdEvents {
  AdEvent<> onAdLoaded;                      // worker thread
  AdEvent<const AdError&> onAdFailedToLoad;  // worker thread
  AdEvent<> onAdOpening;                     // main loop
  AdEvent<const AdError&> onAdFailedToShow;  // main loop
  AdEvent<> onAdClosed;                      // main loop
};

// ---- interstitial

class InterstitialAd : public FullScreenAd, public FullScreenAdEvents {
 public:
  explicit InterstitialAd(std::string adUnitId);
  ~InterstitialAd();  // destroys the ad

  void loadAd(const AdRequest& request);
  using FullScreenAd::isLoaded;
  // Shows the loaded ad; with none loaded (or destroyed) it fails to show.
  void show();

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// ---- rewarded video

class RewardedAd : public FullScreenAd, public FullScreenAdEvents {
 public:
  explicit RewardedAd(std::string adUnitId);
  ~RewardedAd();  // destroys the ad

  // May be called again after the video was shown.
  void loadAd(const AdRequest& request);
  using FullScreenAd::isLoaded;
  // Shows the loaded video; with none loaded it fails to show. The reward
  // is earned only by watching to the end; the player then closes it.
  void show();

  AdEvent<const Reward&> onUserEarnedReward;  // main loop

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// ---- app-open ad

enum class ScreenOrientation { Portrait, Landscape };

class AppOpenAd : public FullScreenAd {
 public:
  // Exactly one call per load, on the worker thread: the ad, or null and
  // the load error.
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError* error)>;
  static void load(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request,
                   LoadCallback onLoaded);

  ~AppOpenAd();

  void show();

  AdEvent<> onAdDidPresentFullScreenContent;                     // main loop
  AdEvent<> onAdDidDismissFullScreenContent;                     // main loop
  AdEvent<const AdError&> onAdFailedToPresentFullScreenContent;  // main loop
  AdEvent<> onAdDidRecordImpression;                             // main loop
  AdEvent<const AdValue&> onPaidEvent;                           // main loop

  struct State;
  explicit AppOpenAd(std::shared_ptr<State> state);

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine::adnet
