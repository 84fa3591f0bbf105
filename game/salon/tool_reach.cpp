#include "game/salon/tool_reach.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/physics/box_collider_2d.h"
#include "game/salon/drag.h"
#include "game/salon/tool_keys.h"

ToolReach::ToolReach(engine::Engine& engine) : engine_(engine) {
  // The layer looks this service up rather than holding it, and is never
  // removed: the engine drops its services in no set order, the pointer
  // among them (as the world colliders' layer does).
  engine::Engine* e = &engine;
  engine.service<engine::Pointer>().addHitLayer(kHitPriority, [e](engine::Vec2) -> engine::GameObject* {
    const ToolReach* reach = e->findService<ToolReach>();
    Drag* tool = reach ? reach->inReach() : nullptr;
    return tool ? &tool->gameObject() : nullptr;
  });
  engine.service<ToolKeys>();  // the same tools, by keys and gamepads
}

void ToolReach::offer(Drag& tool) {
  withdraw(tool);
  offered_.emplace_back(tool);
}

void ToolReach::withdraw(Drag& tool) {
  std::erase_if(offered_, [&](const engine::Ref<Drag>& t) { return !t || t.get() == &tool; });
}

Drag* ToolReach::inReach() const {
  for (auto it = offered_.rbegin(); it != offered_.rend(); ++it)
    if (Drag* tool = it->get(); tool && inPlay(*tool)) return tool;
  return nullptr;
}

bool ToolReach::holds(const Drag& tool) const {
  const auto* pointer = engine_.findService<engine::Pointer>();
  if (!pointer || !pointer->isDown() || !inPlay(tool)) return false;
  const engine::GameObject* pressed = pointer->pressedObject();
  if (pressed == &tool.gameObject()) return true;
  if (offered(pressed)) return false;  // another tool's press
  const std::optional<int> layer = pointer->pressedLayerPriority();
  return !layer || *layer < engine::kUiHitPriority;
}

// Read from the tool's own trigger rather than its cached one: a tool just
// switched on for the first time has not started yet.
bool ToolReach::inPlay(const Drag& tool) const {
  if (!tool.isActiveAndEnabled()) return false;
  const auto* trigger = tool.gameObject().getComponent<engine::BoxCollider2D>();
  return trigger && trigger->enabled();
}

bool ToolReach::offered(const engine::GameObject* object) const {
  if (!object) return false;
  return std::any_of(offered_.begin(), offered_.end(), [&](const engine::Ref<Drag>& t) {
    return t && &t->gameObject() == object && inPlay(*t);
  });
}
