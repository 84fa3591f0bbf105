// The contest's arithmetic, kept apart from the screen so each rule is
// plain to read: a stage's points on a scale whose top is 10, the count-up
// of points onto a running score, and the countdown's text. Integer
// division throughout, rounding towards zero.
#pragma once

#include <cstdint>
#include <string>

inline constexpr float kSearchSeconds = 4;        // how long the opponent pictures shuffle
inline constexpr float kSearchStepSeconds = 0.2f;  // one picture each

// Dressing: 5 without the pair (bag and dress), 10 with it; n is 0 or 1.
constexpr int32_t dressingStagePoints(int32_t n) { return (n * 100 + 100) / 20; }
// Out of three pieces: 3, 6 or 10 for one, two or three.
constexpr int32_t thirdsStagePoints(int32_t n) { return n * 100 / 30; }
// Out of two pieces: 0, 5 or 10.
constexpr int32_t halvesStagePoints(int32_t n) { return n * 100 / 20; }

// How points are counted onto a score: `steps` additions of `step`, one
// every 0.1 s, then the remainder at once.
struct CountUp {
  int32_t step = 0;
  int32_t steps = 0;
  int32_t remainder = 0;
};
constexpr CountUp countUpOf(int32_t points) {
  if (points >= -9 && points <= 9) return {1, points > 0 ? points : 0, 0};
  return {points / 10, 10, points % 10};
}

// The countdown's text for `secondsLeft`: "00:03". The prefix is fixed, so
// ten seconds or more show three digits; below 0 it shows 00:00.
std::string countdownText(float secondsLeft);
