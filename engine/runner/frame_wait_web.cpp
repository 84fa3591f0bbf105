#include "engine/runner/frame_wait.h"

namespace engine {

// The animation callback (command_line_web.cpp) waits instead.
void waitForNextFrame(FramePacer::Clock::time_point) {}

}  // namespace engine
