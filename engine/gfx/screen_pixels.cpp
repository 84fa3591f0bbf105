/*
 * Turns a screen read-back into an opaque RGBA picture, whole or stretched to another size. Both
 * paths end in an SDL pixel conversion into a new Texture, and give null on mismatched pixels or
 * when SDL fails.
 */
#include "engine/gfx/screen_pixels.h"

#include <SDL.h>

#include "engine/gfx/texture.h"

namespace engine {

namespace {

// Four bytes a pixel with the top one unused, hence rows of w * 4 bytes.
constexpr Uint32 kScreenFormat = SDL_PIXELFORMAT_RGB888;

std::shared_ptr<Texture> opaqueRgba(const uint32_t* xrgb, int w, int h) {
  auto picture = std::make_shared<Texture>(w, h);
  if (SDL_ConvertPixels(w, h, kScreenFormat, xrgb, w * 4, SDL_PIXELFORMAT_RGBA32, picture->pixels(), w * 4) != 0)
    return nullptr;
  picture->markChangedOpaque();
  return picture;
}

}  // namespace

std::shared_ptr<Texture> ScreenPixels::picture() const {
  // Multiplied as size_t, not int; a buffer shorter than this would be read past its end.
  if (width <= 0 || height <= 0 || xrgb.size() != static_cast<size_t>(width) * height) return nullptr;
  return opaqueRgba(xrgb.data(), width, height);
}

std::shared_ptr<Texture> ScreenPixels::scaledPicture(int w, int h) const {
  if (w <= 0 || h <= 0 || width <= 0 || height <= 0 || xrgb.size() != static_cast<size_t>(width) * height)
    return nullptr;
  if (w == width && h == height) return picture();
  // SDL only reads the source surface; it wraps these pixels without copying.
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(xrgb.data()), width, height, 32,
                                                         width * 4, kScreenFormat);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kScreenFormat);
  std::shared_ptr<Texture> scaled;
  if (from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0) {
    scaled = std::make_shared<Texture>(w, h);
    // SDL chooses the row length of a surface it allocates, so the source steps by its pitch.
    if (SDL_ConvertPixels(w, h, kScreenFormat, to->pixels, to->pitch, SDL_PIXELFORMAT_RGBA32, scaled->pixels(),
                          w * 4) != 0)
      scaled.reset();
    else
      scaled->markChangedOpaque();
  }
  // Frees only the wrapper; the pixels stay with xrgb.
  if (from) SDL_FreeSurface(from);
  if (to) SDL_FreeSurface(to);
  return scaled;
}

}  // namespace engine
