/*
 * Blocks the calling thread until the due time; a time already past returns at once.
 */
#include <thread>

#include "engine/runner/frame_wait.h"

namespace engine {

void waitForNextFrame(FramePacer::Clock::time_point due) { std::this_thread::sleep_until(due); }

}  // namespace engine
