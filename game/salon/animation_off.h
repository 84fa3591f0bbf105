// Animationoff: lets an animation switch itself off with an event at its
// end, so the pose it ends on stays.
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

class Animationoff : public engine::Component {
  ENGINE_COMPONENT(Animationoff)

 public:
  static void ops(engine::OpTable<Animationoff>& op);

  // Disables the Animator on this object.
  void animationOFF();
};
