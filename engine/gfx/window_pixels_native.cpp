/*
 * Always answers no, since here a window event announces lost pixels.
 */
#include "engine/gfx/window_pixels.h"

namespace engine {

bool windowPixelsLost() { return false; }

}  // namespace engine
