#include "game/salon/rotate_circle.h"

#include <cmath>

#include "engine/core/engine.h"

void RotateCircle::fields(engine::FieldVisitor& v) {
  v("_Target", Target);
  ENGINE_FIELDS(v, rotationSpeed);
}

void RotateCircle::update() {
  if (!Target) return;
  engine::Vec3 euler = Target->localEuler();
  // Kept within one turn: a float angle that grows for hours loses the
  // precision a slow turn needs.
  euler.z = std::fmod(euler.z + rotationSpeed * engine::Engine::current().time().deltaTime, 360.0f);
  Target->setLocalEuler(euler);
}
