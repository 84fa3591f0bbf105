// Settings_Props: the on and off looks of the menu's five settings buttons.
// Held for the scene; the menu neither reads nor switches them.
#pragma once

#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

struct Settings_Props {
  engine::Ref<engine::GameObject> soundOn, soundOff;
  engine::Ref<engine::GameObject> musicOn, musicOff;
  engine::Ref<engine::GameObject> vibrationOn, vibrationOff;
  engine::Ref<engine::GameObject> leftControlOn, leftControlOff;
  engine::Ref<engine::GameObject> rightControlOn, rightControlOff;

  void fields(engine::FieldVisitor& v) {
    v("soundOn", soundOn);
    v("soundOff", soundOff);
    v("musicOn", musicOn);
    v("musicOff", musicOff);
    v("vibrationOn", vibrationOn);
    v("vibrationOff", vibrationOff);
    v("leftControlOn", leftControlOn);
    v("leftControlOff", leftControlOff);
    v("rightControlOn", rightControlOn);
    v("rightControlOff", rightControlOff);
  }
};
