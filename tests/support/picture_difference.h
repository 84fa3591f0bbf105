// How far apart two pictures of the same screen are: how many pixels differ
// by more than a threshold in some channel, and the mean absolute difference
// over every channel (alpha too: read-back pictures are saved as PNGs, where
// alpha shows). For comparisons of drawn frames, and a picture of where they
// differ to look at when they do.
//
// Also counted: the pixels that differ even when each picture may be off by
// one pixel, which tells an edge that landed a pixel further (rounding of
// where a scaled picture goes) from a picture missing or in the wrong place.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/gfx/texture.h"

namespace testing_support {

struct PictureDifference {
  bool sameSize = false;      // false: nothing else below was measured
  size_t pixels = 0;          // in each picture
  size_t differingPixels = 0; // some channel differs by more than the threshold
  double meanAbsolute = 0;    // levels (0..255), over every channel of every pixel
  int largest = 0;            // the largest difference of one channel, in levels
  // Differing pixels with no pixel within one pixel of them, in the other
  // picture, closer than the threshold (either way round).
  size_t differingBeyondAPixel = 0;

  double differingPercent() const { return pixels ? 100.0 * differingPixels / pixels : 0; }
  double differingBeyondAPixelPercent() const { return pixels ? 100.0 * differingBeyondAPixel / pixels : 0; }
  // "12 of 921600 pixels differ (0.001 %), mean 0.004, largest 37; 3 (0.000 %) beyond a pixel's shift"
  std::string text() const;
};

PictureDifference measureDifference(const engine::Texture& a, const engine::Texture& b, int threshold);

// `a` dimmed to grey, with the pixels that differ by more than `threshold`
// in red and smaller differences in yellow. Null when the sizes differ.
std::shared_ptr<engine::Texture> differencePicture(const engine::Texture& a, const engine::Texture& b,
                                                   int threshold);

// Writes `picture` as a PNG; false, with `error` set, when it cannot.
bool writePng(const engine::Texture& picture, const std::filesystem::path& file, std::string& error);

}  // namespace testing_support
