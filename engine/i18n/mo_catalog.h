// MoCatalog: a compiled gettext catalogue (.mo, as msgfmt writes it), read
// by us rather than through the C library's gettext. glibc only finds
// catalogues under a locale the system has generated and a text domain bound
// process-wide, and the web build's libc has no gettext at all; one small
// reader of the documented file format behaves the same on every platform,
// switches language in the middle of a run, and reads the build's own files.
//
// The file is outside input: every offset and length is checked against the
// file's size, a damaged file gives nullopt with the reason, and a huge one
// is refused unread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/i18n/plural_forms.h"

namespace engine {

class MoCatalog {
 public:
  static constexpr size_t kMaxBytes = 8 * 1024 * 1024;

  static std::optional<MoCatalog> fromBytes(std::string_view bytes, std::string& error);
  static std::optional<MoCatalog> load(const std::filesystem::path& file, std::string& error);

  // The translation of `id`, or null when the catalogue has none (an entry
  // with an empty translation counts as none).
  const std::string* find(std::string_view id) const;
  // The form for `n` of a plural entry keyed by its singular; null when
  // missing or when the entry has fewer forms than the rule asks for.
  const std::string* findPlural(std::string_view singular, uint64_t n) const;

  size_t size() const { return entries_.size(); }
  const PluralForms& pluralForms() const { return plural_; }

 private:
  // Every form of one entry (one for a plain message).
  std::unordered_map<std::string, std::vector<std::string>> entries_;
  PluralForms plural_ = PluralForms::english();
};

}  // namespace engine
