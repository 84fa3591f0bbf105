#include "game/salon/scale_ping_pong.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace {

constexpr float kShrunk = 0.9f;
// Two scales closer than 1e-5 count as the same (squared, as compared).
constexpr float kSameScaleSquared = 9.99999944e-11f;

// Moves `from` toward `to` by at most `step`, landing on `to` when it is
// within reach.
engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float step) {
  const engine::Vec3 d = to - from;
  const float squared = d.sqrMagnitude();
  if (squared == 0 || (step >= 0 && squared <= step * step)) return to;
  const float distance = std::sqrt(squared);
  return {from.x + d.x / distance * step, from.y + d.y / distance * step, from.z + d.z / distance * step};
}

}  // namespace

void ScalePingPong::fields(engine::FieldVisitor& v) {
  ENGINE_FIELDS(v, MoveSpeed, canWait, waitTime, InitialScale, TargetScale, isUp, canScale);
}

void ScalePingPong::start() {
  canScale = true;
  InitialScale = gameObject().localScale();
  TargetScale = InitialScale * kShrunk;
}

void ScalePingPong::update() {
  if (!canScale) {
    if (canWait) {
      canWait = false;
      startRoutine(RestAtFullSize());
    }
    return;
  }
  const engine::Vec3 goal = isUp ? InitialScale : TargetScale;
  const float step = MoveSpeed * engine::Engine::current().time().deltaTime;
  const engine::Vec3 scale = moveTowards(gameObject().localScale(), goal, step);
  gameObject().setLocalScale(scale);
  if ((scale - goal).sqrMagnitude() >= kSameScaleSquared) return;
  if (isUp) {
    isUp = false;
    if (canWait) canScale = false;
  } else {
    isUp = true;
  }
}

// Switching the object off ends the rest routine half way; without this the
// tool would come back frozen at full size for good. Arming canWait again
// starts a fresh rest on the next update.
void ScalePingPong::onDisable() {
  const bool routinesEnd = !gameObject().activeInHierarchy() || destroyPending();
  const bool resting = started() && !canScale && !canWait;
  if (routinesEnd && resting) canWait = true;
}

engine::Routine ScalePingPong::RestAtFullSize() {
  co_await engine::realSeconds(waitTime);
  canScale = true;
  canWait = true;
}
