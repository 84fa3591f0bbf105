// The wait between two frames of a window run on the wall clock. The desktop
// sleeps until the next frame is due; the browser must never block its main
// thread, so there the wait is the page's own: the frame loop is the
// animation callback, which skips callbacks that come before the frame is due.
#pragma once

#include "engine/runner/frame_pacer.h"

namespace engine {

void waitForNextFrame(FramePacer::Clock::time_point due);

}  // namespace engine
