// The level screen's audio sources. The controller plays the win, lose and
// clock-tick sounds and stops the music; the button and game-complete
// sources are only switched off when the player has sound effects off.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"  // lets the Refs bind

struct GamePlay_Sounds {
  engine::Ref<engine::AudioSource> bgMusic;
  engine::Ref<engine::AudioSource> defaultBtnSFX;
  engine::Ref<engine::AudioSource> winSFX;
  engine::Ref<engine::AudioSource> loseSFX;
  engine::Ref<engine::AudioSource> gameCompleteSFX;
  engine::Ref<engine::AudioSource> countDownSFX;  // the clock's tick

  void fields(engine::FieldVisitor& v) {
    v("bgMusic", bgMusic);
    v("defaultBtnSFX", defaultBtnSFX);
    v("winSFX", winSFX);
    v("loseSFX", loseSFX);
    v("gameCompleteSFX", gameCompleteSFX);
    v("countDownSFX", countDownSFX);
  }
};
