// Reading drawn frames in tests: a pixel as bytes, compared with a tolerance
// because scaled drawing rounds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/gfx/texture.h"

namespace testing_support {

// Tests probe a frame one pixel at a time: looksLike() fetches the pixel with pixelAt() and
// compares red, green and blue separately, leaving alpha out. The channels are plain ints, so a
// difference may go negative before std::abs. A mismatch reports the place and both colours as hex
// text.
struct Rgb {
  int r, g, b;
  static Rgb hex(uint32_t rgb) { return {int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)}; }
  std::string text() const {
    char s[16];
    std::snprintf(s, sizeof s, "#%02X%02X%02X", r, g, b);
    return s;
  }
};

inline Rgb pixelAt(const engine::Texture& frame, int x, int y) {
  if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height()) return {-1, -1, -1};
  // Four bytes a pixel, rows without padding: (2, 1) in a frame 10 wide starts at byte (1 * 10 +
  // 2) * 4 = 48.
  const uint8_t* p = frame.pixels() + (static_cast<size_t>(y) * frame.width() + x) * 4;
  return {p[0], p[1], p[2]};
}

inline ::testing::AssertionResult looksLike(const engine::Texture& frame, int x, int y, Rgb want,
                                            int tolerance = 3) {
  const Rgb got = pixelAt(frame, x, y);
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got.text() << ", expected "
                                       << want.text();
}

}  // namespace testing_support
