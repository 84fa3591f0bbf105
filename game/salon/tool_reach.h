// ToolReach: on a phone the player touches the salon anywhere and the
// switched-on tool comes under her finger. A mouse behaves the same way.
//
// It is a hit layer between the UI (kUiHitPriority) and world colliders
// (kWorldHitPriority): every press the UI did not take goes to the
// switched-on tool (the most recently switched-on one when several are), so
// its pick-up and put-down (onPointerDown / onPointerUp on every component
// of the tool's object: looks, particles, sound, the scene's
// PointerEventTrigger) run as if the player had pressed the tool itself.
// A tool whose own trigger is off (DisableObjects) is out of play and takes
// no press; with no tool in play, presses fall through to the world.
//
// It also says whether a tool is held, that is, under the finger: while the
// button is down and the press is the tool's, or (for a tool switched on
// while the finger was already down) a press that neither the UI nor
// another tool took.
//
// One per engine, made when the first tool is switched on.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/gfx/ui/ui_input.h"

class Drag;

class ToolReach : public engine::Service {
 public:
  static constexpr int kHitPriority = (engine::kUiHitPriority + engine::kWorldHitPriority) / 2;

  explicit ToolReach(engine::Engine& engine);

  // Called as a tool is switched on and off.
  void offer(Drag& tool);
  void withdraw(Drag& tool);

  // The tool a press would go to now; null when none is in play.
  Drag* inReach() const;
  bool holds(const Drag& tool) const;

 private:
  bool inPlay(const Drag& tool) const;
  bool offered(const engine::GameObject* object) const;

  engine::Engine& engine_;
  std::vector<engine::Ref<Drag>> offered_;  // in switch-on order
};
