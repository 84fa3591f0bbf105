// RotateFlareHolder: the slow tumble of a light flare behind a reward. Each
// frame the object turns about its own -y by 60, its own -x by 30 and its own
// -z by 12 degrees a second of game time.
//
//   { "type": "RotateFlareHolder" }
//
// Our transform keeps rotation as three angles that simply add up (see
// engine/core/transform.h) and draws only the z one. So the three turns are
// kept as the engine holds them, each angle going down at its own rate (the
// order no longer matters, as it would for turns about a 3D body's own axes),
// and on screen the flare turns clockwise at 12 degrees a second.
#pragma once

#include "engine/core/component.h"

class RotateFlareHolder : public engine::Component {
  ENGINE_COMPONENT(RotateFlareHolder)

 public:
  static constexpr float kYSpeed = 60;  // degrees a second, about -y
  static constexpr float kXSpeed = 30;  // about -x
  static constexpr float kZSpeed = 12;  // about -z

  void update() override;
};
