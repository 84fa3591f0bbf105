/*
 * Lays one translucent colour over a rectangle by writing the surface's memory directly. The
 * colour is multiplied by its alpha once per call, so a pixel needs only its old channels scaled
 * by 255 - alpha and that constant added. The SSE2 loop takes groups of four and the plain loop
 * finishes the row with the same rounding.
 */
#include "engine/gfx/blend_fill.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// x / 255 rounded down, for 0 <= x <= 255 * 255 (SDL's DRAW_MUL).
inline unsigned div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

}  // namespace

bool blendFill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
  if (!surface || !surface->pixels || surface->format->format != SDL_PIXELFORMAT_RGB888) return false;
  SDL_Rect area{};
  if (!SDL_IntersectRect(&rect, &surface->clip_rect, &area)) return true;
  const unsigned a = color.a, keep = 255 - a;
  // With alpha 128, red 200 becomes 25600 / 255 = 100; a red of 100 underneath keeps 12700 / 255 =
  // 49, so 149 is stored. The parts cannot exceed alpha and 255 - alpha, so their sum stays within
  // 255.
  const unsigned r = div255(color.r * a), g = div255(color.g * a), b = div255(color.b * a);
  const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch) + area.x;
    int x = 0;
#if defined(__SSE2__)
    // Bytes b, g, r, unused of each pixel, widened to 16 bits.
    const __m128i keepBy = _mm_setr_epi16(keep, keep, keep, 0, keep, keep, keep, 0);
    const __m128i add = _mm_setr_epi16(b, g, r, 0, b, g, r, 0);
    const __m128i one = _mm_set1_epi16(1), zero = _mm_setzero_si128();
    auto blend = [&](__m128i v) {
      const __m128i m = _mm_mullo_epi16(v, keepBy);
      // The largest product, 65025, reaches 65280 after both additions and still fits an unsigned
      // 16-bit lane, hence the logical shifts.
      const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(m, one), _mm_srli_epi16(m, 8)), 8);
      return _mm_add_epi16(q, add);
    };
    for (; x + 4 <= area.w; x += 4) {
      const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      const __m128i lo = blend(_mm_unpacklo_epi8(px, zero)), hi = blend(_mm_unpackhi_epi8(px, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < area.w; ++x) {
      const uint32_t p = row[x];
      const unsigned pr = div255(keep * ((p >> 16) & 0xFF)) + r;
      const unsigned pg = div255(keep * ((p >> 8) & 0xFF)) + g;
      const unsigned pb = div255(keep * (p & 0xFF)) + b;
      row[x] = (pr << 16) | (pg << 8) | pb;
    }
  }
  if (locked) SDL_UnlockSurface(surface);
  return true;
}

}  // namespace engine
