// The one lookup of every text the player reads. Scenes and code hold the
// English text as the message id; the Text component shows tr(id), and code
// that puts a number into a sentence asks for it here:
//
//   label->setText(fillIn(trn("%d coin", "%d coins", n), {localNumber(n)}));
//
// Without a catalogue (English, or a language whose file is missing) every
// id is its own translation, and so is any id the catalogue lacks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/i18n/mo_catalog.h"

namespace engine {

// Marks a literal for the template's extractor without translating it here
// (tables of ids that are translated where they are shown).
#define N_(text) text

std::string tr(std::string_view id);
// Whether the current language's catalogue has `id` (English has none).
bool hasTranslation(std::string_view id);
// The form of `singular` / `plural` for `n` in the current language.
std::string trn(std::string_view singular, std::string_view plural, int64_t n);

// `pattern` with each "%d" or "%s" replaced by the next of `values`, in
// order, and "%%" by "%". Never a printf: a translation is outside input,
// so a stray or missing directive shows as written, and nothing more is read.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// A whole number as the current language writes it: thousands grouped from
// 10 000 on (from 1 000 in English), with the language's separator.
std::string localNumber(int64_t n);

// The language texts are shown in now ("en", "de", "pt_BR", ...), and the
// catalogue that translates into it (none for English).
const std::string& currentLanguage();
// Goes up with every useLanguage: a translation kept since then is stale.
uint64_t languageGeneration();
void useLanguage(std::string code, std::optional<MoCatalog> catalog);

}  // namespace engine
