// A gamepad's buttons as the keys they stand for, so every screen that
// answers the keyboard answers a gamepad too: A is Space (presses what is
// focused, picks up and puts down the salon's tool), B and Start are Escape
// (Back everywhere, and Start pauses a level), the D-pad is the arrows, the
// right shoulder is Tab (the next control; in the salon, the tool to its
// next target) and the left shoulder Shift+Tab. The left stick pushed past
// half way is the arrow that way.
//
// Names are SDL's game-controller names ("a", "b", "start", "dpleft",
// "leftshoulder"), and "dpad_left" and the like for the D-pad.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/key_chord.h"

namespace engine {

// SDL's name of a button ("dpad_left" -> "dpleft"), or nullopt for a name no pad has.
std::optional<std::string> canonicalPadButton(std::string_view name);
// The key a button stands for; nullopt for a button the game leaves alone (X, Y, Back).
std::optional<KeyChord> padButtonKey(std::string_view canonicalName);

}  // namespace engine
