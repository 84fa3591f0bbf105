#include "game/side/scroller_manager.h"

#include "engine/core/game_object.h"

namespace {

// A start place closer than 1e-5 to the origin has not been taken yet.
constexpr float kUnsetSquared = 1e-10f;

}  // namespace

void ScrollerManager::start() { initialPosition = gameObject().worldPosition(); }

void ScrollerManager::onEnable() {
  if (initialPosition.sqrMagnitude() < kUnsetSquared) return;
  gameObject().setWorldPosition(initialPosition);
}
