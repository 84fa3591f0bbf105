// Every state of the game a player meets, as a list: each scene, each salon
// step (every tool of each salon's fullest level in turn), each panel, each
// ad over each screen, each phase of the contest. A state is reached in a
// fresh headless run by playing there through the real pointer path (a few
// steps that no button leads to are set directly: a salon step's goal
// reached, the clock run down, an ad asked for). The drawing tests
// (DrawingMatch) and the benchmarks (scripts/bench) read the same list, so
// what is timed is what is checked.
//
//   const GameState& s = gameState("SalonMode1Step2");
//   std::unique_ptr<StateRun> run = reachState(s, {.width = 1280, .height = 720});
//   if (!run->failure.empty()) ...;   // where it went wrong
//
// Nothing here depends on a test framework: the benchmarks build it too.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/gfx/renderer.h"
#include "engine/runner/runner.h"

namespace game_states {

struct StateRunOptions {
  int width = 1280;
  int height = 720;
  bool consented = false;  // the first start's prompt accepted (ads are asked for)
  std::string content = {};  // the content folder; empty: the default one
  // While a state is reached every so many frames are drawn the default
  // way, as in play, so the kept copies of pictures are those of earlier
  // frames (0: none drawn).
  int drawEvery = 8;
};

// A headless run of the game's own content from one scene, drawing into an
// off-screen surface of the given size, with a data folder of its own.
class StateRun {
 public:
  static constexpr int kFps = 60;

  StateRun(const std::string& scene, const StateRunOptions& options);
  ~StateRun();
  StateRun(const StateRun&) = delete;
  StateRun& operator=(const StateRun&) = delete;

  engine::Runner& runner() { return *runner_; }
  engine::Engine& engine() { return runner_->engine(); }
  engine::Renderer& renderer() { return engine().service<engine::Renderer>(); }
  std::string sceneName() { return engine().scenes().activeSceneName(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  void frames(int n);
  void seconds(double s) { frames(static_cast<int>(s * kFps + 0.5)); }

  // By path in the open scene; a name without '/' is also looked for in the
  // scenes that stay (the ad overlay).
  engine::GameObject* find(const std::string& path);
  bool shown(const std::string& path);
  // Frames until the object is shown; false after `most` seconds.
  bool waitFor(const std::string& path, double most);
  // Frames until the open scene is `scene`; false after `most` seconds.
  bool waitForScene(const std::string& scene, double most);

  engine::Vec2 pointOf(const engine::GameObject& o);
  void press(engine::Vec2 at);
  void release();
  // The finger glides there over a few frames, as a player's would.
  void glide(engine::Vec2 to);
  void click(const std::string& path);
  // Clicks `button`, then waits for `opened` to show (sets failure if not).
  void open(const std::string& button, const std::string& opened, double most = 5);

  // The first failure only: where reaching the state went wrong.
  void fail(const std::string& why) {
    if (failure.empty()) failure = why;
  }
  std::string failure;

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path previousContent_;
  int drawEvery_;
  std::unique_ptr<engine::Runner> runner_;
};

struct GameState {
  std::string name;   // letters and digits: part of test and benchmark names
  std::string scene;  // the scene it is in
  std::function<void(StateRun&)> reach;  // from the first frame; sets failure when it cannot
  // The scene the run starts at, with the first start's prompt accepted (so
  // ads are set up as in play); empty: `scene`, from a fresh data folder.
  std::string start = {};
  // Lasts a few frames only (a bar that leaves at once): there is no
  // stretch of play in it to time.
  bool passing = false;
};

// Tests print a state by its name.
inline void PrintTo(const GameState& state, std::ostream* out) { *out << state.name; }

const std::vector<GameState>& gameStates();
// Throws std::out_of_range for a name not in the list.
const GameState& gameState(const std::string& name);

// A fresh run at the state; its failure says where it went wrong (the run
// is at another scene, a button was missing, a panel did not open).
std::unique_ptr<StateRun> reachState(const GameState& state, StateRunOptions options);

}  // namespace game_states
