// The in-process test host: the real runner, headless, on a fresh process
// context and a temporary data folder. Tests load scenes by name, step
// frames or seconds, and press, drag and release at objects through the same
// pointer path as the mouse.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/runner/runner.h"
#include "engine/runner/script.h"

namespace testing_support {

std::filesystem::path uniqueTempDir(const std::string& tag);

class TestHost {
 public:
  // `content`: the content folder (defaults to the game's own). `registerTypes`
  // adds the component types the scenes use.
  explicit TestHost(std::filesystem::path content = {}, std::function<void()> registerTypes = {},
                    int fps = 60);
  ~TestHost();

  engine::Engine& engine() { return runner_->engine(); }
  engine::Pointer& pointer() { return runner_->pointer(); }
  engine::Runner& runner() { return *runner_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // Loads a scene at once and makes it live; false if it could not load.
  bool load(const std::string& scene);
  void step(int frames = 1);
  void stepSeconds(double seconds);
  // Steps until `done` holds or `maxFrames` pass; true if it held.
  bool stepUntil(const std::function<bool()>& done, int maxFrames = 600);

  engine::GameObject& object(const std::string& selector);
  template <class T>
  T& component(const std::string& selector) {
    T* c = object(selector).getComponent<T>();
    if (!c) throw std::runtime_error("no such component on '" + selector + "'");
    return *c;
  }

  // Pointer actions, each followed by one frame so the engine sees them.
  void press(const std::string& selector);
  void move(const std::string& selector);
  void release();
  void click(const std::string& selector);
  void drag(const std::string& from, const std::string& to, double seconds);
  engine::Vec2 pointOf(const std::string& selector);

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path previousContent_;
  std::unique_ptr<engine::Runner> runner_;
};

}  // namespace testing_support
