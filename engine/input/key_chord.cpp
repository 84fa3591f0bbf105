/*
 * Converts between key chord text and KeyChord, giving each chord one spelling. Parsing strips
 * modifiers from the front and hands the rest to canonicalKeyName; naming puts the modifiers back
 * in a fixed order. So "shift+ctrl+q" parses to a chord named "Ctrl+Shift+Q", and chords written
 * differently compare equal.
 */
#include "engine/input/key_chord.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {

// The keys a player or a script can name. Letters and digits are added below.
constexpr std::array kNamedKeys = {"Escape", "Return", "Space",  "Tab",    "Backspace", "Delete", "Up",  "Down",
                                   "Left",   "Right",  "Home",   "End",    "PageUp",    "PageDown", "F1", "F2",
                                   "F3",     "F4",     "F5",     "F6",     "F7",        "F8",     "F9",  "F10",
                                   "F11",    "F12"};

// Sizes are compared first because std::equal reads as many characters from b as a has. The casts
// keep negative char values out of tolower, where they are undefined.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// A single letter or digit becomes its upper case, so "q" gives "Q". The two aliases come before
// the table, which holds only the canonical names. An empty name matches nothing.
std::optional<std::string> canonicalKeyName(std::string_view name) {
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
  if (sameIgnoringCase(name, "Enter")) return "Return";
  if (sameIgnoringCase(name, "Esc")) return "Escape";
  for (const char* known : kNamedKeys)
    if (sameIgnoringCase(name, known)) return std::string(known);
  return std::nullopt;
}

// Spaces are not trimmed, so "Ctrl + Q" is refused. "Ctrl+" is refused too, because the key left
// over is empty.
std::optional<KeyChord> parseKeyChord(std::string_view text) {
  KeyChord chord;
  // Every part but the last is a modifier; "Ctrl++" and "+" name nothing.
  while (true) {
    const size_t plus = text.find('+');
    if (plus == std::string_view::npos) break;
    const std::string_view modifier = text.substr(0, plus);
    bool* flag = sameIgnoringCase(modifier, "Ctrl")    ? &chord.ctrl
                 : sameIgnoringCase(modifier, "Alt")   ? &chord.alt
                 : sameIgnoringCase(modifier, "Shift") ? &chord.shift
                                                       : nullptr;
    // Testing the flag itself catches repeats: in "Ctrl+ctrl+Q" the second part finds chord.ctrl
    // already set.
    if (!flag || *flag) return std::nullopt;  // unknown, or named twice
    *flag = true;
    text.remove_prefix(plus + 1);
  }
  std::optional<std::string> key = canonicalKeyName(text);
  if (!key) return std::nullopt;
  chord.key = std::move(*key);
  return chord;
}

// The result parses back to an equal chord as long as chord.key is a canonical name.
std::string keyChordName(const KeyChord& chord) {
  std::string name;
  if (chord.ctrl) name += "Ctrl+";
  if (chord.alt) name += "Alt+";
  if (chord.shift) name += "Shift+";
  return name + chord.key;
}

}  // namespace engine
