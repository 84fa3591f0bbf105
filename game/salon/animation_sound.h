// AnimationSound: lets an animation start and stop a sound with its events
// (a shuffle, a tool's working noise).
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

class AnimationSound : public engine::Component {
  ENGINE_COMPONENT(AnimationSound)

 public:
  engine::Ref<engine::AudioSource> ShuffleSound;  // required

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, ShuffleSound); }
  static void ops(engine::OpTable<AnimationSound>& op);

  void AnimationPlaySound();
  void AnimationStopSound();
};
