// The SDL2 frontend: a resizable window titled "Snip & Style" with a
// vsynced renderer (window_renderer.h chooses which), or, for
// headless runs, a software renderer on an off-screen surface of the
// --window size under SDL's dummy drivers.
//
// Mouse and the first finger reach the engine's Pointer in reference
// pixels. Presses on the black bars are ignored; moves and releases are
// clamped to the picture's edge, so a drag that strays onto a bar goes on
// and a press is always released. With multi-touch on, every finger is
// passed on. A script's pointer steps (sendPointer) are pushed into SDL's
// queue as the window's own mouse events and taken from it at once, so
// they pass through the same handling as a player's mouse; a script's
// touches go in as SDL finger events, its pad buttons through a virtual
// gamepad (sdl_gamepads.h). Keys are held down between their SDL key down
// and key up (Keyboard::held). With
// --fixed-step the window does not wait for vsync.
//
// The frame is presented at the end-of-frame stage, after end-of-frame
// routines, which may still read it back (Renderer::readScreen). A frame the
// renderer left unchanged is not presented: the display still shows it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/gfx/sdl_gamepads.h"
#include "engine/gfx/window_state.h"
#include "engine/input/pointer.h"
#include "engine/runner/frontend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Renderer;
class Texture;

class SdlFrontend final : public Frontend {
 public:
  SdlFrontend() = default;
  ~SdlFrontend() override { close(); }

  bool open(Engine& engine, const RunOptions& options, std::string& error) override;
  bool pumpEvents() override;
  // In a window: the event as SDL mouse events at the window's pixels of the
  // reference point. Headless: false (the runner injects it itself).
  bool sendPointer(const PointerEvent& event) override;
  // Writes the frame drawn in the coming step (the runner asks just before
  // it), read back before it is presented. Write errors are logged.
  bool screenshot(const std::string& file, std::string& error) override;
  bool sendKey(const KeyChord& chord) override;
  bool sendTouch(const PointerEvent& event) override;
  bool sendPad(const std::string& button) override;
  bool toggleFullScreen() override;
  bool pacedThisFrame() const override { return pacedThisFrame_; }
  void close() override;

  // Hands the frame drawn in the coming step to `reader`, read back before
  // it is presented; null when it cannot be read or the frontend closes first.
  void readNextFrame(std::function<void(std::shared_ptr<Texture>)> reader);
  bool headless() const { return window_ == nullptr; }
  std::optional<ScreenRect> windowOnScreen() const override;

 private:
  void endOfFrame();
  void drain();
  void handle(const SDL_Event& event);
  Vec2 windowToOutput(float x, float y) const;
  Vec2 referenceToWindow(Vec2 reference) const;
  void passOn(PointerEvent::Kind kind, Vec2 outputPixel);
  void openWindow(const RunOptions& options, int width, int height);
  bool fullScreen() const { return fullScreen_; }
  // Under a window manager full screen is SDL's desktop full screen, which
  // asks the manager for it. Where none runs (a bare X server) nobody would
  // act on that request, so the window is made borderless and resized to
  // cover its display by hand.
  void setFullScreen(bool on);
  // The window's icon, the game's own (art/app/icon.png).
  void setWindowIcon();
  void rememberWindowedGeometry();
  void saveWindowState();

  Engine* engine_ = nullptr;
  Renderer* renderer_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  bool videoStarted_ = false;
  bool installedOs_ = false;  // our SdlOsServices is the one in force
  bool forcedDummyDrivers_ = false;
  int endOfFrameHandler_ = 0;
  bool pressPassedOn_ = false;  // its release is still due
  bool closeAsked_ = false;     // the player closed the window
  bool scriptedButtonDown_ = false;  // a script's press awaits its release
  std::optional<int64_t> finger_;  // the one finger that counts without multi-touch
  std::filesystem::path windowFile_;  // empty: the run keeps no files
  bool fullScreen_ = false;
  bool managed_ = false;  // a window manager runs
  int frameLeft_ = 0, frameTop_ = 0;  // its frame round the window, where it draws one
  WindowState windowed_;  // the window's own size and place, kept through full screen
  bool vsync_ = false;           // presents wait for the display
  bool pacedThisFrame_ = false;  // the last frame's present did
  std::vector<std::function<void(std::shared_ptr<Texture>)>> readers_;
  SdlGamepads gamepads_;  // window runs only
};

}  // namespace engine
