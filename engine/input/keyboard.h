// Keyboard: key presses for the engine. The window layer, the test host and
// the --script runner all inject through inject(); presses are dispatched at
// the pointer stage, before the per-frame update, in the order they came.
//
// A press goes to the handlers from the highest priority down; the first
// that takes it (returns true) ends its way. The runner's own keys (full
// screen, quit) sit above the game's, so no screen can swallow them.
// Listeners hear every press as it is dispatched, taken or not (the trace).
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/key_chord.h"

namespace engine {

constexpr int kAppKeyPriority = 1000;  // the runner: full screen, quit
constexpr int kScreenKeyPriority = 0;  // the game's screens

class Keyboard : public Service {
 public:
  explicit Keyboard(Engine& engine);
  ~Keyboard() override;

  void inject(KeyChord chord);

  using Handler = std::function<bool(const KeyChord&)>;
  int addHandler(int priority, Handler handler);
  void removeHandler(int id);

  int addListener(std::function<void(const KeyChord&)> listener);
  void removeListener(int id);

  // Keys held down now (the window's key up and down, a gamepad's D-pad
  // and stick), for what moves while a key is held: the salon's tool.
  void setHeld(const std::string& key, bool down);
  bool held(const std::string& key) const { return held_.contains(key); }
  void releaseAll() { held_.clear(); }

 private:
  void dispatch();

  Engine& engine_;
  int stageHandler_ = 0;
  std::vector<KeyChord> queue_;
  struct Entry { int id; int priority; Handler handler; };
  std::vector<Entry> handlers_;
  std::map<int, std::function<void(const KeyChord&)>> listeners_;
  std::set<std::string> held_;
  int nextId_ = 1;
};

}  // namespace engine
