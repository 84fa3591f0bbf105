// LanguageSetting: the settings panel's language row. Each press moves to
// the next of the game's languages (English, Español, ... Русский, then
// English again), shows every text in it at once and keeps the choice in the
// settings file; `label`, on the row's button, names the language shown as
// its speakers write it ("Deutsch", "Русский").
//
//   { "type": "LanguageSetting", "fields": { "label": "Canvas/Settings/Card/Language/Choice/Label" } }
//
// Until the player presses it the game follows the system's language.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/text.h"

class LanguageSetting : public engine::Component {
  ENGINE_COMPONENT(LanguageSetting)

 public:
  engine::Ref<engine::Text> label;

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, label); }
  static void ops(engine::OpTable<LanguageSetting>& op);

  void update() override;

  void NextLanguage();

 private:
  std::string shown_;  // the language the label was last written in
};
