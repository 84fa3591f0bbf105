// Drawing straight into the XRGB8888 surface a software renderer draws
// into, for two things SDL's software renderer does slowly for how often a
// screen asks for them: an opaque picture copied as it is (a backdrop) and
// a tinted picture blended (a label's text). Each gives the pixels SDL
// gives, several times faster (four pixels at a time where SSE2 is there).
// A translucent colour over a rectangle (a veil) is blend_fill.h's. Call
// SDL_RenderFlush first, so what SDL has queued lands before.
#pragma once

#include <SDL.h>

namespace engine {

// Copies `from` of an ARGB8888 STREAMING texture to `at` of `surface`, cut
// to the surface and to `clip` when given, as SDL copies without blending
// (the unused byte written 0). False, drawing nothing, when the surface is
// not XRGB8888 or must be locked, or the texture cannot be locked: draw the
// SDL way then.
bool copyOpaque(SDL_Surface* surface, SDL_Texture* texture, SDL_Rect from, SDL_Point at, const SDL_Rect* clip);

// Blends `from` of an ARGB8888 STREAMING texture whose colour is already
// multiplied by its alpha (and by a tint, as SdlTextureCache::tinted makes
// it) over `at` of `surface`, cut as copyOpaque cuts: per channel
//   out = colour + dst * (255 - alpha) / 255
// which is SDL's modulated blend to the level. False as for copyOpaque.
bool blendPremultiplied(SDL_Surface* surface, SDL_Texture* texture, SDL_Rect from, SDL_Point at, const SDL_Rect* clip);

}  // namespace engine
