/*
 * Registers one named operation that deactivates the object this component sits on.
 */
#include "game/salon/handle_coin_animation.h"

void HandleCoinAnimation::ops(engine::OpTable<HandleCoinAnimation>& op) {
  op("CoinAnimationHAndle", &HandleCoinAnimation::CoinAnimationHAndle);
}

void HandleCoinAnimation::CoinAnimationHAndle() { gameObject().setActive(false); }
