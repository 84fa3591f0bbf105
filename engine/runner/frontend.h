// What the runner needs from a window or an off-screen surface. The media
// layer provides the SDL2 one; without any, the runner steps frames and
// draws nothing.
#pragma once

#include <string>

namespace engine {

class Engine;
struct RunOptions;

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Opens the window (or the headless surface) and hooks drawing into `engine`.
  virtual bool open(Engine& engine, const RunOptions& options, std::string& error) = 0;
  // Feeds this frame's platform events to the engine. False when the player closed the window.
  virtual bool pumpEvents() = 0;
  // Writes the last drawn frame to a PNG file.
  virtual bool screenshot(const std::string& file, std::string& error) = 0;
  virtual void close() = 0;
};

}  // namespace engine
