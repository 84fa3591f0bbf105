/*
 * Looks gamepad buttons up in one fixed table, either to settle a name's spelling or to find the
 * key chord it stands for. canonicalPadButton() lowers the case but padButtonKey() compares
 * exactly, so a name goes through the first before the second.
 */
#include "engine/input/pad_buttons.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {

struct PadButton {
  std::string_view name;
  std::string_view key;  // empty: no key
};

constexpr std::array<PadButton, 15> kButtons{{
    {"a", "Space"},
    {"b", "Escape"},
    {"x", ""},
    {"y", ""},
    {"back", ""},
    {"guide", ""},
    {"start", "Escape"},
    {"leftstick", ""},
    {"rightstick", ""},
    {"leftshoulder", "Shift+Tab"},
    {"rightshoulder", "Tab"},
    {"dpup", "Up"},
    {"dpdown", "Down"},
    {"dpleft", "Left"},
    {"dpright", "Right"},
}};

}  // namespace

std::optional<std::string> canonicalPadButton(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // "dpad_left" loses its first five characters and becomes "dpleft"; a bare "dpad_" becomes "dp",
  // which the table lacks.
  if (lower.rfind("dpad_", 0) == 0) lower = "dp" + lower.substr(5);
  for (const PadButton& b : kButtons)
    if (b.name == lower) return lower;
  return std::nullopt;
}

std::optional<KeyChord> padButtonKey(std::string_view canonicalName) {
  for (const PadButton& b : kButtons)
    if (b.name == canonicalName) return b.key.empty() ? std::nullopt : parseKeyChord(b.key);
  return std::nullopt;
}

}  // namespace engine
