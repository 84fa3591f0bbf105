/*
 * Reads a catalogue held in memory into a map from English id to translated forms, plus one plural
 * rule. load fetches the file under a size cap and passes it to fromBytes, which checks the
 * header, then the two string tables, then each string before copying it. The first failure drops
 * everything read so far. After that find and findPlural are plain lookups, and the pointers they
 * return lead into the map, so they must not outlive its entries.
 */
#include "engine/i18n/mo_catalog.h"

#include <cstring>

#include "engine/platform/atomic_file.h"

namespace engine {

namespace {

// The same number in both byte orders: which one matches tells whether the file's words need
// swapping.
constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kSwappedMagic = 0xde120495;

uint32_t swap32(uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
}

// Splits at each NUL: a plural entry's forms, or its singular and plural ids.
std::vector<std::string> splitAtNul(std::string_view s) {
  // Empty input still gives one empty part, so the result is never empty and front() is valid on
  // it.
  std::vector<std::string> parts;
  size_t at = 0;
  while (true) {
    const size_t end = s.find('\0', at);
    parts.emplace_back(s.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return parts;
}

}  // namespace

std::optional<MoCatalog> MoCatalog::fromBytes(std::string_view bytes, std::string& error) {
  // The header's seven 32-bit words; the fixed reads below stay inside them.
  if (bytes.size() < 28) {
    error = "too short for a message catalogue";
    return std::nullopt;
  }
  uint32_t magic = 0;
  std::memcpy(&magic, bytes.data(), 4);
  if (magic != kMagic && magic != kSwappedMagic) {
    error = "not a message catalogue (wrong magic number)";
    return std::nullopt;
  }
  const bool swapped = magic == kSwappedMagic;
  // Copies the bytes because an offset taken from the file need not be aligned for a 32-bit read.
  auto word = [&](size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return swapped ? swap32(v) : v;
  };
  // The upper half is the major revision, and 0 and 1 are accepted; the minor one is ignored.
  if ((word(4) >> 16) > 1) {
    error = "unknown catalogue revision " + std::to_string(word(4));
    return std::nullopt;
  }
  // Held in 64 bits so the sums below cannot wrap: a count of 0x20000000 times 8 would be 0 in 32
  // bits and pass the check.
  const uint64_t count = word(8), originals = word(12), translations = word(16);
  const uint64_t size = bytes.size();
  if (originals + count * 8 > size || translations + count * 8 > size) {
    error = "its string tables run past the end of the file";
    return std::nullopt;
  }
  // Each table entry is a length followed by an offset. In a 100-byte file, offset 90 with length
  // 9 passes and length 10 fails, as no byte is left for the NUL.
  auto string = [&](uint64_t table, uint64_t i, std::string_view& out) {
    const uint64_t length = word(static_cast<size_t>(table + i * 8));
    const uint64_t offset = word(static_cast<size_t>(table + i * 8 + 4));
    // msgfmt ends each string with a NUL that the length leaves out.
    if (offset + length >= size) return false;
    out = bytes.substr(static_cast<size_t>(offset), static_cast<size_t>(length));
    return true;
  };

  MoCatalog catalog;
  for (uint64_t i = 0; i < count; ++i) {
    std::string_view id, text;
    if (!string(originals, i, id) || !string(translations, i, text)) {
      error = "string " + std::to_string(i) + " runs past the end of the file";
      return std::nullopt;
    }
    // The entry with the empty id is the catalogue's header. It supplies the plural rule and is
    // not stored, so looking up an empty text never shows it; a rule that does not parse leaves
    // English's in place.
    if (id.empty()) {
      if (const auto rule = PluralForms::parse(text)) catalog.plural_ = *rule;
      continue;
    }
    if (id.find('\x04') != std::string_view::npos) continue;  // a message context: this game uses none
    std::vector<std::string> forms = splitAtNul(text);
    const std::string key = splitAtNul(id).front();  // a plural entry is keyed by its singular
    catalog.entries_[key] = std::move(forms);
  }
  return catalog;
}

std::optional<MoCatalog> MoCatalog::load(const std::filesystem::path& file, std::string& error) {
  std::optional<std::string> bytes = readWholeFile(file, &error, kMaxBytes);
  if (!bytes) return std::nullopt;
  return fromBytes(*bytes, error);
}

const std::string* MoCatalog::find(std::string_view id) const {
  const auto it = entries_.find(std::string(id));
  if (it == entries_.end() || it->second.empty() || it->second.front().empty()) return nullptr;
  return &it->second.front();
}

const std::string* MoCatalog::findPlural(std::string_view singular, uint64_t n) const {
  const auto it = entries_.find(std::string(singular));
  if (it == entries_.end()) return nullptr;
  const unsigned form = plural_.formFor(n);
  // The rule's own count does not limit this entry, which may hold fewer forms.
  if (form >= it->second.size() || it->second[form].empty()) return nullptr;
  return &it->second[form];
}

}  // namespace engine
