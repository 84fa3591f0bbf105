/*
 * Keeps one process-wide record of the language code, its catalogue and a generation number.
 * useLanguage replaces the record, and the lookups read it and fall back to the English text they
 * were given. Translations are returned as copies, so they survive a switch. No lock guards the
 * record, so a switch must not run beside a lookup on another thread.
 */
#include "engine/i18n/translate.h"

#include <utility>

namespace engine {

namespace {

struct Current {
  std::string code = "en";
  uint64_t generation = 0;
  std::optional<MoCatalog> catalog;
};

// Created on first use, so a lookup made during static initialisation already finds it.
Current& current() {
  static Current c;
  return c;
}

}  // namespace

std::string tr(std::string_view id) {
  const Current& c = current();
  if (c.catalog) {
    if (const std::string* t = c.catalog->find(id)) return *t;
  }
  return std::string(id);
}

bool hasTranslation(std::string_view id) {
  const Current& c = current();
  return c.catalog && c.catalog->find(id);
}

std::string trn(std::string_view singular, std::string_view plural, int64_t n) {
  // Negating n directly would overflow for the smallest int64_t; adding 1 first gives 2^63 - 1,
  // and the last 1 is added unsigned.
  const uint64_t count = n < 0 ? static_cast<uint64_t>(-(n + 1)) + 1 : static_cast<uint64_t>(n);
  const Current& c = current();
  if (c.catalog) {
    if (const std::string* t = c.catalog->findPlural(singular, count)) return *t;
  }
  return std::string(count == 1 ? singular : plural);
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size() + 16);
  auto next = values.begin();
  // Inserted values are not scanned again, so a "%d" inside one stays as text. "50%% of %d" with
  // "8" gives "50% of 8".
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char d = pattern[i + 1];
      if (d == '%') {
        out += '%';
        ++i;
        continue;
      }
      if ((d == 'd' || d == 's') && next != values.end()) {
        out += *next++;
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string localNumber(int64_t n) {
  const std::string& lang = current().code;
  // Separators as each language prints them: a narrow no-break space in
  // French, a no-break space in Russian, a point in German, Spanish and
  // Portuguese, a comma in English.
  std::string separator = ",";
  // 1234 is "1,234" in English but stays "1234" in German, where 12345 becomes "12.345".
  int64_t from = 1000;
  if (lang != "en") {
    from = 10000;
    if (lang == "fr") separator = "\u202F";
    else if (lang == "ru") separator = "\u00A0";
    else separator = ".";
  }
  const bool negative = n < 0;
  const uint64_t magnitude = negative ? static_cast<uint64_t>(-(n + 1)) + 1 : static_cast<uint64_t>(n);
  std::string digits = std::to_string(magnitude);
  if (magnitude >= static_cast<uint64_t>(from)) {
    std::string grouped;
    const size_t lead = digits.size() % 3;
    for (size_t i = 0; i < digits.size(); ++i) {
      // For 12345 lead is 2. At i = 1 the unsigned i - lead wraps to a multiple of 3, so i >= lead
      // is needed to stop a separator there; i != 0 does the same for 123456, where lead is 0.
      if (i != 0 && (i - lead) % 3 == 0 && i >= lead) grouped += separator;
      grouped += digits[i];
    }
    digits = std::move(grouped);
  }
  return negative ? "-" + digits : digits;
}

// The reference is to the live record, so its text changes with the next useLanguage; copy it to
// compare later.
const std::string& currentLanguage() { return current().code; }

uint64_t languageGeneration() { return current().generation; }

void useLanguage(std::string code, std::optional<MoCatalog> catalog) {
  ++current().generation;
  current().code = std::move(code);
  current().catalog = std::move(catalog);
}

}  // namespace engine
