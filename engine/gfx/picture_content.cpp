/*
 * Scans a picture's alpha bytes row by row and reduces them to a rectangle or a yes or no. The
 * functions keep no state and can be called in any order. None of them checks coordinates against
 * the picture, so the `within` given to opaqueCore must lie inside it.
 */
#include "engine/gfx/picture_content.h"

#include <algorithm>
#include <utility>

namespace engine {

PixelRect contentBounds(const PixelView& picture, int alphaByte) {
  // Starts inside out, so the first pixel found sets all four edges and x1 stays -1 if none is.
  int x0 = picture.width, y0 = picture.height, x1 = -1, y1 = -1;
  for (int y = 0; y < picture.height; ++y) {
    const uint8_t* row = picture.pixels + static_cast<size_t>(y) * picture.pitch + alphaByte;
    int first = -1, last = -1;
    for (int x = 0; x < picture.width; ++x) {
      if (row[x * 4] == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    // A blank row must not reach the min below, where its -1 would become the left edge.
    if (first < 0) continue;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) return {};
  // The edges are inclusive, hence the 1: columns 2 to 5 give a width of 4.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool everyPixelOpaque(const PixelView& picture, int alphaByte) {
  for (int y = 0; y < picture.height; ++y) {
    const uint8_t* row = picture.pixels + static_cast<size_t>(y) * picture.pitch + alphaByte;
    for (int x = 0; x < picture.width; ++x)
      if (row[x * 4] != 255) return false;
  }
  // A picture without pixels also ends here, as opaque.
  return true;
}

namespace {

bool opaqueAt(const PixelView& p, int alphaByte, int x, int y) {
  return p.pixels[static_cast<size_t>(y) * p.pitch + static_cast<size_t>(x) * 4 + alphaByte] == 255;
}

// The widest run of opaque pixels along a line from `from` to `to`
// (exclusive), `at(i)` telling pixel i: its first and one past its last.
template <class At>
std::pair<int, int> widestRun(int from, int to, At at) {
  std::pair<int, int> best{from, from};
  for (int i = from; i < to;) {
    if (!at(i)) {
      ++i;
      continue;
    }
    int j = i;
    while (j < to && at(j)) ++j;
    // Strictly longer, so the leftmost or topmost of equal runs wins.
    if (j - i > best.second - best.first) best = {i, j};
    i = j;
  }
  return best;
}

}  // namespace

PixelRect opaqueCore(const PixelView& picture, int alphaByte, PixelRect within) {
  if (within.empty()) return {};
  const int right = within.x + within.w, bottom = within.y + within.h;
  auto rowOpaque = [&](int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x)
      if (!opaqueAt(picture, alphaByte, x, y)) return false;
    return true;
  };
  auto columnOpaque = [&](int x, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
      if (!opaqueAt(picture, alphaByte, x, y)) return false;
    return true;
  };
  PixelRect across;
  // With an even height this is the lower of the two middle rows: y 10, h 4 gives 12.
  const int middleRow = within.y + within.h / 2;
  if (const auto [x0, x1] = widestRun(within.x, right, [&](int x) { return opaqueAt(picture, alphaByte, x, middleRow); });
      x1 > x0) {
    int y0 = middleRow, y1 = middleRow + 1;
    while (y0 > within.y && rowOpaque(y0 - 1, x0, x1)) --y0;
    while (y1 < bottom && rowOpaque(y1, x0, x1)) ++y1;
    across = {x0, y0, x1 - x0, y1 - y0};
  }
  PixelRect down;
  const int middleColumn = within.x + within.w / 2;
  if (const auto [y0, y1] =
          widestRun(within.y, bottom, [&](int y) { return opaqueAt(picture, alphaByte, middleColumn, y); });
      y1 > y0) {
    int x0 = middleColumn, x1 = middleColumn + 1;
    while (x0 > within.x && columnOpaque(x0 - 1, y0, y1)) --x0;
    while (x1 < right && columnOpaque(x1, y0, y1)) ++x1;
    down = {x0, y0, x1 - x0, y1 - y0};
  }
  // Widened before multiplying, so a large area cannot overflow int.
  const auto area = [](const PixelRect& r) { return static_cast<int64_t>(r.w) * r.h; };
  // An empty candidate has area 0 and loses to any other; a tie goes to `across`.
  return area(down) > area(across) ? down : across;
}

}  // namespace engine
