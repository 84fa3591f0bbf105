// Ref<T>: a weak handle to a scene object (T = GameObject) or to a component.
//
// A handle reads as absent once its target is destroyed. Optional references
// are tested first (`if (bar) bar->...`); required ones are simply used, and
// using an absent one throws MissingReference naming what was missing.
//
//   Ref<Image> fillBar;               // filled by the scene loader
//   if (fillBar) fillBar->setFill(0); // optional use
//   fillBar->setFill(0);              // required use: throws if absent
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/anchor.h"
#include "engine/core/missing_reference.h"

namespace engine {

class GameObject;
class Component;

// Type-erased part, used by reflection (scene loader, writers, dump).
class RefBase {
 public:
  virtual ~RefBase() = default;

  explicit operator bool() const { return anchor_ && anchor_->alive(); }
  GameObject* targetObject() const { return anchor_ ? anchor_->object : nullptr; }
  void reset() { anchor_.reset(); }

  // Name of the target type as the registry knows it ("GameObject", "Image").
  virtual const char* targetTypeName() const = 0;
  // Points the handle at `object` (or the first matching component on it).
  // Returns false when the object has no such component.
  virtual bool bindTo(GameObject* object) = 0;

  // What the handle was meant to point at, for error texts ("field 'fillBar'").
  const std::string& label() const { return label_; }
  void setLabel(std::string label) { label_ = std::move(label); }

 protected:
  [[noreturn]] void throwMissing() const;

  AnchorPtr anchor_;
  std::string label_;
};

const AnchorPtr& anchorOf(const GameObject& o);
const AnchorPtr& anchorOf(const Component& c);
template <class T> T* findComponentOn(GameObject& o);  // defined in game_object.h

// The name a type has in the registry and in scene files.
template <class T>
const char* registeredNameOf() {
  if constexpr (std::is_same_v<T, GameObject>) return "GameObject";
  else return T::kTypeName;
}

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { set(target); }
  Ref(T& target) { set(&target); }

  Ref& operator=(T* target) { set(target); return *this; }
  Ref& operator=(T& target) { set(&target); return *this; }

  T* get() const {
    if (!anchor_ || !anchor_->alive()) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return anchor_->object;
    } else {
      return static_cast<T*>(anchor_->component);
    }
  }
  T* operator->() const {
    T* t = get();
    if (!t) throwMissing();
    return t;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  const char* targetTypeName() const override { return registeredNameOf<T>(); }

  bool bindTo(GameObject* object) override {
    if (!object) { anchor_.reset(); return true; }
    if constexpr (std::is_same_v<T, GameObject>) {
      anchor_ = anchorOf(*object);
      return true;
    } else {
      T* c = findComponentOn<T>(*object);
      if (!c) return false;
      anchor_ = anchorOf(*c);
      return true;
    }
  }

 private:
  void set(T* target) {
    if (target) anchor_ = anchorOf(*target); else anchor_.reset();
  }
};

}  // namespace engine
