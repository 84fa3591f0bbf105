// Whether what the window showed may have been wiped without a window event.
// On the desktop a window tells (an expose, a size change). In the browser
// SDL sets the canvas's size again at every resize of the page, even to the
// size it had, and a canvas whose size is set loses its pixels: a frame
// drawn only where it changed would then stand on a blank canvas.
#pragma once

namespace engine {

// True once after each such loss (window_pixels_native.cpp, window_pixels_web.cpp).
bool windowPixelsLost();

}  // namespace engine
