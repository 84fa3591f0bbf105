#include "engine/physics/physics_2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/ui/ui_input.h"
#include "engine/input/pointer.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/world_box.h"

namespace engine {

namespace {

BoxCollider2D* colliderOf(const AnchorPtr& anchor) {
  return anchor->alive() ? static_cast<BoxCollider2D*>(anchor->component) : nullptr;
}

bool inPlay(const BoxCollider2D& c) {
  return c.isActiveAndEnabled() && !c.destroyPending() && !c.gameObject().destroyPending();
}

bool hitByCollider(const GameObject& o, Vec2 world) {
  for (const auto& c : o.components()) {
    auto* box = dynamic_cast<const BoxCollider2D*>(c.get());
    if (box && box->enabled() && !box->destroyPending() && box->containsPoint(world)) return true;
  }
  return false;
}

// What the renderer sorts the object's world pictures by; 0 with none.
int sortingOrderOf(const GameObject& o) {
  bool any = false;
  int highest = 0;
  for (const auto& c : o.components()) {
    auto* d = dynamic_cast<const Drawable*>(c.get());
    if (!d || d->onCanvas() || !c->enabled() || c->destroyPending()) continue;
    highest = any ? std::max(highest, d->sortingOrder()) : d->sortingOrder();
    any = true;
  }
  return highest;
}

// Hierarchy order, so among equals the last one found is drawn on top.
void findTopmost(GameObject& o, Vec2 world, GameObject*& top, int& topOrder) {
  if (!o.activeInHierarchy() || o.destroyPending()) return;
  if (hitByCollider(o, world)) {
    const int order = sortingOrderOf(o);
    if (!top || order >= topOrder) {
      top = &o;
      topOrder = order;
    }
  }
  for (const auto& child : o.children()) findTopmost(*child, world, top, topOrder);
}

}  // namespace

Physics2D::Physics2D(Engine& engine) : engine_(engine) {
  stageHandler_ = engine_.addStageHandler(Stage::Contacts, [this] { step(); });
  // The layer looks the service up rather than holding it: the engine drops
  // its services in no set order, and the pointer is one. Never removed, as
  // the pointer may already be gone when this service is.
  Engine* e = &engine;
  engine.service<Pointer>().addHitLayer(kWorldHitPriority, [e](Vec2 world) -> GameObject* {
    Physics2D* physics = e->findService<Physics2D>();
    return physics ? physics->hitTest(world) : nullptr;
  });
}

Physics2D::~Physics2D() { engine_.removeStageHandler(stageHandler_); }

void Physics2D::add(BoxCollider2D& collider) {
  for (const Entry& e : colliders_)
    if (e.collider == collider.anchor()) return;
  colliders_.push_back({collider.anchor(), nextSerial_++});
}

void Physics2D::endContactsOf(BoxCollider2D& collider) {
  const Anchor* gone = collider.anchor().get();
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->second.colliderA.get() == gone || it->second.colliderB.get() == gone) {
      queue_.push_back(exitOf(it->second));
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  deliverQueued();  // while a delivery runs, it picks these up after what it already had
}

Physics2D::Event Physics2D::exitOf(const Contact& contact) {
  return {Phase::Exit, contact.objectA, contact.objectB};
}

void Physics2D::step() {
  std::erase_if(colliders_, [](const Entry& e) { return !e.collider->alive(); });

  struct InPlay {
    BoxCollider2D* collider;
    uint64_t serial;
    WorldBox box;
  };
  std::vector<InPlay> live;
  for (const Entry& e : colliders_) {
    BoxCollider2D* c = colliderOf(e.collider);
    if (c && inPlay(*c)) live.push_back({c, e.serial, c->worldBox()});
  }

  struct Touching {
    PairKey key;
    const InPlay* a;
    const InPlay* b;
  };
  std::vector<Touching> touching;
  for (auto& [key, contact] : contacts_) contact.seen = false;
  for (size_t i = 0; i < live.size(); ++i) {
    for (size_t j = i + 1; j < live.size(); ++j) {
      const InPlay& a = live[i];
      const InPlay& b = live[j];
      if (&a.collider->gameObject() == &b.collider->gameObject()) continue;
      if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
      if (!a.box.overlaps(b.box)) continue;
      const PairKey key{a.serial, b.serial};  // serials rise along colliders_
      touching.push_back({key, &a, &b});
      if (auto it = contacts_.find(key); it != contacts_.end()) it->second.seen = true;
    }
  }

  // Ends first, so a comb sliding from one lock to the next leaves before it enters.
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    queue_.push_back(exitOf(it->second));
    it = contacts_.erase(it);
  }
  for (const Touching& t : touching) {
    GameObject& a = t.a->collider->gameObject();
    GameObject& b = t.b->collider->gameObject();
    auto [it, fresh] = contacts_.try_emplace(t.key);
    if (fresh)
      it->second = {t.a->collider->anchor(), t.b->collider->anchor(), a.anchor(), b.anchor(), true};
    queue_.push_back({fresh ? Phase::Enter : Phase::Stay, a.anchor(), b.anchor()});
  }
  deliverQueued();
}

void Physics2D::deliverQueued() {
  if (delivering_) return;
  delivering_ = true;
  // By index: callbacks that switch colliders off append their exits here.
  for (size_t i = 0; i < queue_.size(); ++i) {
    const Event event = queue_[i];
    if (!event.a->alive() || !event.b->alive()) continue;
    deliver(event.phase, *event.a->object, *event.b->object);
    if (!event.a->alive() || !event.b->alive()) continue;
    deliver(event.phase, *event.b->object, *event.a->object);
  }
  queue_.clear();
  delivering_ = false;
}

void Physics2D::deliver(Phase phase, GameObject& self, GameObject& other) {
  // By index: a callback may add components to its own object.
  for (size_t i = 0; i < self.components().size(); ++i) {
    Component* c = self.components()[i].get();
    if (!c->isActiveAndEnabled() || c->destroyPending()) continue;
    switch (phase) {
      case Phase::Enter: engine_.guard(c, "onTriggerEnter", [&] { c->onTriggerEnter(other); }); break;
      case Phase::Stay: engine_.guard(c, "onTriggerStay", [&] { c->onTriggerStay(other); }); break;
      case Phase::Exit: engine_.guard(c, "onTriggerExit", [&] { c->onTriggerExit(other); }); break;
    }
  }
}

GameObject* Physics2D::hitTest(Vec2 world) const {
  GameObject* top = nullptr;
  int topOrder = 0;
  for (Scene* scene : {&engine_.activeScene(), &engine_.persistentScene()})
    for (const auto& root : scene->roots()) findTopmost(*root, world, top, topOrder);
  return top;
}

}  // namespace engine
