/*
 * Draws a 64 by 64 white disc in code on the first request and hands the same shared texture to
 * later callers.
 */
#include "engine/anim/soft_dot.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/texture.h"

namespace engine {

namespace {

std::shared_ptr<Texture> makeSoftDot(int size) {
  auto dot = std::make_shared<Texture>(size, size);
  const float centre = size * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (x + 0.5f - centre) / centre, dy = (y + 0.5f - centre) / centre;
      // Distance 0 is the centre, 1 the rim. Alpha stays 1 up to 0.4, is 0.5 at 0.7 and 0 in the
      // corners.
      const float d = std::sqrt(dx * dx + dy * dy);
      // Solid core, then a smooth fall-off to nothing at the rim.
      const float t = std::clamp((1.0f - d) / 0.6f, 0.0f, 1.0f);
      dot->setPixel(x, y, Color{1, 1, 1, t * t * (3 - 2 * t)});
    }
  }
  dot->markChanged();
  return dot;
}

}  // namespace

std::shared_ptr<Texture> softDotTexture() {
  static const std::shared_ptr<Texture> dot = makeSoftDot(64);
  return dot;
}

}  // namespace engine
