#include "engine/runner/frame_pacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(int fps) : fps_(std::max(fps, 1)) {}

FramePacer::Clock::duration FramePacer::interval() const { return deadline(1) - deadline(0); }

FramePacer::Clock::time_point FramePacer::deadline(int64_t frames) const {
  // Whole frames from the origin in one division, so 1/60 s, which is no
  // whole number of nanoseconds, does not drift by a rounding each frame.
  using std::chrono::nanoseconds;
  return origin_ + std::chrono::duration_cast<Clock::duration>(nanoseconds(frames * 1'000'000'000 / fps_));
}

FramePacer::Clock::time_point FramePacer::nextFrameAt(Clock::time_point now, bool displayPaced) {
  if (displayPaced && trustsDisplay_) {
    // Two paced frames in a row less than half an interval apart: that
    // present did not wait for anything.
    const bool early = lastPacedEnd_ && now - *lastPacedEnd_ < interval() / 2;
    earlyInARow_ = early ? earlyInARow_ + 1 : 0;
    if (earlyInARow_ >= kEarlyFramesToDistrust) trustsDisplay_ = false;
  }
  if (displayPaced && trustsDisplay_) {
    lastPacedEnd_ = now;
    restartAt(now);
    return now;
  }
  lastPacedEnd_.reset();
  // The first frame has nothing to keep pace with: the grid starts at its end.
  if (!started_) restartAt(now);
  ++frames_;
  const Clock::time_point due = deadline(frames_);
  if (now - due > interval()) {
    // More than a frame late: catching up would run frames back to back.
    restartAt(now);
    return now;
  }
  return due;
}

void FramePacer::restartAt(Clock::time_point now) {
  started_ = true;
  origin_ = now;
  frames_ = 0;
}

}  // namespace engine
