// Engine: one running game. It owns the clock, time, scenes, routines,
// delayed calls and the per-engine services (tweens, input, drawing...), and
// steps frames in a fixed order:
//
//   platform events → trigger contacts → pointer → start → update →
//   routines due → tweens → delayed calls → draw → end-of-frame routines →
//   deferred destroys → pending scene switch
//
// Every call into a component runs inside guard(): an error is logged with
// the component type, object path and callback, and the frame goes on.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/delayed_calls.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace engine {

// Stages that layers outside the core plug into.
enum class Stage { PlatformEvents, Contacts, Pointer, Tweens, Draw, EndOfFrame, Count };

// A per-engine service made on first use: engine.service<Tweens>().
class Service {
 public:
  virtual ~Service() = default;
};

struct CaughtError {
  std::string componentType;
  std::string objectPath;
  std::string callback;
  std::string text;
};

class Engine {
 public:
  explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<ManualClock>());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that is running now (there is one at a time).
  static Engine& current();
  static Engine* currentOrNull();

  Clock& clock() { return *clock_; }
  // Real seconds since the engine started, by its clock (not yet a frame's time).
  double realNow() const { return clock_->now() - clockOrigin_; }
  // The date and time now (UTC), in seconds since 1970, moving with the
  // clock: a test that advances a manual clock by four hours moves it too.
  double utcNow() const { return utcOrigin_ + realNow(); }
  Time& time() { return time_; }
  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayed_; }
  SceneManager& scenes() { return scenes_; }
  Scene& activeScene() { return scenes_.active(); }
  Scene& persistentScene() { return scenes_.persistent(); }

  // One frame, in the order above.
  void step();
  int64_t frame() const { return time_.frameCount; }

  // --- objects
  // A new object in the active scene (or under `parent`), woken at once.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Deferred to the end of the frame: onDisable, then onDestroy, then gone.
  void destroy(GameObject& object);
  void destroy(Component& component);
  // Moves the object's root to the holder that survives scene loads.
  void dontDestroyOnLoad(GameObject& object);
  // First active object with this name, active scene first, then survivors.
  GameObject* findByName(std::string_view name) const;

  // --- the error boundary
  template <class F>
  void guard(Component* component, const char* callback, F&& f) noexcept {
    try {
      f();
    } catch (...) {
      reportError(component, callback, std::current_exception());
    }
  }
  void reportError(Component* component, const char* callback, std::exception_ptr error) noexcept;
  int addErrorListener(std::function<void(const CaughtError&)> listener);
  void removeErrorListener(int id);

  // --- stages and services
  int addStageHandler(Stage stage, std::function<void()> handler);
  void removeStageHandler(int id);
  template <class T>
  T& service() {
    auto it = services_.find(typeid(T));
    if (it == services_.end()) it = services_.emplace(typeid(T), std::make_unique<T>(*this)).first;
    return static_cast<T&>(*it->second);
  }
  template <class T>
  T* findService() {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // --- lifecycle plumbing used by GameObject and Component
  void activateTree(GameObject& object);
  void deactivateTree(GameObject& object);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void componentAttached(Component& c);
  size_t updateListSize() const { return updateList_.size(); }

 private:
  void runStage(Stage stage);
  void runStarts();
  void runUpdates();
  void processDestroys();
  void destroyNow(GameObject& object);
  void destroyNow(Component& component);
  void compactUpdateList();
  void unloadScene(Scene& scene);

  friend class SceneManager;

  std::unique_ptr<Clock> clock_;
  double clockOrigin_ = 0;
  double utcOrigin_ = 0;  // the system's calendar time when the engine started
  Time time_;
  RoutineScheduler routines_;
  DelayedCalls delayed_;
  SceneManager scenes_;
  std::vector<Component*> updateList_;
  std::vector<AnchorPtr> pendingStarts_;
  std::vector<AnchorPtr> destroyQueue_;
  bool updateListDirty_ = false;
  std::map<int, std::function<void(const CaughtError&)>> errorListeners_;
  struct StageHandler { int id; Stage stage; std::function<void()> fn; };
  std::vector<StageHandler> stageHandlers_;
  int nextHandlerId_ = 1;
  std::map<std::type_index, std::unique_ptr<Service>> services_;
};

}  // namespace engine
