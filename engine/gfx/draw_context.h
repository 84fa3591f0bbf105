// What a drawable component draws with. Everything is given in world units
// (reference-screen pixels, origin at the centre, y up); the backend maps
// them through the camera onto the window or the headless surface.
#pragma once

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

class Texture;

// Four corners, counter-clockwise from the bottom-left.
struct Quad {
  Vec2 corner[4];
  // The axis-aligned rectangle [x0,x1] × [y0,y1] carried through `m`.
  static Quad of(const Affine2D& m, float x0, float y0, float x1, float y1) {
    return {{m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1})}};
  }
};

// Texture coordinates of the four corners, 0..1, v down (row 0 at the top).
struct QuadUv {
  Vec2 corner[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
};

class DrawContext {
 public:
  virtual ~DrawContext() = default;
  // `texture` null fills the quad with `tint`; otherwise the picture is
  // multiplied by `tint` (alpha included).
  virtual void drawQuad(const Texture* texture, const Quad& quad, const QuadUv& uv, Color tint) = 0;
};

}  // namespace engine
