// A test host whose ad manager is the game's own component, made first in
// code (any fixture can have one) and kept across scene loads as the game's
// is, on the simulated network; it counts earned rewards and plays videos.
#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/adnet/ad_network.h"
#include "game/ads/my_ads_manager.h"
#include "game/game_types.h"
#include "tests/support/test_host.h"

namespace testing_support {

inline const std::string kFixtures = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/";

class OfferHost : public TestHost {
 public:
  // `fixture`: a folder of tests/fixtures.
  OfferHost(const std::string& fixture, const engine::adnet::NetworkConfig& config = {})
      : TestHost(kFixtures + fixture, registerGameTypes) {
    network().configure(config);
    network().addListener([this](engine::adnet::AdFormat format, const std::string& what, const nlohmann::json&) {
      if (format == engine::adnet::AdFormat::Rewarded && what == "reward") ++rewards;
    });
    engine::GameObject& holder = engine().createObject("AdsManager");
    ads_ = &holder.addComponent<MyAdsManager>();
    stepSeconds(4);
    if (!ads_->isAdmobRewardedAvailable && config.rewarded.fillRate > 0)
      throw std::runtime_error("no rewarded video loaded at start");
  }
  MyAdsManager& ads() { return *ads_; }
  engine::adnet::AdNetwork& network() { return engine().service<engine::adnet::AdNetwork>(); }

  void watchToEnd() {
    const int before = rewards;
    if (!stepUntil([&] { return rewards > before; }, 60 * 30)) throw std::runtime_error("no reward was earned");
  }
  void closeAd() {
    click("name:AdClose");
    step();
  }
  // A video that is for nothing of the screen's: whatever it pays is the
  // probe's, and the screen's state must not move.
  int probeVideo() {
    // A minute at most: the longest wait between retries.
    if (!stepUntil([&] { return ads_->isAdmobRewardedAvailable; }, 60 * 62))
      throw std::runtime_error("no video loaded again");
    int paid = 0;
    ads_->ShowRewardedVideos([&paid] { ++paid; });
    watchToEnd();
    closeAd();
    stepSeconds(1.2);
    return paid;
  }

  int rewards = 0;

 private:
  MyAdsManager* ads_ = nullptr;
};

}  // namespace testing_support
