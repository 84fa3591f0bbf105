/*
 * Ties a rectangle on an object to the Physics2D service: it joins on waking, has its contacts
 * ended on going off, and answers where it lies and whether a point is inside.
 */
#include "engine/physics/box_collider_2d.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"

namespace engine {

void BoxCollider2D::fields(FieldVisitor& v) { ENGINE_FIELDS(v, size, offset, isTrigger); }

void BoxCollider2D::awake() {
  if (Engine* engine = Engine::currentOrNull()) engine->service<Physics2D>().add(*this);
}

void BoxCollider2D::onDisable() {
  // Uses findService so that going off does not create the service just to leave it.
  if (Engine* engine = Engine::currentOrNull())
    if (Physics2D* physics = engine->findService<Physics2D>()) physics->endContactsOf(*this);
}

WorldBox BoxCollider2D::worldBox() const {
  return WorldBox::of(gameObject().worldMatrix(), offset, size);
}

bool BoxCollider2D::containsPoint(Vec2 world) const {
  const Affine2D m = gameObject().worldMatrix();
  if (m.a * m.d - m.b * m.c == 0) return false;  // scaled to nothing
  // Tested in the object's own space, where the box is upright. With size 180 by 60 and offset (0,
  // 20), local point (90, 50) becomes (90, 30), a corner, and counts as inside.
  const Vec2 p = m.inverse().apply(world) - offset;
  return std::abs(p.x) <= std::abs(size.x) / 2 && std::abs(p.y) <= std::abs(size.y) / 2 &&
         size.x != 0 && size.y != 0;
}

}  // namespace engine
