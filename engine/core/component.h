// Component: behaviour attached to a GameObject.
//
// Lifecycle, called by the engine inside the error boundary:
//   awake      once, when the object is first live and active (even if the
//              component itself is disabled)
//   onEnable   each time the component becomes enabled on an active object
//   start      once, before the component's first update
//   update     every frame while enabled and active
//   onDisable  each time it stops being enabled-and-active (also before destroy)
//   onDestroy  once, when destroyed, if awake ran
// Switching the object off stops the component's routines and delayed calls;
// disabling only the component stops its callbacks, not its routines.
//
//   class Spinner : public Component {
//     ENGINE_COMPONENT(Spinner)
//     float speed = 90;
//     void fields(FieldVisitor& v) override { ENGINE_FIELDS(v, speed); }
//     void update() override { ... }
//   };
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/anchor.h"
#include "engine/core/field_visitor.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual const char* typeName() const = 0;
  virtual void fields(FieldVisitor&) {}

  // --- lifecycle
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // --- input and contacts (delivered by the input and physics layers)
  virtual void onPointerDown() {}
  virtual void onPointerUp() {}
  virtual void onTriggerEnter(GameObject& other) {}
  virtual void onTriggerStay(GameObject& other) {}
  virtual void onTriggerExit(GameObject& other) {}

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  GameObject& gameObject() const { return *owner_; }
  template <class T> T* getComponent() const;

  // --- routines: owned by this component, stopped when its object goes off
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // --- delayed calls of one of this component's operations, by name
  void invoke(std::string_view operation, float gameSeconds);
  // The same in real seconds: it comes while the game's time stands still.
  void invokeRealTime(std::string_view operation, float realSeconds);
  void cancelInvoke(std::string_view operation);
  void cancelInvoke();
  bool isInvoking(std::string_view operation) const;

  const AnchorPtr& anchor() const { return anchor_; }
  bool destroyPending() const { return destroyPending_; }
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class Engine;

  void scheduleInvoke(std::string_view operation, float seconds, bool realTime);

  GameObject* owner_ = nullptr;
  AnchorPtr anchor_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
  bool destroyPending_ = false;
  int32_t updateSlot_ = -1;    // index in the engine's update list, -1 if none
};

inline const AnchorPtr& anchorOf(const Component& c) { return c.anchor(); }

}  // namespace engine

#define ENGINE_COMPONENT(Type)                                        \
 public:                                                              \
  static constexpr const char* kTypeName = #Type;                     \
  const char* typeName() const override { return kTypeName; }

// For plain records that want a registered name (error texts, dumps).
#define ENGINE_RECORD(Type) \
 public:                    \
  static constexpr const char* kTypeName = #Type;
