// ScrollerManager: puts its object back where it started each time it is
// enabled again, so a row the player moved comes back to its first place when
// its screen is shown again.
//
//   { "type": "ScrollerManager" }
//
// The start place is the world position at start. Until then it is the
// origin, which counts as "not started yet": an object that starts exactly at
// the world origin is never put back.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class ScrollerManager : public engine::Component {
  ENGINE_COMPONENT(ScrollerManager)

 public:
  void start() override;
  void onEnable() override;

 private:
  engine::Vec3 initialPosition{0, 0, 0};
};
