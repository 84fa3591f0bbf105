#include "engine/physics/world_box.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

struct Interval {
  float lo, hi;
};

Interval project(const WorldBox& box, Vec2 axis) {
  Interval r{dot(box.corner[0], axis), dot(box.corner[0], axis)};
  for (int i = 1; i < 4; ++i) {
    const float p = dot(box.corner[i], axis);
    r.lo = std::min(r.lo, p);
    r.hi = std::max(r.hi, p);
  }
  return r;
}

// True when the boxes' shadows on `axis` meet with some length between them.
bool overlapOn(const WorldBox& a, const WorldBox& b, Vec2 axis) {
  const Interval pa = project(a, axis), pb = project(b, axis);
  return pa.hi > pb.lo && pb.hi > pa.lo;
}

}  // namespace

WorldBox WorldBox::of(const Affine2D& m, Vec2 centre, Vec2 size) {
  const float hx = std::abs(size.x) / 2, hy = std::abs(size.y) / 2;
  const float x0 = centre.x - hx, x1 = centre.x + hx, y0 = centre.y - hy, y1 = centre.y + hy;
  return {{m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1})}};
}

bool WorldBox::empty() const {
  return cross(corner[1] - corner[0], corner[3] - corner[0]) == 0;
}

bool WorldBox::overlaps(const WorldBox& other) const {
  if (empty() || other.empty()) return false;
  // A parallelogram has two edge directions; their normals, for both boxes,
  // are the only axes that can separate them.
  for (const WorldBox* box : {this, &other}) {
    for (int edge : {1, 3}) {
      const Vec2 d = box->corner[edge] - box->corner[0];
      if (!overlapOn(*this, other, {-d.y, d.x})) return false;
    }
  }
  return true;
}

}  // namespace engine
