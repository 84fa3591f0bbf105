/*
 * Keeps the label in step with the current language and moves to the next one on a press, storing
 * the choice.
 */
#include "game/side/language_setting.h"

#include "engine/core/process_context.h"
#include "engine/i18n/language_choice.h"
#include "engine/i18n/translate.h"
#include "engine/platform/log.h"
#include "engine/platform/settings_store.h"

using namespace engine;

void LanguageSetting::ops(OpTable<LanguageSetting>& op) { op("NextLanguage", &LanguageSetting::NextLanguage); }

void LanguageSetting::update() {
  // Comparing on each update also catches a language changed elsewhere, and rewrites the label
  // only then.
  if (!label || shown_ == currentLanguage()) return;
  shown_ = currentLanguage();
  const char* name = "English";
  for (const GameLanguage& l : gameLanguages()) {
    if (l.code == shown_) name = l.nativeName;
  }
  label->setText(name);  // as its own speakers write it, in every language
}

void LanguageSetting::NextLanguage() {
  const auto& languages = gameLanguages();
  size_t at = 0;
  for (size_t i = 0; i < languages.size(); ++i) {
    if (languages[i].code == currentLanguage()) at = i;
  }
  // The remainder wraps the last language round to the first. A current code not in the list
  // counts as the first.
  const GameLanguage& next = languages[(at + 1) % languages.size()];
  switchLanguage(next);
  settings().setInt(kLanguageSetting, next.setting);
  logInfo(std::string("settings: language ") + next.code);
  // Called directly so that the label changes with the press.
  update();
}
