// Steps on scene references a scene may leave unset: each does nothing for
// an empty reference, so a screen can skip a missing panel, sound or text
// without a check of its own at every use.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/text.h"

inline void showIfSet(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->setActive(on);
}

inline void playIfSet(const engine::Ref<engine::AudioSource>& source) {
  if (source && source->isActiveAndEnabled()) source->play();
}

inline void setTextIfSet(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->setText(text);
}
