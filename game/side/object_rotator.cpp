/*
 * Accumulates one angle from frame time and writes it over the chosen axis of the angles that
 * start captured.
 */
#include "game/side/object_rotator.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

void ObjectRotator::fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, RotateAxis, RotarSpeed); }

void ObjectRotator::start() { OriginalRotate = gameObject().localEuler(); }

void ObjectRotator::update() {
  // fmod keeps the sign, so a negative speed runs from 0 down towards -360 and then wraps.
  rotateDegree = std::fmod(rotateDegree + RotarSpeed * engine::Engine::current().time().deltaTime, 360.0f);
  engine::Vec3 angles = OriginalRotate;
  switch (RotateAxis) {
    case Axis::X: angles.x = rotateDegree; break;
    case Axis::Y: angles.y = rotateDegree; break;
    case Axis::Z: angles.z = rotateDegree; break;
  }
  gameObject().setLocalEuler(angles);
}
