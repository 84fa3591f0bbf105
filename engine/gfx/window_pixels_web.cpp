#include <emscripten.h>

#include "engine/gfx/window_pixels.h"

namespace engine {

namespace {

// Listens from the first call on: SDL has made the canvas by then.
EM_JS(int, takeCanvasWiped, (), {
  if (!Module.salonCanvasWatch) {
    Module.salonCanvasWatch = {wiped: false};
    window.addEventListener('resize', function() { Module.salonCanvasWatch.wiped = true; });
  }
  var wiped = Module.salonCanvasWatch.wiped;
  Module.salonCanvasWatch.wiped = false;
  return wiped ? 1 : 0;
});

}  // namespace

bool windowPixelsLost() { return takeCanvasWiped() != 0; }

}  // namespace engine
