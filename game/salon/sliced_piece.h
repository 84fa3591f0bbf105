// Game_Slicing_VS_Object_off: a sliced piece that plays its collide sound and
// switches itself off, each step called by an animation event.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

class Game_Slicing_VS_Object_off : public engine::Component {
  ENGINE_COMPONENT(Game_Slicing_VS_Object_off)

 public:
  engine::Ref<engine::AudioSource> CollideSound;  // required

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, CollideSound); }
  static void ops(engine::OpTable<Game_Slicing_VS_Object_off>& op);

  void ObjectOff();
  void PlayCollide();
};
