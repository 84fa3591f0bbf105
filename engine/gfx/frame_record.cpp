#include "engine/gfx/frame_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/gfx/texture.h"

namespace engine {

namespace {

bool samePoint(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

void FrameRecord::drawQuad(const Texture* texture, const Quad& quad, const QuadUv& uv, Color tint) {
  RecordedQuad c{texture, 0, 0, quad, uv, tint};
  if (texture) {
    c.serial = texture->serial();
    c.revision = texture->revision();
    // A texture that no shared_ptr owns gives null here; only its raw pointer is recorded, so its
    // owner must keep it alive until replay.
    if (auto shared = texture->weak_from_this().lock()) held_.push_back(std::move(shared));
  }
  commands_.push_back(c);
}

void FrameRecord::replay(DrawContext& into, size_t from, size_t to) const {
  for (size_t i = from; i < to && i < commands_.size(); ++i) {
    const RecordedQuad& c = commands_[i];
    into.drawQuad(c.texture, c.quad, c.uv, c.tint);
  }
}

bool sameQuad(const RecordedQuad& a, const RecordedQuad& b) {
  // Compares serials rather than reading through the pointers, since the older frame's textures
  // may be gone.
  if (a.serial != b.serial || a.revision != b.revision || (a.texture == nullptr) != (b.texture == nullptr))
    return false;
  if (a.tint.r != b.tint.r || a.tint.g != b.tint.g || a.tint.b != b.tint.b || a.tint.a != b.tint.a) return false;
  for (int k = 0; k < 4; ++k)
    if (!samePoint(a.quad.corner[k], b.quad.corner[k]) || !samePoint(a.uv.corner[k], b.uv.corner[k])) return false;
  return true;
}

namespace {

using Part = FrameRecord::Part;

int64_t areaOf(const Part& r) { return int64_t{r.w} * r.h; }

Part unite(const Part& a, const Part& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool meet(const Part& a, const Part& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// The output pixels a quad touches, and one more each side; empty when off the output.
Part boxOf(const Quad& q, const Camera& camera) {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Vec2& corner : q.corner) {
    const Vec2 p = camera.worldToOutput(corner);
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  if (!(x0 <= x1 && y0 <= y1)) return {0, 0, camera.outputWidth(), camera.outputHeight()};  // NaN corners
  const int ix0 = std::max(0, static_cast<int>(std::floor(std::max(x0, -1e6f))) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(std::max(y0, -1e6f))) - 1);
  const int ix1 = std::min(camera.outputWidth(), static_cast<int>(std::ceil(std::min(x1, 1e6f))) + 1);
  const int iy1 = std::min(camera.outputHeight(), static_cast<int>(std::ceil(std::min(y1, 1e6f))) + 1);
  if (ix0 >= ix1 || iy0 >= iy1) return {ix0, iy0, 0, 0};
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// A few rectangles round the boxes added: a box joins a rectangle it meets,
// or starts one while there are fewer than kMostParts, or else joins the one
// it grows least. Rectangles that come to meet are joined.
struct Parts {
  std::vector<Part> parts;
  void add(const Part& box) {
    if (box.w <= 0 || box.h <= 0) return;
    size_t into = parts.size();
    for (size_t i = 0; i < parts.size() && into == parts.size(); ++i)
      if (meet(parts[i], box)) into = i;
    if (into == parts.size() && parts.size() >= FrameRecord::kMostParts) {
      int64_t least = INT64_MAX;
      for (size_t i = 0; i < parts.size(); ++i) {
        const int64_t growth = areaOf(unite(parts[i], box)) - areaOf(parts[i]);
        if (growth < least) least = growth, into = i;
      }
    }
    if (into == parts.size()) {
      parts.push_back(box);
      return;
    }
    parts[into] = unite(parts[into], box);
    for (bool joined = true; joined;) {
      joined = false;
      for (size_t i = 0; i < parts.size() && !joined; ++i)
        for (size_t j = i + 1; j < parts.size() && !joined; ++j)
          if (meet(parts[i], parts[j])) {
            parts[i] = unite(parts[i], parts[j]);
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
            joined = true;
          }
    }
  }
  int64_t area() const {
    int64_t a = 0;
    for (const Part& p : parts) a += areaOf(p);
    return a;
  }
};

}  // namespace

FrameRecord::Difference FrameRecord::differenceFrom(const FrameRecord& before, const Camera& camera) const {
  Difference d;
  const std::vector<RecordedQuad>& now = commands_;
  const std::vector<RecordedQuad>& was = before.commands_;
  d.over = now.size();
  const int64_t screen = int64_t{camera.outputWidth()} * camera.outputHeight();
  // Drawing a part again costs its pixels once for the background and once
  // more for each layer over it, about; drawing over what shows, the quads' own.
  std::vector<Part> boxes(now.size());
  int64_t layers = screen;
  for (size_t i = 0; i < now.size(); ++i) layers += areaOf(boxes[i] = boxOf(now[i].quad, camera));
  const double perPixel = screen > 0 ? static_cast<double>(layers) / static_cast<double>(screen) : 1;
  auto costOf = [&](const Parts& again, int64_t drawnOver) {
    return static_cast<double>(again.area()) * perPixel + static_cast<double>(drawnOver);
  };
  Parts again;
  if (now.size() == was.size()) {
    // The same list, quad by quad: what changed is where either was.
    for (size_t i = 0; i < now.size(); ++i) {
      if (sameQuad(now[i], was[i])) continue;
      d.none = false;
      again.add(boxes[i]);
      again.add(boxOf(was[i].quad, camera));
    }
    if (d.none) return d;
  } else {
    d.none = false;
    size_t first = 0;  // the quads before are the same
    while (first < now.size() && first < was.size() && sameQuad(now[first], was[first])) ++first;
    size_t same = 0;  // and as many at the end
    while (first + same < now.size() && first + same < was.size() &&
           sameQuad(now[now.size() - 1 - same], was[was.size() - 1 - same]))
      ++same;
    for (size_t i = first; i + same < was.size(); ++i) again.add(boxOf(was[i].quad, camera));
    if (same == 0) {
      // New quads at the end may be drawn over the rest: the best place to
      // start doing so, of all (none, the default, included).
      int64_t drawnOver = 0;
      for (size_t i = first; i < now.size(); ++i) drawnOver += areaOf(boxes[i]);
      Parts upTo = again;  // the parts, were quads from k on drawn over
      double best = INFINITY;
      for (size_t k = first; k <= now.size(); ++k) {
        const double cost = costOf(upTo, drawnOver);
        if (cost < best) best = cost, d.over = k;
        if (k == now.size()) break;
        upTo.add(boxes[k]);
        drawnOver -= areaOf(boxes[k]);
      }
    }
    for (size_t i = first; i < d.over && i + same < now.size(); ++i) again.add(boxes[i]);
  }
  int64_t drawnOver = 0;
  for (size_t i = d.over; i < now.size(); ++i) drawnOver += areaOf(boxes[i]);
  // Past half the screen drawn again, or dearer than all of it, it is drawn whole.
  if (again.area() * 2 > screen || costOf(again, drawnOver) >= static_cast<double>(layers)) {
    d.whole = true;
    d.parts.clear();
    d.over = now.size();
    return d;
  }
  d.parts = std::move(again.parts);
  return d;
}

void FrameRecord::clear() {
  commands_.clear();
  held_.clear();
}

}  // namespace engine
