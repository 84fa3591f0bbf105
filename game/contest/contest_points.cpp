#include "game/contest/contest_points.h"

#include <cmath>

std::string countdownText(float secondsLeft) {
  // The last frame's subtraction goes just below 0; the clock still reads 00:00.
  const float left = secondsLeft > 0 ? secondsLeft : 0;
  return "00:0" + std::to_string(static_cast<int64_t>(std::floor(std::fmod(left, 60.0f))));
}
