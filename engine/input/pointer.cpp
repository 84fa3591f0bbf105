/*
 * Collects pointer events and turns them into component callbacks and clicks at the pointer stage.
 * A press asks the hit layers for an object and remembers it through its anchor, which tells later
 * whether the object still lives; the release returns to that object. pendingScreenPosition
 * replays the queue under the same hover rule as dispatch, so the two must change together.
 */
#include "engine/input/pointer.h"

#include <algorithm>

#include "engine/core/screen_space.h"

namespace engine {

Pointer::Pointer(Engine& engine) : engine_(engine) {
  stageHandler_ = engine_.addStageHandler(Stage::Pointer, [this] { dispatch(); });
}

Pointer::~Pointer() { engine_.removeStageHandler(stageHandler_); }

Vec2 Pointer::worldPosition() const { return referenceToWorld(screen_); }

// Layers of equal priority are asked in the order they were added, thanks to the stable sort.
// Layers, inject listeners and click listeners share one id counter.
int Pointer::addHitLayer(int priority, HitLayer layer) {
  const int id = nextId_++;
  layers_.push_back({id, priority, std::move(layer)});
  std::stable_sort(layers_.begin(), layers_.end(),
                   [](const Layer& a, const Layer& b) { return a.priority > b.priority; });
  return id;
}

void Pointer::removeHitLayer(int id) {
  std::erase_if(layers_, [id](const Layer& l) { return l.id == id; });
}

GameObject* Pointer::hitTest(Vec2 world) const {
  std::optional<int> priority;
  return hitTest(world, priority);
}

// `priority` is cleared first, so a miss never leaves the value of an earlier hit in it.
GameObject* Pointer::hitTest(Vec2 world, std::optional<int>& priority) const {
  priority.reset();
  for (const Layer& l : layers_) {
    if (GameObject* hit = l.hit(world)) {
      priority = l.priority;
      return hit;
    }
  }
  return nullptr;
}

// With the button up, a queue of move (50,50), press (10,10), move (20,20), release (30,30), move
// (90,90) gives (30,30): the first and last moves are hovering and are skipped.
Vec2 Pointer::pendingScreenPosition() const {
  Vec2 at = screen_;
  bool down = down_;
  for (const PointerEvent& ev : queue_) {
    if (ev.kind == PointerEvent::Kind::Move && !down) continue;
    at = ev.screen;
    if (ev.kind != PointerEvent::Kind::Move) down = ev.kind == PointerEvent::Kind::Press;
  }
  return at;
}

// A resolver, when set, replaces the world position entirely.
Vec2 Pointer::screenPointOf(const GameObject& object) const {
  if (resolver_) return resolver_(object);
  const Vec3 w = object.worldPosition();
  return worldToReference({w.x, w.y});
}

// The event is queued before the listeners hear of it, so pendingScreenPosition already counts it
// when they ask. They are copied because one may add or remove listeners.
void Pointer::inject(PointerEvent event) {
  queue_.push_back(event);
  auto listeners = injectListeners_;
  for (auto& [id, fn] : listeners) fn(event);
}

int Pointer::addInjectListener(std::function<void(const PointerEvent&)> listener) {
  const int id = nextId_++;
  injectListeners_[id] = std::move(listener);
  return id;
}

void Pointer::removeInjectListener(int id) { injectListeners_.erase(id); }

int Pointer::addClickListener(std::function<void(GameObject&)> listener) {
  const int id = nextId_++;
  clickListeners_[id] = std::move(listener);
  return id;
}

void Pointer::removeClickListener(int id) { clickListeners_.erase(id); }

// Events injected by a callback go into the emptied queue and are handled at the next dispatch.
void Pointer::dispatch() {
  std::vector<PointerEvent> events = std::move(queue_);
  queue_.clear();
  for (const PointerEvent& ev : events) {
    // A finger in the air has no position: hovering moves nothing.
    if (ev.kind == PointerEvent::Kind::Move && !down_) continue;
    screen_ = ev.screen;
    switch (ev.kind) {
      case PointerEvent::Kind::Move: break;
      case PointerEvent::Kind::Press: {
        down_ = true;
        // Also records the layer's priority for pressedLayerPriority, or clears it when nothing
        // was hit.
        GameObject* hit = hitTest(worldPosition(), pressedPriority_);
        pressed_ = hit ? hit->anchor() : nullptr;
        if (!hit) break;
        // Indexed, with the size read again each time, because a callback may add components and
        // so invalidate an iterator.
        for (size_t i = 0; i < hit->components().size(); ++i) {
          Component* c = hit->components()[i].get();
          if (c->isActiveAndEnabled()) engine_.guard(c, "onPointerDown", [c] { c->onPointerDown(); });
        }
        break;
      }
      case PointerEvent::Kind::Release: {
        down_ = false;
        // Set even when the press hit nothing, so releasedOver() reports what lies under any
        // release.
        GameObject* over = hitTest(worldPosition());
        releasedOver_ = over ? over->anchor() : nullptr;
        // Fetched before pressed_ is cleared; it is null if the object died while the button was
        // held. The press state is cleared before the callbacks, so inside onPointerUp
        // pressedObject() is already null and isDown() false.
        GameObject* target = pressedObject();
        pressed_ = nullptr;
        pressedPriority_.reset();
        if (!target) break;
        for (size_t i = 0; i < target->components().size(); ++i) {
          Component* c = target->components()[i].get();
          if (c->isActiveAndEnabled()) engine_.guard(c, "onPointerUp", [c] { c->onPointerUp(); });
        }
        // A drag that ends on another object gets onPointerUp but no click, nor does a target that
        // its own onPointerUp ended.
        if (over == target && target->anchor()->alive()) {
          auto listeners = clickListeners_;
          for (auto& [id, fn] : listeners) fn(*target);
        }
        break;
      }
    }
  }
}

}  // namespace engine
