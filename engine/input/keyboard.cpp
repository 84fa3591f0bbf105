/*
 * Queues key presses and, at each pointer stage, offers them to the listeners and then to the
 * handlers until one takes the press. The set of held keys is separate state: setHeld() queues no
 * press and dispatch() does not read it. Handlers and listeners draw their ids from one counter.
 */
#include "engine/input/keyboard.h"

#include <algorithm>

namespace engine {

Keyboard::Keyboard(Engine& engine) : engine_(engine) {
  stageHandler_ = engine_.addStageHandler(Stage::Pointer, [this] { dispatch(); });
}

Keyboard::~Keyboard() { engine_.removeStageHandler(stageHandler_); }

void Keyboard::inject(KeyChord chord) { queue_.push_back(std::move(chord)); }

int Keyboard::addHandler(int priority, Handler handler) {
  const int id = nextId_++;
  handlers_.push_back({id, priority, std::move(handler)});
  // The sort is stable, so equal priorities keep the order they were added in: ids 1, 2, 3 with
  // priorities 0, 1000, 0 run as 2, 1, 3.
  std::stable_sort(handlers_.begin(), handlers_.end(),
                   [](const Entry& a, const Entry& b) { return a.priority > b.priority; });
  return id;
}

void Keyboard::removeHandler(int id) {
  std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
}

int Keyboard::addListener(std::function<void(const KeyChord&)> listener) {
  const int id = nextId_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void Keyboard::removeListener(int id) { listeners_.erase(id); }

void Keyboard::setHeld(const std::string& key, bool down) {
  if (down) held_.insert(key);
  else held_.erase(key);
}

void Keyboard::dispatch() {
  // A handler may inject, add or remove handlers: work on copies.
  const std::vector<KeyChord> presses = std::move(queue_);
  // A moved-from vector has no promised content. Once emptied, it collects what handlers inject
  // for the next dispatch.
  queue_.clear();
  for (const KeyChord& chord : presses) {
    const auto listeners = listeners_;
    // A structured binding is captured by name: clang refuses it in a lambda.
    for (const auto& [id, listener] : listeners)
      engine_.guard(nullptr, "key listener", [&, &listener = listener] { listener(chord); });
    const std::vector<Entry> handlers = handlers_;
    for (const Entry& e : handlers) {
      // A handler removed by an earlier one during this press is still in the copy and must not
      // run.
      if (std::none_of(handlers_.begin(), handlers_.end(), [&](const Entry& live) { return live.id == e.id; }))
        continue;
      bool taken = false;
      engine_.guard(nullptr, "key handler", [&] { taken = e.handler(chord); });
      if (taken) break;
    }
  }
}

}  // namespace engine
