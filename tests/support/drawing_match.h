// When two drawings of the same screen count as the same picture (see
// tests/play/drawing_match_test.cpp for why these figures): for the plain
// and the fast drawing, and for the web build's drawing against the native one.
#pragma once

#include "tests/support/picture_difference.h"

namespace testing_support {

constexpr int kDifferingLevels = 16;                 // a pixel differs when some channel is further apart
constexpr double kMostDifferingPercent = 1.0;        // of the screen's pixels
constexpr double kMostBeyondAPixelPercent = 0.4;     // of the screen's pixels, a one-pixel shift forgiven
constexpr double kMostMeanLevels = 0.5;              // mean absolute difference over every channel

inline bool drawingsMatch(const PictureDifference& d) {
  return d.sameSize && d.differingPercent() <= kMostDifferingPercent &&
         d.differingBeyondAPixelPercent() <= kMostBeyondAPixelPercent && d.meanAbsolute <= kMostMeanLevels;
}

}  // namespace testing_support
