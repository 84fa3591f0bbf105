// UiInput: the canvas's pointer hit layer, one per engine, made when the
// first UiRect wakes. The canvas is drawn over the world, so it is asked
// before world colliders (kUiHitPriority above kWorldHitPriority).
//
// A hit is the topmost element under the point, the one drawn last in
// hierarchy order (active scene, then the objects that survive scene loads):
// an enabled Button, interactable or not (a dimmed button still swallows the
// press, as a real UI does), or an enabled Image with raycastTarget. An
// element inside a Button (its icon, its backdrop) hands the press to that
// Button's object, so decorations never steal their button's clicks.
//
// It also tells the pointer where to press a canvas element (its rectangle's
// centre), which the script runner's selectors use.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

constexpr int kUiHitPriority = 100;
constexpr int kWorldHitPriority = 0;

class UiInput : public Service {
 public:
  explicit UiInput(Engine& engine);

  // The object that gets a press at this canvas point, or null.
  GameObject* hitTest(Vec2 world) const;

 private:
  Engine& engine_;
};

}  // namespace engine
