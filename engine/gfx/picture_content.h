// What part of a picture holds anything, and whether all of it is opaque:
// the drawing backend keeps only that part of a picture (trimming its fully
// transparent margins) and copies opaque pictures without blending, and the
// opaque middle of a picture that is not (a card inside its rounded corners)
// without blending either.
//
// A picture here is four bytes a pixel; `alphaByte` says which is alpha.
#pragma once

#include <cstdint>

namespace engine {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelRect&) const = default;
};

struct PixelView {
  const uint8_t* pixels = nullptr;
  int width = 0, height = 0;
  int pitch = 0;  // bytes a row
};

// The smallest rectangle holding every pixel whose alpha is not 0; empty
// when the picture is wholly transparent.
PixelRect contentBounds(const PixelView& picture, int alphaByte);
// True when every pixel's alpha is 255.
bool everyPixelOpaque(const PixelView& picture, int alphaByte);
// A large rectangle inside `within` whose pixels are all opaque (not always
// the largest there is): the widest opaque run of the middle row, grown up
// and down as far as its rows stay opaque, or the same with the middle
// column grown sideways, whichever is larger. Empty when there is none.
PixelRect opaqueCore(const PixelView& picture, int alphaByte, PixelRect within);

}  // namespace engine
