#include "game/side/rotate_flare_holder.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

void RotateFlareHolder::update() {
  const float dt = engine::Engine::current().time().deltaTime;
  engine::Vec3 angles = gameObject().localEuler();
  // Each within one turn: angles that grow for hours lose their precision.
  angles.y = std::fmod(angles.y - kYSpeed * dt, 360.0f);
  angles.x = std::fmod(angles.x - kXSpeed * dt, 360.0f);
  angles.z = std::fmod(angles.z - kZSpeed * dt, 360.0f);
  gameObject().setLocalEuler(angles);
}
