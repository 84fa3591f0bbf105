// HandleWhiteSplash: starts the white splash's animation when an event or a
// button asks for it.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

class HandleWhiteSplash : public engine::Component {
  ENGINE_COMPONENT(HandleWhiteSplash)

 public:
  // Required: the splash object; its Animator is what switches on, so the
  // scene names an object that has one.
  engine::Ref<engine::Animator> WhiteSplash;

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, WhiteSplash); }
  static void ops(engine::OpTable<HandleWhiteSplash>& op);

  void WhiteSplashAnim();
};
