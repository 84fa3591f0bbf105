#include "engine/gfx/ui/ui_input.h"

#include "engine/core/screen_space.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/ui_rect.h"
#include "engine/input/pointer.h"

namespace engine {

namespace {

bool catchesPointer(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (c->destroyPending() || !c->enabled()) continue;
    if (dynamic_cast<const Button*>(c.get())) return true;
    if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->onCanvas() && image->raycastTarget()) return true;
  }
  return false;
}

// Walks in drawing order, so the last element found is the one on top.
void findTopmost(GameObject& o, Vec2 world, GameObject*& top) {
  if (!o.activeInHierarchy()) return;
  if (catchesPointer(o))
    if (const UiRect* rect = o.getComponent<UiRect>(); rect && rect->contains(world)) top = &o;
  for (const auto& child : o.children()) findTopmost(*child, world, top);
}

GameObject* enclosingButton(GameObject* o) {
  for (GameObject* at = o; at; at = at->parent())
    if (const Button* b = at->getComponent<Button>(); b && b->enabled()) return at;
  return o;
}

}  // namespace

UiInput::UiInput(Engine& engine) : engine_(engine) {
  // Never unregistered: the pointer is a service of the same engine and may
  // already be gone when this one is dropped, in no set order.
  Engine* e = &engine;
  Pointer& pointer = engine.service<Pointer>();
  pointer.addHitLayer(kUiHitPriority, [e](Vec2 world) { return e->service<UiInput>().hitTest(world); });
  pointer.setScreenPointResolver([](const GameObject& o) {
    if (const UiRect* rect = o.getComponent<UiRect>()) return worldToReference(rect->worldCentre());
    const Vec3 w = o.worldPosition();
    return worldToReference({w.x, w.y});
  });
}

GameObject* UiInput::hitTest(Vec2 world) const {
  GameObject* top = nullptr;
  for (Scene* scene : {&engine_.activeScene(), &engine_.persistentScene()})
    for (const auto& root : scene->roots()) findTopmost(*root, world, top);
  return top ? enclosingButton(top) : nullptr;
}

}  // namespace engine
