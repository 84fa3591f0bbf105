/*
 * Compares two pictures of equal size, four bytes per pixel, and gives the result as numbers, a
 * line of text or a picture. The measuring and the drawing code both check the sizes first,
 * because one byte offset then serves both pictures. Both judge a pixel by its worst channel, so a
 * change in alpha alone counts as much as one in colour.
 */
#include "tests/support/picture_difference.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/platform/atomic_file.h"

namespace testing_support {

namespace {

bool sameSize(const engine::Texture& a, const engine::Texture& b) {
  return a.width() == b.width() && a.height() == b.height();
}

// The largest difference of one channel of the pixel at byte `at`.
int largestChannelDifference(const uint8_t* a, const uint8_t* b, size_t at) {
  int largest = 0;
  for (size_t c = 0; c < 4; ++c) largest = std::max(largest, std::abs(int(a[at + c]) - int(b[at + c])));
  return largest;
}

// True when some pixel of `other` within one pixel of (x, y) is within
// `threshold` of `picture`'s pixel there in every channel.
bool nearbyMatch(const engine::Texture& picture, const engine::Texture& other, int x, int y, int threshold) {
  const size_t at = (static_cast<size_t>(y) * picture.width() + x) * 4;
  // The window is clamped to the picture, so at the corner (0, 0) only four pixels of `other` are
  // tried.
  for (int ny = std::max(0, y - 1); ny <= std::min(other.height() - 1, y + 1); ++ny)
    for (int nx = std::max(0, x - 1); nx <= std::min(other.width() - 1, x + 1); ++nx) {
      const size_t near = (static_cast<size_t>(ny) * other.width() + nx) * 4;
      int largest = 0;
      for (size_t c = 0; c < 4; ++c)
        largest = std::max(largest, std::abs(int(picture.pixels()[at + c]) - int(other.pixels()[near + c])));
      if (largest <= threshold) return true;
    }
  return false;
}

}  // namespace

std::string PictureDifference::text() const {
  if (!sameSize) return "the pictures differ in size";
  char s[200];
  std::snprintf(s, sizeof s,
                "%zu of %zu pixels differ (%.3f %%), mean %.3f, largest %d; %zu (%.3f %%) beyond a pixel's shift",
                differingPixels, pixels, differingPercent(), meanAbsolute, largest, differingBeyondAPixel,
                differingBeyondAPixelPercent());
  return s;
}

PictureDifference measureDifference(const engine::Texture& a, const engine::Texture& b, int threshold) {
  PictureDifference d;
  if (!sameSize(a, b)) return d;
  d.sameSize = true;
  d.pixels = static_cast<size_t>(a.width()) * a.height();
  const uint8_t* pa = a.pixels();
  const uint8_t* pb = b.pixels();
  // The sum needs 64 bits: 3840 x 2160 pixels with four channels each off by 255 add up to
  // 8,460,288,000.
  uint64_t total = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const size_t at = (static_cast<size_t>(y) * a.width() + x) * 4;
      for (size_t c = 0; c < 4; ++c) total += std::abs(int(pa[at + c]) - int(pb[at + c]));
      const int largest = largestChannelDifference(pa, pb, at);
      d.largest = std::max(d.largest, largest);
      // Differences up to the threshold have already entered the total and the largest, so the
      // mean can be above zero with no differing pixel.
      if (largest <= threshold) continue;
      ++d.differingPixels;
      // Both directions are needed. With a lone white dot in `b` on black, the black pixel of `a`
      // finds black neighbours in `b`, and only the search for the white one in `a` fails.
      if (!nearbyMatch(a, b, x, y, threshold) || !nearbyMatch(b, a, x, y, threshold)) ++d.differingBeyondAPixel;
    }
  d.meanAbsolute = d.pixels ? static_cast<double>(total) / (d.pixels * 4) : 0;
  return d;
}

std::shared_ptr<engine::Texture> differencePicture(const engine::Texture& a, const engine::Texture& b,
                                                   int threshold) {
  if (!sameSize(a, b)) return nullptr;
  auto out = std::make_shared<engine::Texture>(a.width(), a.height());
  const uint8_t* pa = a.pixels();
  const uint8_t* pb = b.pixels();
  uint8_t* po = out->pixels();
  const size_t bytes = static_cast<size_t>(a.width()) * a.height() * 4;
  for (size_t at = 0; at < bytes; at += 4) {
    const int largest = largestChannelDifference(pa, pb, at);
    // The sum of three channels divided by 9 is a third of their average, so white becomes 85 and
    // the marked pixels stand out.
    const uint8_t grey = static_cast<uint8_t>((pa[at] + pa[at + 1] + pa[at + 2]) / 9);
    uint8_t* p = po + at;
    if (largest > threshold) {
      p[0] = 255, p[1] = 0, p[2] = 0;
    } else if (largest > 0) {
      p[0] = 255, p[1] = 220, p[2] = 0;
    } else {
      p[0] = p[1] = p[2] = grey;
    }
    // The result is opaque whatever alpha the inputs had; a difference in alpha shows as red or
    // yellow instead.
    p[3] = 255;
  }
  out->markChanged();
  return out;
}

bool writePng(const engine::Texture& picture, const std::filesystem::path& file, std::string& error) {
  std::vector<uint8_t> png;
  if (!engine::encodePng(picture, png, &error)) return false;
  const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  return engine::writeFileAtomically(file, bytes, &error);
}

}  // namespace testing_support
