/*
 * Draws texture rectangles by walking the memory of surface and texture row by row. Both public
 * calls go through putRows, which checks the formats, cuts the rectangle and locks the texture,
 * then hands each row to the copying or blending function. With SSE2 those take four pixels at a
 * time and finish the remainder singly.
 */
#include "engine/gfx/direct_pixels.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

void copyRow(uint32_t* to, const uint32_t* from, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i rgb = _mm_set1_epi32(0x00ffffff);
  for (; i + 4 <= n; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                     _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)), rgb));
#endif
  for (; i < n; ++i) to[i] = from[i] & 0x00ffffffu;
}

// Needs each colour to be no greater than its alpha, so that a sum stays within 255. Alpha 128 and
// colour 100 over 200 give 25400 / 255 = 99, plus 100, so 199.
void blendPremultipliedRow(uint32_t* to, const uint32_t* from, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i one = _mm_set1_epi16(1);
  const __m128i rgb = _mm_set1_epi32(0x00ffffff);
  auto half = [&](__m128i d, __m128i s) {
    // Each pixel's alpha in its four lanes.
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i v = _mm_mullo_epi16(d, _mm_sub_epi16(full, a));
    return _mm_add_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), one), 8), s);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i lo = half(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero));
    // The alpha lane was blended along with the colours; the mask clears it so the unused byte is
    // 0.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_and_si128(_mm_packus_epi16(lo, hi), rgb));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t s = from[i], d = to[i], inva = 255 - (s >> 24);
    // Red and blue share one word, 16 bits apart: a product with its rounding is at most 65280, so
    // blue never carries into red.
    uint32_t rb = (d & 0x00ff00ffu) * inva;
    uint32_t g = ((d >> 8) & 0xffu) * inva;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu) + 0x00010001u) >> 8) & 0x00ff00ffu;
    g = ((g + (g >> 8) + 1) >> 8) & 0xffu;
    to[i] = (rb + (s & 0x00ff00ffu)) | ((g + ((s >> 8) & 0xffu)) << 8);
  }
}

bool writable(const SDL_Surface* surface) {
  return surface && surface->format && surface->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(surface);
}

template <class Row>
bool putRows(SDL_Surface* surface, SDL_Texture* texture, SDL_Rect from, SDL_Point at, const SDL_Rect* clip, Row row) {
  if (!writable(surface) || !texture) return false;
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return false;
  const SDL_Rect whole{0, 0, w, h};
  // Nothing left to draw counts as success, since false tells the caller to draw the SDL way.
  if (!SDL_IntersectRect(&from, &whole, &from)) return true;
  const SDL_Rect wanted{at.x, at.y, from.w, from.h};
  const SDL_Rect all{0, 0, surface->w, surface->h};
  SDL_Rect to{};
  if (!SDL_IntersectRect(&wanted, &all, &to)) return true;
  if (clip && !SDL_IntersectRect(&to, clip, &to)) return true;
  // What is cut off at the left or top is skipped in the texture too: at.x = -10 with to.x = 0
  // starts 10 pixels further in.
  const SDL_Rect part{from.x + (to.x - at.x), from.y + (to.y - at.y), to.w, to.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, &part, &pixels, &pitch) != 0) return false;
  // The locked pointer already stands at the corner of part, so texture rows count from 0 while
  // surface rows start at to.y.
  for (int y = 0; y < to.h; ++y)
    row(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(to.y + y) * surface->pitch) + to.x,
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * pitch), to.w);
  SDL_UnlockTexture(texture);
  return true;
}

}  // namespace

bool copyOpaque(SDL_Surface* surface, SDL_Texture* texture, SDL_Rect from, SDL_Point at, const SDL_Rect* clip) {
  return putRows(surface, texture, from, at, clip, copyRow);
}

bool blendPremultiplied(SDL_Surface* surface, SDL_Texture* texture, SDL_Rect from, SDL_Point at, const SDL_Rect* clip) {
  return putRows(surface, texture, from, at, clip, blendPremultipliedRow);
}

}  // namespace engine
