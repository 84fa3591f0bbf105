// RotateCircle: a decoration that turns `_Target` about its own z axis at
// rotationSpeed degrees a second of game time (so it stands while paused).
//
//   { "type": "RotateCircle", "fields": { "_Target": "Canvas/Sunburst", "rotationSpeed": 20 } }
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class RotateCircle : public engine::Component {
  ENGINE_COMPONENT(RotateCircle)

 public:
  // "_Target" in scene files. In C++ a name of an underscore and a capital
  // is reserved to the compiler, so the member goes without the underscore.
  engine::Ref<engine::GameObject> Target;  // optional
  float rotationSpeed = 2;                 // degrees a second

  void fields(engine::FieldVisitor& v) override;
  void update() override;
};
