// The browser's side of window_manager.h: the page is the window and the
// browser its manager (SDL's desktop full screen is the Fullscreen API);
// there is no X screen to place the window on.
#include "engine/gfx/window_manager.h"

namespace engine {

bool windowManagerRuns(SDL_Window*, std::string* name) {
  if (name) *name = "the browser";
  return true;
}

std::optional<ScreenRect> windowOnScreen(SDL_Window*) { return std::nullopt; }

}  // namespace engine
