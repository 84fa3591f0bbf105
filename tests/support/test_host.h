// The in-process test host: the real runner, headless, on a fresh process
// context and a temporary data folder. Tests load scenes by name, step
// frames or seconds, and press, drag and release at objects through the same
// pointer path as the mouse.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/runner/runner.h"
#include "engine/runner/script.h"

namespace engine {
class Texture;
}

namespace testing_support {

// The off-screen surface a drawing host draws into.
struct Screen {
  int width = 1280;
  int height = 720;
};

std::filesystem::path uniqueTempDir(const std::string& tag);

// A whole file as text; empty when it cannot be read.
std::string fileText(const std::filesystem::path& file);

class TestHost {
 public:
  // `content`: the content folder (defaults to the game's own when types are
  // given, else an empty build). `registerTypes` adds the component types the
  // scenes use. With `draw`, frames are drawn
  // through the headless SDL frontend and can be read back (drawFrame);
  // without it nothing is drawn, which is faster.
  explicit TestHost(std::filesystem::path content = {}, std::function<void()> registerTypes = {},
                    int fps = 60, std::optional<Screen> draw = std::nullopt);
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
  // Steps one frame and returns it as drawn, before it is presented.
  // Throws unless the host draws.
  std::shared_ptr<engine::Texture> drawFrame();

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
