// Delayed calls of a component's operation by name, after a number of game
// seconds, or of real seconds for the few callers whose call must come while
// the game's time stands still (a reward earned over a paused screen). Keyed by (component, operation) so they can be cancelled; all of a
// component's calls go when its object is switched off or destroyed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/anchor.h"

namespace engine {

class Component;
struct Time;

class DelayedCalls {
 public:
  explicit DelayedCalls(const Time& time) : time_(time) {}

  void add(Component& owner, std::string_view operation, double gameSeconds);
  void addRealTime(Component& owner, std::string_view operation, double realSeconds);
  void cancel(const Component& owner, std::string_view operation);
  void cancelAll(const Component& owner);
  bool pending(const Component& owner, std::string_view operation) const;
  size_t count() const { return calls_.size(); }

  // Runs every call that is due, earliest first (ties in the order added).
  void runDue();

 private:
  struct Call {
    AnchorPtr owner;
    std::string operation;
    double due;  // on the clock `realTime` names
    bool realTime;
    uint64_t order;
    bool cancelled = false;
  };
  const Time& time_;
  std::vector<Call> calls_;
  std::vector<Call>* running_ = nullptr;  // the batch runDue is working through
  uint64_t nextOrder_ = 0;
};

}  // namespace engine
