// Drawing straight into a software renderer's surface gives the very pixels
// SDL's own drawing gives: an opaque copy and a tinted picture's blend,
// inside the surface, cut by its edges and by a clip, over a busy picture.
// (The veil's blended fill: blend_fill_test.cpp.)
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/gfx/direct_pixels.h"

namespace engine {
namespace {

// Each case draws the same part of a picture twice: directly into one surface, and with
// SDL_RenderCopy through a software renderer that owns the picture's texture and draws into a
// second surface. Both surfaces begin with the same pattern, and the rows that differ afterwards
// are counted. The places to draw at are shared by the copy and the blend tests, while the last
// test checks that unsupported targets are refused.
constexpr int kW = 67, kH = 41;  // odd sizes: rows that are no multiple of four pixels

// The renderer is initialised from sdls, so it must stay declared after it; it is null if either
// could not be made, which the tests check before drawing.
struct Surfaces {
  SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = sdls ? SDL_CreateSoftwareRenderer(sdls) : nullptr;
  Surfaces() {
    // The product wraps at 32 bits and the shift leaves the top byte zero: i = 1 gives 0x009E3779.
    // The index runs straight on from row to row, which needs a pitch of exactly 67 * 4 = 268
    // bytes.
    for (SDL_Surface* s : {ours, sdls})
      for (int i = 0; i < kW * kH; ++i) static_cast<uint32_t*>(s->pixels)[i] = (i * 2654435761u) >> 8;
  }
  ~Surfaces() {
    // The renderer draws into sdls, so it goes before that surface is freed.
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdls);
  }
  // Flushes first, since SDL's copy may still be queued, then compares row by row so that the two
  // pitches need not agree. A row counts once however many of its pixels differ.
  int differing() const {
    SDL_RenderFlush(renderer);
    int n = 0;
    for (int y = 0; y < kH; ++y)
      n += std::memcmp(static_cast<uint8_t*>(ours->pixels) + y * ours->pitch,
                       static_cast<uint8_t*>(sdls->pixels) + y * sdls->pitch, kW * 4) != 0;
    return n;  // rows
  }
};

struct Place {
  const char* name;
  SDL_Rect rect;
  // Empty means no clip, and is passed to the direct drawing as a null pointer.
  std::optional<SDL_Rect> clip;
};

const Place kPlaces[] = {
    {"inside", {5, 3, 50, 30}, {}},
    {"over every edge", {-10, -7, 90, 60}, {}},
    {"partly outside", {40, 20, 50, 40}, {}},
    {"clipped", {0, 0, kW, kH}, SDL_Rect{9, 4, 33, 21}},
    {"wholly outside", {kW + 5, 0, 10, 10}, {}},
};

TEST(DirectPixels, AnOpaqueCopyIsSdlsOwn) {
  for (const Place& p : kPlaces) {
    SCOPED_TRACE(p.name);
    Surfaces s;
    ASSERT_TRUE(s.renderer) << SDL_GetError();
    SDL_Texture* picture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 45, 38);
    ASSERT_TRUE(picture) << SDL_GetError();
    void* pixels = nullptr;
    int pitch = 0;
    ASSERT_EQ(SDL_LockTexture(picture, nullptr, &pixels, &pitch), 0);
    // Rows are stepped in bytes by the pitch the lock returned, which may be more than 45 * 4. The
    // largest channel values, 44 * 5 = 220 and 37 * 6 = 222, fit in a byte.
    for (int y = 0; y < 38; ++y)
      for (int x = 0; x < 45; ++x)
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch)[x] = 0xff000000u | ((x * 5) << 16) | ((y * 6) << 8) | 77;
    SDL_UnlockTexture(picture);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    // The part starts at (3, 2) and is capped at 42 by 36, so it ends at the picture's own edge,
    // 45 by 38. A place of 50 by 30 thus gets 42 by 30; source and target sizes are equal, so
    // nothing is scaled.
    const SDL_Rect from{3, 2, std::min(p.rect.w, 42), std::min(p.rect.h, 36)};
    // The clip goes in as an argument here, while SDL's side gets the same rectangle set on its
    // renderer.
    ASSERT_TRUE(copyOpaque(s.ours, picture, from, {p.rect.x, p.rect.y}, p.clip ? &*p.clip : nullptr));
    if (p.clip) SDL_RenderSetClipRect(s.renderer, &*p.clip);
    const SDL_Rect to{p.rect.x, p.rect.y, from.w, from.h};
    SDL_RenderCopy(s.renderer, picture, &from, &to);
    EXPECT_EQ(s.differing(), 0);
    SDL_DestroyTexture(picture);
  }
}

