// How long the frames of a paced run worked: from the frame's start through
// its present, without the sleep that paces it. The slowest, and how many
// took longer than the frame interval (each of those showed late).
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class FrameWork {
 public:
  using Duration = std::chrono::steady_clock::duration;

  void add(int64_t frame, Duration work, Duration interval) {
    if (work > slowest_) {
      slowest_ = work;
      slowestFrame_ = frame;
    }
    if (work > interval) ++framesOver_;
  }

  double slowestMs() const { return std::chrono::duration<double, std::milli>(slowest_).count(); }
  int64_t slowestFrame() const { return slowestFrame_; }  // -1 before any frame
  int64_t framesOver() const { return framesOver_; }

 private:
  Duration slowest_{0};
  int64_t slowestFrame_ = -1;
  int64_t framesOver_ = 0;
};

}  // namespace engine
