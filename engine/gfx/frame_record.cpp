/*
 * Records quads together with their texture's identity and revision at that moment, then replays
 * them or compares two records position by position to find the output area that changed.
 */
#include "engine/gfx/frame_record.h"

#include <algorithm>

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

// Must run before releasePictures(), which may let the recorded textures die.
void FrameRecord::replay(DrawContext& into) const {
  for (const RecordedQuad& c : commands_) into.drawQuad(c.texture, c.quad, c.uv, c.tint);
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

FrameRecord::Difference FrameRecord::differenceFrom(const FrameRecord& before, const Camera& camera) const {
  Difference d;
  if (commands_.size() != before.commands_.size()) {
    d.none = false;
    d.whole = true;
    return d;
  }
  auto take = [&](const Quad& q) {
    for (const Vec2& corner : q.corner) {
      const Vec2 p = camera.worldToOutput(corner);
      // The first corner seeds the box; otherwise it would always stretch to (0, 0).
      if (d.none) {
        d.x0 = d.x1 = p.x;
        d.y0 = d.y1 = p.y;
        d.none = false;
      }
      d.x0 = std::min(d.x0, p.x), d.x1 = std::max(d.x1, p.x);
      d.y0 = std::min(d.y0, p.y), d.y1 = std::max(d.y1, p.y);
    }
  };
  for (size_t i = 0; i < commands_.size(); ++i) {
    if (sameQuad(commands_[i], before.commands_[i])) continue;
    // Both places count: a quad moved from x 0..10 to 20..30 in output pixels gives 0..30,
    // covering what it uncovers too.
    take(commands_[i].quad);
    take(before.commands_[i].quad);
  }
  return d;
}

void FrameRecord::clear() {
  commands_.clear();
  held_.clear();
}

}  // namespace engine
