// Which of the game's languages to show: the player's choice in the
// settings, else what the system asks for, else English.
//
// The system's wish is read as gettext does on Linux: LANGUAGE (a list,
// "de:fr"), then the first set of LC_ALL, LC_MESSAGES, LANG ("pt_BR.UTF-8");
// in the web build the browser's languages come first. A wish matches a
// language of the same code, then one of the same language ("pt_PT" finds
// "pt_BR", "de_AT" finds "de"). "C" and "POSIX" mean English.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct GameLanguage {
  int setting;                   // the number kept in the settings file; never renumbered
  const char* code;              // the catalogue's name: "de", "pt_BR"
  const char* nativeName;        // as its speakers write it, for the settings row
};

// English first; then every language the game ships a catalogue for.
const std::vector<GameLanguage>& gameLanguages();
const GameLanguage* languageBySetting(int setting);

// The settings key of the player's choice; 0 (or none) follows the system.
inline constexpr const char* kLanguageSetting = "Language";

using GetEnv = std::function<const char*(const char*)>;

// The system's wishes, best first, without encoding or modifier ("pt_BR").
std::vector<std::string> systemLanguageWishes(const GetEnv& getenv, const std::vector<std::string>& browser);

// The game language the wishes lead to; English when none matches.
const GameLanguage& matchLanguage(const std::vector<std::string>& wishes);

// The catalogue file for `code`: <content>/locale/<code>.mo, else the
// build's compiled one. Null when neither exists.
std::optional<std::string> catalogueFile(std::string_view code);

// Shows texts in `language` from now on (English needs no catalogue). A
// missing or damaged catalogue is logged and leaves every text in English.
void switchLanguage(const GameLanguage& language);

// A content file in the current language: "legal/privacy.html" is
// "legal/de/privacy.html" in German when that file exists, else itself
// (English, and the fallback of every language without its own copy).
std::string contentPathInLanguage(const std::string& path);

// The language at start: the settings' choice, else the system's.
const GameLanguage& startLanguage(int settingValue);

}  // namespace engine
