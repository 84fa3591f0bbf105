// Character selection's audio sources. With the player's music or sound
// setting off, the screen switches the matching sources off at start.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"  // lets the Refs bind

struct PlayerSelection_Sounds {
  engine::Ref<engine::AudioSource> bgMusic;
  engine::Ref<engine::AudioSource> defaultBtnSFX;
  engine::Ref<engine::AudioSource> nextBtnSFX;
  engine::Ref<engine::AudioSource> backBtnSFX;
  engine::Ref<engine::AudioSource> selectionBtnSFX;
  engine::Ref<engine::AudioSource> purchasingSFX;
  bool sameBGMInNextScene = false;  // kept for the scene; not read

  void fields(engine::FieldVisitor& v) {
    v("bgMusic", bgMusic);
    v("defaultBtnSFX", defaultBtnSFX);
    v("nextBtnSFX", nextBtnSFX);
    v("backBtnSFX", backBtnSFX);
    v("selectionBtnSFX", selectionBtnSFX);
    v("purchasingSFX", purchasingSFX);
    v("sameBGMInNextScene", sameBGMInNextScene);
  }
};
