// What the runner needs from a window or an off-screen surface. The media
// layer provides the SDL2 one; without any, the runner steps frames and
// draws nothing.
#pragma once

#include "engine/gfx/window_manager.h"

#include <optional>

#include <string>

namespace engine {

class Engine;
struct KeyChord;
struct PointerEvent;
struct RunOptions;

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Opens the window (or the headless surface) and hooks drawing into `engine`.
  virtual bool open(Engine& engine, const RunOptions& options, std::string& error) = 0;
  // Feeds this frame's platform events to the engine. False when the player closed the window.
  virtual bool pumpEvents() = 0;
  // Puts a scripted pointer event through the platform's own input path, as
  // a player's mouse would send it, and feeds it to the engine at once.
  // False when there is no such path (no window): the runner then injects
  // the event into the Pointer itself.
  virtual bool sendPointer(const PointerEvent& event) { return false; }
  // The same for a scripted key press: as the window's own key event. False
  // without a window: the runner then injects it into the Keyboard itself.
  virtual bool sendKey(const KeyChord& chord) { return false; }
  // A scripted touch: as the window's own finger event (SDL's first finger).
  // False without a window: the runner injects it into the Pointer itself.
  virtual bool sendTouch(const PointerEvent& event) { return false; }
  // A scripted gamepad button (pad_buttons.h name), pressed and released on
  // a virtual pad of the platform's. False when there is none: the runner
  // then injects the key it stands for.
  virtual bool sendPad(const std::string& button) { return false; }
  // Switches the window between full screen and its own size; false when
  // there is no window to switch.
  virtual bool toggleFullScreen() { return false; }
  // True when the frame that just ended was presented with the display's
  // vsync, so it is paced already and the runner need not sleep.
  virtual bool pacedThisFrame() const { return false; }
  // Where the window's drawing area is on the screen, as the window system
  // has it; nullopt without a window or where it cannot be asked. For the
  // trace's "window" lines.
  virtual std::optional<ScreenRect> windowOnScreen() const { return std::nullopt; }
  // Writes the last drawn frame to a PNG file.
  virtual bool screenshot(const std::string& file, std::string& error) = 0;
  virtual void close() = 0;
};

}  // namespace engine
