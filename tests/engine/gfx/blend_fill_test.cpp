// The translucent fill blended straight into a software surface gives the
// very pixels SDL's own blended fill gives, clip and edges included.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/gfx/blend_fill.h"

namespace engine {
namespace {

// Two surfaces of equal size start from the same pattern: one is filled through an SDL software
// renderer, the other by blendFill, and their memory is then compared byte by byte. Each case
// builds a new pair, so one fill cannot show through into the next. The last test covers refusals,
// where blendFill returns false and the caller has to draw another way.
struct Surfaces {
  SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_RGB888);
  Surfaces() {
    // Every channel value somewhere, the unused byte set, as a window's may be.
    for (SDL_Surface* s : {ours, sdls})
      for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
          // The pixel at x = 1, y = 0 has v = 7, so red is 91, green 38 and blue 248.
          const uint32_t v = static_cast<uint32_t>(x * 7 + y * 37);
          static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
              0xAB000000u | ((v * 13 & 0xFF) << 16) | ((v * 5 + 3 & 0xFF) << 8) | (255 - (v & 0xFF));
        }
  }
  ~Surfaces() {
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdls);
  }
};

TEST(BlendFill, GivesSdlsBlendedFillPixelForPixel) {
  struct Case {
    const char* name;
    SDL_Color color;
    SDL_Rect rect;
    bool clipped;
  };
  const Case cases[] = {
      {"a panel's veil over all", {0x4A, 0x20, 0x40, 0xA0}, {0, 0, 37, 23}, false},
      {"nearly clear", {255, 255, 255, 1}, {3, 2, 30, 19}, false},
      {"nearly opaque", {10, 200, 90, 254}, {5, 5, 17, 9}, false},
      {"half, an odd width", {128, 64, 255, 128}, {1, 0, 7, 23}, false},
      {"clear", {255, 0, 0, 0}, {0, 0, 37, 23}, false},
      {"off the edges", {90, 90, 200, 200}, {-5, -3, 20, 40}, false},
      {"past the right and bottom edges", {71, 32, 200, 100}, {30, 15, 20, 20}, false},
      {"wholly outside", {71, 32, 200, 160}, {40, 0, 10, 10}, false},
      {"inside a clip", {200, 100, 50, 77}, {0, 0, 37, 23}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surfaces s;
    const SDL_Rect clip{4, 3, 21, 11};
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(s.sdls);
    ASSERT_TRUE(sdl);
    // A renderer starts with blending off for fills and would simply overwrite the pixels.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, c.color.r, c.color.g, c.color.b, c.color.a);
    if (c.clipped) SDL_RenderSetClipRect(sdl, &clip);
    SDL_RenderFillRect(sdl, &c.rect);
    // SDL may queue the fill; the flush writes it into the surface before the renderer goes.
    SDL_RenderFlush(sdl);
    SDL_DestroyRenderer(sdl);
    // blendFill takes no clip argument, so the clip is set on the surface itself: only x 4 to 24
    // and y 3 to 13 may change.
    if (c.clipped) SDL_SetClipRect(s.ours, &clip);
    // True is expected even when nothing is drawn, as for alpha 0 or a rectangle starting at x =
    // 40 on a surface 37 wide.
    ASSERT_TRUE(blendFill(s.ours, c.rect, c.color));
    // Whole rows are compared, so the unused byte of each pixel has to match as well.
    const size_t bytes = static_cast<size_t>(s.ours->pitch) * s.ours->h;
    int differing = 0;
    for (size_t i = 0; i < bytes; ++i)
      differing += static_cast<uint8_t*>(s.ours->pixels)[i] != static_cast<uint8_t*>(s.sdls->pixels)[i];
    EXPECT_EQ(differing, 0);
  }
}

TEST(BlendFill, LeavesOtherFormatsToSdl) {
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(argb);
  EXPECT_FALSE(blendFill(argb, {0, 0, 8, 8}, {1, 2, 3, 128}));
  EXPECT_FALSE(blendFill(nullptr, {0, 0, 8, 8}, {1, 2, 3, 128}));
  SDL_FreeSurface(argb);
}

}  // namespace
}  // namespace engine
