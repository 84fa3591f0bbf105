// Frame deadlines for a window, paced by the display's vsync when its
// presents really wait for it and by the clock otherwise.
//
// On the clock, each frame is due one interval after the one before it,
// counted on one grid from a fixed origin, so neither the sleep's overshoot
// nor the work outside the timed part of a frame adds up: intervals come out
// at the frame rate on average, not a little over it. A loop that fell more
// than a whole frame behind starts a new grid from now instead of racing
// through the frames it missed.
//
// A frame whose present waited for vsync needs no sleep; the grid then
// counts from its end. Some displays say they wait and do not (a virtual
// display, a driver that ignores the swap interval, a faster display than
// the frame rate): once a few such frames in a row come back less than half
// an interval apart, the clock paces the rest of the run.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(int fps);

  // After a frame's work, at `now`: when the next frame should start (sleep
  // until then; a time not after `now` means start at once). `displayPaced`:
  // the frontend says the frame's present waited for vsync.
  Clock::time_point nextFrameAt(Clock::time_point now, bool displayPaced = false);

  // False once the display's vsync was found not to hold frames back.
  bool trustsDisplay() const { return trustsDisplay_; }
  Clock::duration interval() const;

  // Frames in a row, each said to be paced, that come back too soon before
  // the display's word is no longer taken.
  static constexpr int kEarlyFramesToDistrust = 3;

 private:
  Clock::time_point deadline(int64_t frames) const;
  void restartAt(Clock::time_point now);

  int fps_;
  bool started_ = false;
  Clock::time_point origin_;
  int64_t frames_ = 0;  // frames since origin_ that have been due
  bool trustsDisplay_ = true;
  std::optional<Clock::time_point> lastPacedEnd_;  // the end of the last frame the display paced
  int earlyInARow_ = 0;
};

}  // namespace engine
