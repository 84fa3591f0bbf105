/*
 * Turns a settings number or the system's wishes into one entry of a fixed language table, and
 * loads that entry's catalogue. At start the choice runs through startLanguage, which asks
 * languageBySetting first and otherwise feeds systemLanguageWishes into matchLanguage. Choosing
 * changes nothing on its own: switchLanguage must then be given the entry, and it hands the
 * catalogue to useLanguage. contentPathInLanguage reads the current language, so its answer
 * depends on the last switch.
 */
#include "engine/i18n/language_choice.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/core/asset.h"
#include "engine/i18n/translate.h"
#include "engine/platform/browser_language.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// "pt_BR.UTF-8@euro" -> "pt_BR"; a browser's "pt-BR" -> "pt_BR".
std::string bareCode(std::string_view wish) {
  std::string code(wish.substr(0, wish.find_first_of(".@")));
  for (char& c : code) {
    if (c == '-') c = '_';
  }
  const size_t under = code.find('_');
  // Case is settled around the underscore, so "PT-br" ends as "pt_BR". A code without one becomes
  // all lower case, which is why matchLanguage can test for "c" and "posix".
  for (size_t i = 0; i < code.size(); ++i) {
    const auto u = static_cast<unsigned char>(code[i]);
    code[i] = static_cast<char>(under != std::string::npos && i > under ? std::toupper(u) : std::tolower(u));
  }
  return code;
}

std::string languagePart(std::string_view code) { return std::string(code.substr(0, code.find('_'))); }

}  // namespace

const std::vector<GameLanguage>& gameLanguages() {
  // Built once and never changed, so the pointers and references to entries that other functions
  // return stay valid.
  static const std::vector<GameLanguage> languages = {
      {1, "en", "English"},  {2, "es", "Español"}, {3, "pt_BR", "Português (Brasil)"},
      {4, "fr", "Français"}, {5, "de", "Deutsch"}, {6, "ru", "Русский"},
  };
  return languages;
}

const GameLanguage* languageBySetting(int setting) {
  for (const GameLanguage& l : gameLanguages()) {
    if (l.setting == setting) return &l;
  }
  return nullptr;
}

std::vector<std::string> systemLanguageWishes(const GetEnv& getenv, const std::vector<std::string>& browser) {
  std::vector<std::string> wishes;
  for (const std::string& b : browser) wishes.push_back(bareCode(b));
  // An unset variable and an empty one both come out as an empty string, and both are passed over
  // below.
  auto value = [&](const char* name) -> std::string {
    const char* v = getenv(name);
    return v ? std::string(v) : std::string();
  };
  const std::string list = value("LANGUAGE");
  size_t at = 0;
  while (at < list.size()) {
    size_t end = list.find(':', at);
    if (end == std::string::npos) end = list.size();
    // Empty items are dropped: "de::fr" gives "de" and "fr".
    if (end > at) wishes.push_back(bareCode(std::string_view(list).substr(at, end - at)));
    at = end + 1;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string v = value(name);
    if (v.empty()) continue;
    wishes.push_back(bareCode(v));
    // Only the first variable with a value counts: LC_ALL=C hides LANG=de_DE, while wishes already
    // taken from LANGUAGE stay ahead of it.
    break;
  }
  return wishes;
}

const GameLanguage& matchLanguage(const std::vector<std::string>& wishes) {
  const auto& languages = gameLanguages();
  // Each wish is tried both ways before the next one is looked at, so "pt_PT", "de" gives "pt_BR"
  // and not German.
  for (const std::string& wish : wishes) {
    // Leaves the whole search, so wishes after this one no longer count.
    if (wish == "c" || wish == "posix") break;  // the plain C locale: English
    for (const GameLanguage& l : languages) {
      if (wish == l.code) return l;
    }
    for (const GameLanguage& l : languages) {
      if (languagePart(wish) == languagePart(l.code)) return l;
    }
  }
  return languages.front();
}

std::optional<std::string> catalogueFile(std::string_view code) {
  const std::string name = std::string(code) + ".mo";
  // The error_code overload reports a failed check as "no such file" instead of throwing.
  std::error_code ignored;
  const std::filesystem::path inContent = contentRoot() / "locale" / name;
  if (std::filesystem::is_regular_file(inContent, ignored)) return inContent.string();
#ifdef SALON_LOCALE_DIR
  const std::filesystem::path built = std::filesystem::path(SALON_LOCALE_DIR) / name;
  if (std::filesystem::is_regular_file(built, ignored)) return built.string();
#endif
  return std::nullopt;
}

// Each path through here calls useLanguage once, so the previous catalogue is dropped and the
// generation goes up even when loading fails.
void switchLanguage(const GameLanguage& language) {
  if (std::string_view(language.code) == "en") {
    useLanguage("en", std::nullopt);
    return;
  }
  const std::optional<std::string> file = catalogueFile(language.code);
  if (!file) {
    logWarning(std::string("language ") + language.code + ": no catalogue; texts stay in English");
    useLanguage("en", std::nullopt);
    return;
  }
  std::string error;
  std::optional<MoCatalog> catalog = MoCatalog::load(*file, error);
  if (!catalog) {
    logWarning("language " + std::string(language.code) + ": " + *file + " cannot be read (" + error +
               "); texts stay in English");
    useLanguage("en", std::nullopt);
    return;
  }
  // Has to come before the call below, which moves the catalogue away.
  logDebug("language: " + std::string(language.code) + ", " + std::to_string(catalog->size()) + " texts from " + *file);
  useLanguage(language.code, std::move(catalog));
}

std::string contentPathInLanguage(const std::string& path) {
  const std::string& code = currentLanguage();
  if (code == "en") return path;
  const std::filesystem::path p(path);
  const std::string translated = (p.parent_path() / code / p.filename()).generic_string();
  std::string error;
  // The lookup only tests whether the translated copy exists; the caller gets back a path of the
  // same kind it passed in, not the resolved file.
  const std::optional<std::filesystem::path> file = contentFile(translated, error);
  std::error_code ignored;
  return file && std::filesystem::is_regular_file(*file, ignored) ? translated : path;
}

const GameLanguage& startLanguage(int settingValue) {
  // A number not in the table is logged and then treated like 0.
  if (settingValue != 0) {
    if (const GameLanguage* chosen = languageBySetting(settingValue)) return *chosen;
    logWarning("settings: language " + std::to_string(settingValue) + " is not one of the game's; following the system");
  }
  return matchLanguage(systemLanguageWishes([](const char* n) { return std::getenv(n); }, browserLanguages()));
}

}  // namespace engine
