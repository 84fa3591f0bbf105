// AdNetwork: the simulated ad network behind the SDK calls (mobile_ads.h),
// one per engine (engine.service<AdNetwork>()).
//
// How it behaves is a configuration (NetworkConfig): the latency of
// initialisation and loads, whether a load fills (a scripted sequence of
// outcomes first, then a fill rate drawn from the game's seeded random
// source), whether a show fails, how long a rewarded video plays. Time is
// the engine's clock, so on a manual clock (tests, --headless) a run is the
// same every time.
//
// The worker thread: a load's result is decided on the main loop when the
// request is made (so the random source is drawn in a fixed order); the
// worker delivers it, calling the SDK callbacks on its own thread, once the
// engine's clock has passed the load's due time. Each frame, before the
// frame's updates, the network lets the worker deliver everything due and
// waits for it, then runs what was handed to the main loop: the frame a
// result arrives in does not depend on thread timing.
//
// Creatives are house ads read from the content file "ads/house_ads.json":
//   { "ads": [ { "pitch": "Try the Red Carpet studio!",
//                "picture": "art/...png", "backdrop": "art/...png",
//                "opens": "ModeSelection", "scene": "RedCarpetStyle" }, ... ],
//     (opens: where the banner's Play takes the player; scene: the screen
//      it pitches; both optional; an ad is not served on either)
//     "art": { "banner": ..., "card": ..., "close": ..., "tag": ...,
//              "barTrack": ..., "barFill": ..., "cta": ... } }
// A missing or damaged file is logged and the ads draw plain.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/adnet/mobile_ads.h"
#include "engine/core/engine.h"

namespace engine::adnet {

struct FormatBehaviour {
  // Chance that a load fills, 0..1, drawn from engine::random().
  double fillRate = 1.0;
  // Scripted outcomes, used up one per load before the rate is drawn:
  // true = filled, false = no fill.
  std::vector<bool> loads;
  // Chance that showing a loaded ad fails, 0..1.
  double showFailureRate = 0.0;
  // Scripted show outcomes, used up one per show: true = shown, false = fails.
  std::vector<bool> shows;
  // Seconds from the request to the result; the network's loadLatency if unset.
  std::optional<double> latency;
};

struct NetworkConfig {
  double initLatency = 0.5;        // seconds from initialize to its completion
  double loadLatency = 1.0;        // seconds from a load request to its result
  double rewardedSeconds = 5.0;    // how long a rewarded video plays
  double interstitialCloseAfter = 3.0;  // seconds before an interstitial can be closed
  Reward reward{"coins", 1};       // what a watched video reports
  AdValue paid{"USD", 1500};       // what an app-open impression reports
  FormatBehaviour banner;
  FormatBehaviour interstitial;
  FormatBehaviour rewarded;
  FormatBehaviour appOpen;
};

// The --ads file: a JSON object with any of the members above
// ("initLatency", "loadLatency", "rewardedSeconds", "interstitialCloseAfter",
// "reward": {"type", "amount"}, "paid": {"currencyCode", "value"}, and per
// format "banner" / "interstitial" / "rewarded" / "app_open":
// {"fillRate", "loads": [bool...], "showFailureRate", "shows": [bool...],
// "latency"}). Unknown members, wrong types and numbers out of range
// (rates outside 0..1, negative or absurd times) are refused with the reason.
std::optional<NetworkConfig> parseNetworkConfig(const nlohmann::json& document, std::string& error);

// One ad request as the network received it.
struct RequestRecord {
  AdFormat format;
  std::string adUnitId;
  std::vector<std::string> keywords;
};

class AdNetwork : public Service {
 public:
  explicit AdNetwork(Engine& engine);
  ~AdNetwork() override;  // stops and joins the worker

  void configure(NetworkConfig config);
  const NetworkConfig& config() const;

  // What happened, for the trace and tests: (format, what, details), what
  // being "requested", "loaded", "failed_to_load", "shown", "failed_to_show",
  // "reward", "closed", "clicked", "impression", "paid".
  using Listener = std::function<void(AdFormat format, const std::string& what, const nlohmann::json& details)>;
  int addListener(Listener listener);
  void removeListener(int id);

  // Every load request so far, oldest first.
  const std::vector<RequestRecord>& requests() const;
  size_t requestCount(AdFormat format) const;
  int initializeCalls() const;

  // A full-screen ad is in front (and takes the pointer).
  bool fullScreenShowing() const;
  // The format in front, if any.
  std::optional<AdFormat> fullScreenFormat() const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::adnet
