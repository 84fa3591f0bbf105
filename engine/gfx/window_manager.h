// What the desktop does with the game's window, asked of the window system
// itself: whether a window manager runs (full screen is then its job), and
// where the window's drawing area really is on the screen.
#pragma once

#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

// True under a window manager: on X11 when the root window names an EWMH
// manager (_NET_SUPPORTING_WM_CHECK) that is still there; always elsewhere
// (a Wayland compositor is one). `name` gets the manager's name when known.
bool windowManagerRuns(SDL_Window* window, std::string* name = nullptr);

struct ScreenRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const ScreenRect&) const = default;
};

// The window's drawing area in the X screen's coordinates, as the X server
// has it (not SDL's idea of it); nullopt off X11.
std::optional<ScreenRect> windowOnScreen(SDL_Window* window);

}  // namespace engine
