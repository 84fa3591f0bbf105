// HandleCoinAnimation: the last event of a coin animation switches the coin
// object off.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

class HandleCoinAnimation : public engine::Component {
  ENGINE_COMPONENT(HandleCoinAnimation)

 public:
  static void ops(engine::OpTable<HandleCoinAnimation>& op);

  void CoinAnimationHAndle();
};
