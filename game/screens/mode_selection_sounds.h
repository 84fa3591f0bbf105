// Mode selection's audio sources.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"  // lets the Refs bind

struct ModeSelection_Sounds {
  engine::Ref<engine::AudioSource> defaultBtnSFX;    // kept for the scene; not played here
  engine::Ref<engine::AudioSource> selectionBtnSFX;  // a mode button was pressed
  engine::Ref<engine::AudioSource> purchaseSFX;      // a mode opened or a reward was granted

  void fields(engine::FieldVisitor& v) {
    v("defaultBtnSFX", defaultBtnSFX);
    v("selectionBtnSFX", selectionBtnSFX);
    v("purchaseSFX", purchaseSFX);
  }
};
