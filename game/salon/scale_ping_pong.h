// ScalePingPong: the idle pulse that makes a salon tool breathe until it is
// picked up. The tool shrinks to 90 % of the size it started at, grows back,
// and with canWait rests at full size for waitTime real seconds before the
// next pulse. The tool disables this component while it is held; disabling
// freezes the scale where it is and enabling goes on from there.
//
//   { "type": "ScalePingPong", "fields": { "MoveSpeed": 0.5, "canWait": true, "waitTime": 1.5 } }
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class ScalePingPong : public engine::Component {
  ENGINE_COMPONENT(ScalePingPong)

 public:
  float MoveSpeed = 0.5f;  // scale units a second, along the line between the two scales
  bool canWait = false;
  float waitTime = 0;      // real seconds
  engine::Vec3 InitialScale;
  engine::Vec3 TargetScale;
  bool isUp = false;       // growing back to InitialScale
  bool canScale = false;   // false only while resting at full size

  void fields(engine::FieldVisitor& v) override;
  void start() override;
  void update() override;
  void onDisable() override;

  // The rest at full size; real time, so it also passes while the game is paused.
  engine::Routine RestAtFullSize();
};
