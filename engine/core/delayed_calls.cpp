#include "engine/core/delayed_calls.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"

namespace engine {

void DelayedCalls::add(Component& owner, std::string_view operation, double gameSeconds) {
  calls_.push_back({owner.anchor(), std::string(operation), time_.time + gameSeconds, false, nextOrder_++});
}

void DelayedCalls::addRealTime(Component& owner, std::string_view operation, double realSeconds) {
  calls_.push_back(
      {owner.anchor(), std::string(operation), time_.realtimeSinceStartup + realSeconds, true, nextOrder_++});
}

void DelayedCalls::cancel(const Component& owner, std::string_view operation) {
  if (running_)
    for (Call& c : *running_)
      if (c.owner->component == &owner && c.operation == operation) c.cancelled = true;
  std::erase_if(calls_, [&](const Call& c) {
    return c.owner->component == &owner && c.operation == operation;
  });
}

void DelayedCalls::cancelAll(const Component& owner) {
  if (running_)
    for (Call& c : *running_)
      if (c.owner->component == &owner) c.cancelled = true;
  std::erase_if(calls_, [&](const Call& c) { return c.owner->component == &owner; });
}

bool DelayedCalls::pending(const Component& owner, std::string_view operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return c.owner->component == &owner && c.operation == operation;
  });
}

void DelayedCalls::runDue() {
  // Take the due calls out first: a call may add or cancel others.
  std::vector<Call> due;
  std::erase_if(calls_, [&](Call& c) {
    if (!c.owner->alive()) return true;
    if (c.due > (c.realTime ? time_.realtimeSinceStartup : time_.time)) return false;
    due.push_back(std::move(c));
    return true;
  });
  // Game and real dues are on different clocks: of the calls due this
  // frame, the game-time ones run first, each clock's in due order.
  std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    if (a.realTime != b.realTime) return !a.realTime;
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  running_ = &due;
  for (size_t i = 0; i < due.size(); ++i) {
    const Call& c = due[i];
    Component* comp = c.owner->component;
    if (c.cancelled || !comp || !c.owner->alive()) continue;  // undone by an earlier call
    callOperation(comp->gameObject(), comp->typeName(), c.operation, 0);
  }
  running_ = nullptr;
}

}  // namespace engine
