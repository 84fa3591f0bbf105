// Local placement of an object relative to its parent. The world placement is
// the 2D affine product down the parent chain: rotation about z and scale in
// x/y act in the plane; z (depth) and the x/y Euler angles simply add up,
// which is all a flat 2D scene needs of them.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Transform {
  Vec3 localPosition{0, 0, 0};
  Vec3 localEuler{0, 0, 0};  // degrees
  Vec3 localScale{1, 1, 1};
};

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2D of(const Transform& t);
  Affine2D then(const Affine2D& inner) const;  // this ∘ inner
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2D inverse() const;
};

}  // namespace engine
