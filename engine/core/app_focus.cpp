/*
 * Holds the focus flag and passes each change on to the listeners, running each one inside the
 * current engine's guard.
 */
#include "engine/core/app_focus.h"

#include <vector>

namespace engine {

void AppFocus::set(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  // A listener may remove itself or others while it is told.
  std::vector<int> ids;
  for (const auto& [id, listener] : listeners_) ids.push_back(id);
  for (int id : ids) {
    auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;
    // Copied, so the function stays alive if the listener removes itself while it runs.
    auto listener = it->second;
    Engine::current().guard(nullptr, "focus listener", [&] { listener(focused); });
  }
}

int AppFocus::addListener(std::function<void(bool)> listener) {
  const int id = nextId_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void AppFocus::removeListener(int id) { listeners_.erase(id); }

}  // namespace engine
