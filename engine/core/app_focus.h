// AppFocus: whether the player has the game in front. The window frontend
// reports focus lost and gained (a phone's app going to the background and
// coming back); scripts can do the same with a "focus" step. Listeners hear
// each change once, on the main loop.
#pragma once

#include <functional>
#include <map>

#include "engine/core/engine.h"

namespace engine {

class AppFocus : public Service {
 public:
  explicit AppFocus(Engine&) {}

  bool focused() const { return focused_; }
  // Tells the listeners when the state changes; the same state again is no news.
  void set(bool focused);

  int addListener(std::function<void(bool focused)> listener);
  void removeListener(int id);

 private:
  bool focused_ = true;
  std::map<int, std::function<void(bool)>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