// A tinted picture, its tint and alpha worked in as SdlTextureCache::tinted
// works them (its documented rule), blended as SDL blends the picture
// modulated by the tint.
TEST(DirectPixels, APremultipliedBlendIsSdlsModulatedOne) {
  // A tint of colour alone, one of alpha alone, and one of both.
  const SDL_Color tints[] = {{71, 140, 200, 255}, {255, 255, 255, 180}, {90, 30, 60, 120}};
  for (const Place& p : kPlaces)
    for (const SDL_Color tint : tints) {
      SCOPED_TRACE(std::string(p.name) + ", tint alpha " + std::to_string(tint.a));
      Surfaces s;
      ASSERT_TRUE(s.renderer) << SDL_GetError();
      auto make = [&] {
        return SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 45, 38);
      };
      // Both hold the same picture: straight untouched, for SDL to modulate, and worked with the
      // tint and alpha already multiplied in.
      SDL_Texture* straight = make();
      SDL_Texture* worked = make();
      ASSERT_TRUE(straight && worked) << SDL_GetError();
      void *a = nullptr, *b = nullptr;
      int pa = 0, pb = 0;
      ASSERT_EQ(SDL_LockTexture(straight, nullptr, &a, &pa), 0);
      ASSERT_EQ(SDL_LockTexture(worked, nullptr, &b, &pb), 0);
      for (int y = 0; y < 38; ++y)
        for (int x = 0; x < 45; ++x) {
          // Within a row the 45 alphas are all different, as 37 shares no factor with 256.
          const uint32_t alpha = (x * 37 + y * 11) % 256, r = x * 5, g = y * 6, bl = 77;
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(a) + y * pa)[x] = (alpha << 24) | (r << 16) | (g << 8) | bl;
          // The tint comes first, then the alpha, and each division drops its fraction, so the
          // order affects the result. At x = 5, y = 5 with the last tint, alpha 240 becomes 112,
          // and the colour (25, 30, 77) becomes (8, 3, 18), then (3, 1, 7).
          const uint32_t wa = alpha * tint.a / 255;
          uint32_t wr = r * tint.r / 255, wg = g * tint.g / 255, wb = bl * tint.b / 255;
          if (wa < 255) wr = wr * wa / 255, wg = wg * wa / 255, wb = wb * wa / 255;
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(b) + y * pb)[x] = (wa << 24) | (wr << 16) | (wg << 8) | wb;
        }
      SDL_UnlockTexture(straight);
      SDL_UnlockTexture(worked);
      const SDL_Rect from{3, 2, std::min(p.rect.w, 42), std::min(p.rect.h, 36)};
      ASSERT_TRUE(blendPremultiplied(s.ours, worked, from, {p.rect.x, p.rect.y}, p.clip ? &*p.clip : nullptr));
      if (p.clip) SDL_RenderSetClipRect(s.renderer, &*p.clip);
      SDL_SetTextureBlendMode(straight, SDL_BLENDMODE_BLEND);
      // Only straight is modulated; worked would otherwise carry its tint twice.
      SDL_SetTextureColorMod(straight, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(straight, tint.a);
      const SDL_Rect to{p.rect.x, p.rect.y, from.w, from.h};
      SDL_RenderCopy(s.renderer, straight, &from, &to);
      EXPECT_EQ(s.differing(), 0);
      SDL_DestroyTexture(straight);
      SDL_DestroyTexture(worked);
    }
}

// The picture has the same format as in the tests above, so the refusal comes from the target
// surface, or from its being null.
TEST(DirectPixels, OtherSurfacesAreLeftToSdl) {
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(rgba);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(rgba);
  ASSERT_TRUE(renderer) << SDL_GetError();
  SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 8, 8);
  ASSERT_TRUE(picture) << SDL_GetError();
  EXPECT_FALSE(copyOpaque(rgba, picture, {0, 0, 8, 8}, {0, 0}, nullptr));
  EXPECT_FALSE(blendPremultiplied(rgba, picture, {0, 0, 8, 8}, {0, 0}, nullptr));
  EXPECT_FALSE(copyOpaque(nullptr, picture, {0, 0, 8, 8}, {0, 0}, nullptr));
  // Destroying a renderer also frees its textures, so the picture has to go first.
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(rgba);
}

}  // namespace
}  // namespace engine
