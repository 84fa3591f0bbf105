// Frame timing. Game time is real time × timeScale; a frame's real time is
// clamped so a debugger pause or a stall does not become one huge step.
// While `held`, game time does not move at all.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
  float timeScale = 1;
  float deltaTime = 0;          // scaled time of the last frame
  float unscaledDeltaTime = 0;  // real time of the last frame (clamped)
  double time = 0;              // game seconds since start
  double realtimeSinceStartup = 0;
  int64_t frameCount = 0;       // frames begun so far
  float maximumDeltaTime = 1.0f / 3.0f;
  // Something outside the game has the whole screen (a full-screen ad):
  // game time stands still whatever timeScale says, real time goes on.
  // Read by the next frame.
  bool held = false;

  // Starts a frame at real time `now` (seconds since the engine started).
  void beginFrame(double now) {
    double real = now - realtimeSinceStartup;
    if (real < 0) real = 0;
    if (real > maximumDeltaTime) real = maximumDeltaTime;
    realtimeSinceStartup = now;
    unscaledDeltaTime = static_cast<float>(real);
    deltaTime = held ? 0.0f : unscaledDeltaTime * (timeScale < 0 ? 0 : timeScale);
    time += deltaTime;
    ++frameCount;
  }
};

}  // namespace engine
