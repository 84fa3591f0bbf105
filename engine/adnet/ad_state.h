// The state an ad object shares with the network's pending work. Jobs on
// the worker and actions queued for the main loop hold it by shared_ptr, so
// an ad object may go at any time: its destructor detaches it (owner null)
// and whatever is still pending then delivers nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/adnet/mobile_ads.h"

namespace engine::adnet {

struct AdState {
  AdState(AdFormat format, std::string adUnitId) : format(format), adUnitId(std::move(adUnitId)) {}
  virtual ~AdState() = default;

  const AdFormat format;
  const std::string adUnitId;
  std::atomic<bool> destroyed{false};
  std::atomic<bool> loaded{false};
  // The last load carried the test keyword: the ad is tagged "Test ad".
  std::atomic<bool> testMode{false};
  // The house ad the last filled load chose, and a count of filled loads so
  // a view can tell that it shows an older one.
  std::atomic<size_t> creative{0};
  std::atomic<uint64_t> fills{0};

  // The owner's events, raised only while the owner exists. The owner's
  // destructor takes the same (recursive) lock, so it waits for a raise in
  // progress on another thread, and a handler may destroy its own ad.
  virtual void raiseLoaded() = 0;
  virtual void raiseFailedToLoad(const AdError& error) = 0;
  virtual void raiseOpened() {}
  virtual void raiseFailedToShow(const AdError& error) {}
  virtual void raiseClosed() {}
  virtual void raiseReward(const Reward& reward) {}
  virtual void raiseImpression() {}
  virtual void raisePaid(const AdValue& value) {}
  virtual void raiseClicked() {}

 protected:
  std::recursive_mutex ownerMutex_;
};

// The common part of the four states: a pointer to the owner.
template <class Owner>
struct OwnedAdState : AdState {
  using AdState::AdState;

  void attach(Owner* owner) {
    std::lock_guard lock(ownerMutex_);
    owner_ = owner;
  }
  // The owner is going: nothing reaches it after this returns.
  void detach() {
    std::lock_guard lock(ownerMutex_);
    owner_ = nullptr;
    destroyed = true;
  }
  template <class F>
  void withOwner(F&& f) {
    std::lock_guard lock(ownerMutex_);
    if (owner_) f(*owner_);
  }

 private:
  Owner* owner_ = nullptr;
};

}  // namespace engine::adnet
