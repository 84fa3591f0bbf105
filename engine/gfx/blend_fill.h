// A colour blended over a rectangle of an XRGB8888 surface, pixel for pixel
// as SDL's software renderer blends a filled rectangle (SDL_BlendFillRects,
// blend mode BLEND: the colour premultiplied by its alpha, then each channel
// x * (255 - a) / 255 + it, rounded down, the unused byte cleared), four
// pixels at a time where SSE2 is there. SDL's own loop takes a pixel at a
// time: a translucent veil over a whole 1920 × 1080 screen cost 2.7 ms.
#pragma once

#include <SDL.h>

namespace engine {

// False, with nothing drawn, when the surface is not XRGB8888; `rect` is
// clipped to the surface's clip rectangle first, as SDL clips it.
bool blendFill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);

}  // namespace engine
