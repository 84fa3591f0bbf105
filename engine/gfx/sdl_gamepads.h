// Gamepads through SDL's game-controller interface, for a window run. Pads
// plugged in before the start or at any time after are opened as they come
// (SDL's device-added event) and let go when pulled out; each button goes
// to the Keyboard as the key it stands for (pad_buttons.h), and the D-pad
// and the left stick are also held keys while down.
//
// A script's pad steps go through a virtual pad of SDL's own (a virtual
// joystick with a game-controller mapping), so they take the same path as
// a real one: plugged in at the first step, each step a press and a release.
#pragma once

#include <map>
#include <optional>
#include <string>

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Joystick;

namespace engine {

class Keyboard;

class SdlGamepads {
 public:
  SdlGamepads() = default;
  ~SdlGamepads() { stop(); }
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Starts SDL's game-controller part; false (logged) when it cannot.
  bool start();
  void stop();
  // Takes a controller event; false for any other event.
  bool handle(const SDL_Event& event, Keyboard& keyboard);
  // Plugs the virtual pad in (once); its device-added event waits in SDL's
  // queue and must be taken before its first press. False when it cannot.
  bool plugVirtual();
  // Presses and releases `button` (a canonical pad_buttons.h name) on the
  // virtual pad; the events wait in SDL's queue. False without a virtual pad.
  bool press(const std::string& button);

 private:
  void stick(int axis, int value, Keyboard& keyboard);

  bool started_ = false;
  std::map<int, _SDL_GameController*> open_;  // by joystick instance id
  std::optional<int> virtualIndex_;
  _SDL_Joystick* virtualPad_ = nullptr;
  std::map<int, int> stickSide_;  // per axis: -1, 0 or 1
};

}  // namespace engine
