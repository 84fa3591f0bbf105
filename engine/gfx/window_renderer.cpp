/*
 * Picks and creates the SDL renderer for a window. An explicit driver hint is looked at first,
 * then the device folder is searched for a graphics card, and each path that yields no accelerated
 * renderer ends in the software one.
 */
#include "engine/gfx/window_renderer.h"

#include <SDL.h>

#include "engine/platform/log.h"

namespace engine {

namespace {

// An unreadable or absent folder counts as "no match": the error_code overloads report failure
// through ec, which ends the loop, where the plain ones would throw.
bool anyNamed(const std::filesystem::path& folder, std::string_view prefix) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().starts_with(prefix)) return true;
  return false;
}

// The hint has to be set before the renderer is created, since SDL consults it while setting up
// the window's pixels. At default priority it yields to a value already set in the environment.
SDL_Renderer* softwareRenderer(SDL_Window* window, bool vsync) {
  // Straight into the window's own pixels: SDL would otherwise show them
  // through an OpenGL texture, which is the cost being avoided.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
}

}  // namespace

// Only names are looked at; no device is opened. A display node such as dri/card0 without a
// renderD node does not count.
bool gpuDevicePresent(const std::filesystem::path& devices) {
  return anyNamed(devices / "dri", "renderD") || anyNamed(devices, "nvidia");
}

SDL_Renderer* createWindowRenderer(SDL_Window* window, bool vsync) {
  const Uint32 paced = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked && *asked) {
    // Handled apart from other named drivers so that the framebuffer hint is set and no warning is
    // logged for a deliberate choice.
    if (SDL_strcasecmp(asked, "software") == 0) return softwareRenderer(window, vsync);
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, paced)) return r;
  } else if (!gpuDevicePresent()) {
    logInfo("no graphics card: drawing in software");
    return softwareRenderer(window, vsync);
  } else if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | paced)) {
    return r;
  }
  // SDL_GetError is read before the software attempt, which could replace the message.
  logWarning(std::string("no accelerated drawing (") + SDL_GetError() + "); drawing in software");
  return softwareRenderer(window, vsync);
}

}  // namespace engine
