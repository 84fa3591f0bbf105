// Where real time comes from. Nothing in the engine reads the system clock
// directly: playing uses the wall clock, tests and headless runs a manual one
// that the runner advances by exactly one frame each step.
#pragma once

#include <chrono>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;  // seconds, any fixed origin
};

class WallClock final : public Clock {
 public:
  double now() const override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  }
};

class ManualClock final : public Clock {
 public:
  double now() const override { return now_; }
  void advance(double seconds) { now_ += seconds; }
  void set(double t) { now_ = t; }

 private:
  double now_ = 0;
};

}  // namespace engine
