/*
 * Both scans step through the rows by pitch, so padding at the end of a row is never read as
 * pixels.
 */
#include "engine/gfx/picture_content.h"

#include <algorithm>

namespace engine {

// x1 stays -1 until a pixel with alpha is found. Filled columns 2 to 5 give a width of 5 - 2 + 1 =
// 4.
PixelRect contentBounds(const PixelView& picture, int alphaByte) {
  int x0 = picture.width, y0 = picture.height, x1 = -1, y1 = -1;
  for (int y = 0; y < picture.height; ++y) {
    const uint8_t* row = picture.pixels + static_cast<size_t>(y) * picture.pitch + alphaByte;
    int first = -1, last = -1;
    for (int x = 0; x < picture.width; ++x) {
      if (row[x * 4] == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) continue;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Stops at the first pixel below 255; a picture without pixels counts as opaque.
bool everyPixelOpaque(const PixelView& picture, int alphaByte) {
  for (int y = 0; y < picture.height; ++y) {
    const uint8_t* row = picture.pixels + static_cast<size_t>(y) * picture.pitch + alphaByte;
    for (int x = 0; x < picture.width; ++x)
      if (row[x * 4] != 255) return false;
  }
  return true;
}

}  // namespace engine
