// WorldBox: a collider's rectangle as it lies in the world — the local box
// carried through the object's world matrix. Rotation, uneven scale and the
// shear a rotated parent with uneven scale gives are kept exactly: the box is
// a parallelogram and overlap is a separating-axis test, not the
// axis-aligned bounds.
#pragma once

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

struct WorldBox {
  Vec2 corner[4];  // the local box's corners (x0,y0), (x1,y0), (x1,y1), (x0,y1), in the world

  // The box of `size` centred on `centre` (object units), through `m`.
  static WorldBox of(const Affine2D& m, Vec2 centre, Vec2 size);

  // A box squashed to a line or a point covers nothing.
  bool empty() const;
  // Overlap with area: boxes that only touch along an edge or at a corner
  // do not overlap, so tiles laid edge to edge stay apart.
  bool overlaps(const WorldBox& other) const;
};

}  // namespace engine
