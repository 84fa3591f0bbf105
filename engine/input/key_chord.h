// KeyChord: one key press with the modifiers held, as the game names it:
// "Escape", "Return", "F11", "Alt+Return", "Ctrl+Q". Key names are SDL's own
// (so the window layer maps them both ways without a table of its own);
// modifiers are Ctrl, Alt and Shift, written before the key in that order.
// Parsing ignores case and accepts "Enter" and "Esc" for Return and Escape.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct KeyChord {
  std::string key;  // canonical name: "Escape", "Q", "F11"
  bool ctrl = false;
  bool alt = false;
  bool shift = false;

  bool operator==(const KeyChord&) const = default;
};

// The chord a name stands for; nullopt for an unknown key or modifier.
std::optional<KeyChord> parseKeyChord(std::string_view text);
// The canonical name: modifiers in the order Ctrl, Alt, Shift, then the key.
std::string keyChordName(const KeyChord& chord);
// The canonical spelling of a bare key name ("escape" -> "Escape"), or nullopt.
std::optional<std::string> canonicalKeyName(std::string_view name);

}  // namespace engine
