// Event<Args...>: a list of (subscriber, handler) pairs called in
// subscription order. Subscribing the same pair twice keeps one entry;
// handlers may subscribe or unsubscribe while the event is being raised.
//
//   Event<> onRewardedVideoAdCompletedEvent;
//   onRewardedVideoAdCompletedEvent.subscribe(this, &ModeSelection::OnRewardedVideoComplete);
//   onRewardedVideoAdCompletedEvent.unsubscribe(this, &ModeSelection::OnRewardedVideoComplete);
//   onRewardedVideoAdCompletedEvent.raise();
#pragma once

#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace engine {

// Runs a subscriber's handler inside the error boundary.
void guardEventCall(Component* asComponent, const std::function<void()>& call);

template <class... Args>
class Event {
 public:
  template <class S>
  void subscribe(S* subscriber, void (S::*handler)(Args...)) {
    Key key = keyOf(subscriber, handler);
    for (const auto& e : entries_) if (e.key == key && e.live) return;
    Entry e{key, nullptr, nullptr, [subscriber, handler](Args... a) { (subscriber->*handler)(a...); }, true};
    // A destroyed component subscriber is skipped rather than called.
    if constexpr (std::is_base_of_v<Component, S>) { e.component = subscriber; e.anchor = subscriber->anchor(); }
    entries_.push_back(std::move(e));
  }

  template <class S>
  void unsubscribe(S* subscriber, void (S::*handler)(Args...)) {
    Key key = keyOf(subscriber, handler);
    for (auto& e : entries_) if (e.key == key) e.live = false;
    if (raising_ == 0) prune();
  }

  void raise(Args... args) {
    ++raising_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      if (!entries_[i].live) continue;
      if (entries_[i].component && !entries_[i].anchor->alive()) { entries_[i].live = false; continue; }
      auto fn = entries_[i].fn;
      guardEventCall(entries_[i].component, [&] { fn(args...); });
    }
    if (--raising_ == 0) prune();
  }

  size_t subscriberCount() const {
    size_t n = 0;
    for (const auto& e : entries_) n += e.live ? 1 : 0;
    return n;
  }
  void clear() { for (auto& e : entries_) e.live = false; if (raising_ == 0) prune(); }

 private:
  struct Key {
    const void* subscriber;
    unsigned char handler[2 * sizeof(void*)];
    bool operator==(const Key& o) const {
      return subscriber == o.subscriber && std::memcmp(handler, o.handler, sizeof handler) == 0;
    }
  };
  struct Entry {
    Key key;
    Component* component;
    AnchorPtr anchor;
    std::function<void(Args...)> fn;
    bool live;
  };

  template <class S, class H>
  static Key keyOf(S* s, H h) {
    static_assert(sizeof(H) <= sizeof(Key::handler));
    Key k{s, {}};
    std::memcpy(k.handler, &h, sizeof h);
    return k;
  }
  void prune() {
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
  }

  std::vector<Entry> entries_;
  int raising_ = 0;
};

}  // namespace engine
