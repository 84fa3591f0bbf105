// A --script: a JSON array of timed steps, {"at": SECONDS, ACTION}, where
// SECONDS counts real (unscaled) time from the start of the run.
//   "click": SEL      press, then release one frame later
//   "press": SEL  "move": SEL  "release": true
//                     the pointer is a finger: a move with the button up
//                     changes nothing; a release lifts it where the last
//                     move (of this frame too) put it
//   "drag": {"from": SEL, "to": SEL, "seconds": S}
//   "screenshot": FILE   "quit": true
//   "focus": false|true  the player leaves the game's window, or comes back
//   "key": "Escape"      a key press (key_chord.h names: "F11", "Alt+Return",
//                        "Ctrl+Q"); an unknown name is a bad script
//   "touch": SEL, "up": false|true
//                        a finger on the touch screen: down at SEL (moved
//                        there when already down), lifted there a frame
//                        later unless "up" is false; in a window as SDL's
//                        finger events
//   "pad": "a"           a gamepad button pressed and released (pad_buttons.h
//                        names: "a", "b", "start", "dpad_left", "rightshoulder"),
//                        in a window through SDL's virtual gamepad
// A selector SEL is an object path in the active scene ("Canvas/Menu/Play"),
// "name:X" (first active object named X, survivors included), "op:Name" or
// "op:Name(3)" (first active, interactable control whose click list calls
// Name, with that argument), or [x, y] in reference-screen pixels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace engine {

class Engine;
class Pointer;

struct ScriptStep {
  double at = 0;
  std::string action;     // click, press, move, release, drag, screenshot, quit, focus, key, touch, pad
  bool up = true;         // a touch is lifted a frame later
  nlohmann::json target;  // selector, drag settings, or file
};

// Parses a script document. On error returns nullopt and sets `error`.
std::optional<std::vector<ScriptStep>> parseScript(const std::string& text, std::string& error);

// The screen point a selector stands for, or nullopt with the reason.
std::optional<Vec2> resolveSelector(Engine& engine, Pointer& pointer, const nlohmann::json& selector,
                                    std::string& why);

// A selector as text for trace lines.
std::string selectorText(const nlohmann::json& selector);

}  // namespace engine
