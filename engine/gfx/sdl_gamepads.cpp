/*
 * Turns SDL controller events into held keys and injected chords on a Keyboard. start has to
 * succeed first; handle then tracks the open pads by instance id and passes left-stick motion to
 * stick, which remembers one side per axis. plugVirtual and press only change a virtual joystick
 * inside SDL, so a scripted press comes back as ordinary events through handle. stop undoes all of
 * it and does nothing when not started.
 */
#include "engine/gfx/sdl_gamepads.h"

#include <SDL.h>

#include "engine/input/keyboard.h"
#include "engine/input/pad_buttons.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// Past half way the stick is an arrow; back under a third it lets go.
constexpr int kStickOn = 16384;
constexpr int kStickOff = 10923;

const char* arrowOf(int axis, int side) {
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) return side < 0 ? "Left" : "Right";
  return side < 0 ? "Up" : "Down";  // SDL's y grows downwards
}

}  // namespace

bool SdlGamepads::start() {
  // A repeated start must not initialise the subsystem again: SDL counts initialisations, and stop
  // quits it just once.
  if (started_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    logWarning(std::string("gamepads: ") + SDL_GetError() + "; the game goes on without them");
    return false;
  }
  started_ = true;
  return true;
}

void SdlGamepads::stop() {
  if (!started_) return;
  // Pads are closed, and the virtual one closed and then detached, while the subsystem that owns
  // them is still up.
  for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
  open_.clear();
  if (virtualPad_) SDL_JoystickClose(virtualPad_);
  virtualPad_ = nullptr;
  if (virtualIndex_) SDL_JoystickDetachVirtual(*virtualIndex_);
  virtualIndex_.reset();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  started_ = false;
}

bool SdlGamepads::handle(const SDL_Event& event, Keyboard& keyboard) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // In an added event `which` is a device index; in a removed event it is the instance id. The
      // map is therefore keyed by the id read from the opened pad.
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (open_.contains(id)) {
          // SDL counts the opens of a pad, so this close gives back only the extra one and the pad
          // in the map stays usable.
          SDL_GameControllerClose(pad);  // opened once already
        } else {
          open_[id] = pad;
          const char* name = SDL_GameControllerName(pad);
          logInfo(std::string("gamepad connected: ") + (name ? name : "(no name)"));
        }
      } else {
        logWarning(std::string("a gamepad could not be opened: ") + SDL_GetError());
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = open_.find(event.cdevice.which);
      if (it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
        logInfo("gamepad disconnected");
      }
      // What it held is let go: a stick or D-pad pulled out mid-move stops.
      for (const char* key : {"Left", "Right", "Up", "Down"}) keyboard.setHeld(key, false);
      // The remembered sides must match the keys just released, or a stick still pushed over would
      // look unchanged and never press its arrow again.
      stickSide_.clear();
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* sdlName = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
      const std::optional<KeyChord> key = sdlName ? padButtonKey(sdlName) : std::nullopt;
      // A button without a key is still a controller event, so it counts as handled.
      if (!key) return true;
      const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
      keyboard.setHeld(key->key, down);
      if (down) keyboard.inject(*key);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        stick(event.caxis.axis, event.caxis.value, keyboard);
      return true;
    default:
      return false;
  }
}

void SdlGamepads::stick(int axis, int value, Keyboard& keyboard) {
  int& side = stickSide_[axis];
  // Starting from the old side keeps it for values between the two limits: 12000 stays 1 after a
  // push to 20000, but stays 0 on the way up from rest.
  int now = side;
  if (value >= kStickOn) now = 1;
  else if (value <= -kStickOn) now = -1;
  else if (value > -kStickOff && value < kStickOff) now = 0;
  if (now == side) return;
  // A fast flick can go from 1 straight to -1, so the old arrow is let go before the opposite one
  // is held.
  if (side != 0) keyboard.setHeld(arrowOf(axis, side), false);
  side = now;
  if (side == 0) return;
  keyboard.setHeld(arrowOf(axis, side), true);
  keyboard.inject(KeyChord{arrowOf(axis, side)});
}

bool SdlGamepads::plugVirtual() {
  if (!started_) return false;
  if (!virtualPad_) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) {
      logWarning(std::string("the scripted gamepad could not be plugged in: ") + SDL_GetError());
      return false;
    }
    virtualIndex_ = index;
    virtualPad_ = SDL_JoystickOpen(index);
    if (!virtualPad_) {
      logWarning(std::string("the scripted gamepad could not be opened: ") + SDL_GetError());
      return false;
    }
    SDL_JoystickUpdate();
  }
  return true;
}

bool SdlGamepads::press(const std::string& button) {
  if (!virtualPad_) return false;
  const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(button.c_str());
  if (b == SDL_CONTROLLER_BUTTON_INVALID) return false;
  // SDL's virtual pads number their buttons as its game-controller buttons.
  SDL_JoystickSetVirtualButton(virtualPad_, b, SDL_PRESSED);
  // SDL compares button states at each update. Without one between press and release, the release
  // would overwrite the press and no event would be sent.
  SDL_JoystickUpdate();
  SDL_JoystickSetVirtualButton(virtualPad_, b, SDL_RELEASED);
  SDL_JoystickUpdate();
  return true;
}

}  // namespace engine
