/*
 * Turns an object's local placement into a 2D affine map, chains such maps from parent to child
 * and undoes them.
 */
#include "engine/core/transform.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine2D Affine2D::of(const Transform& t) {
  // Scale acts first, then rotation: with z = 90 and scale (2, 1), the local point (1, 0) lands at
  // about (0, 2).
  const float rad = t.localEuler.z * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  Affine2D m;
  m.a = cs * t.localScale.x;
  m.b = sn * t.localScale.x;
  m.c = -sn * t.localScale.y;
  m.d = cs * t.localScale.y;
  m.tx = t.localPosition.x;
  m.ty = t.localPosition.y;
  return m;
}

Affine2D Affine2D::then(const Affine2D& in) const {
  Affine2D m;
  m.a = a * in.a + c * in.b;
  m.b = b * in.a + d * in.b;
  m.c = a * in.c + c * in.d;
  m.d = b * in.c + d * in.d;
  m.tx = a * in.tx + c * in.ty + tx;
  m.ty = b * in.tx + d * in.ty + ty;
  return m;
}

Affine2D Affine2D::inverse() const {
  const float det = a * d - b * c;
  Affine2D m;
  if (det == 0) {
    // A zero scale collapses the plane; keep the translation so callers
    // still get a usable point instead of NaNs.
    m.tx = -tx;
    m.ty = -ty;
    return m;
  }
  const float inv = 1.0f / det;
  m.a = d * inv;
  m.b = -b * inv;
  m.c = -c * inv;
  m.d = a * inv;
  // Uses the already inverted linear part: for scale 2 and tx 10, m.a is 0.5 and m.tx is -5, so x
  // = 10 maps back to 0.
  m.tx = -(m.a * tx + m.c * ty);
  m.ty = -(m.b * tx + m.d * ty);
  return m;
}

}  // namespace engine
