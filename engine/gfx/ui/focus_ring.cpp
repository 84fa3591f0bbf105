#include "engine/gfx/ui/focus_ring.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/gfx/draw_context.h"
#include "engine/gfx/texture.h"

namespace engine {

namespace {

constexpr int kHalf = 48;         // the picture is 2 × kHalf square; its corners are the ring's
constexpr float kReach = 32;      // from the control's edge to the picture's edge
constexpr float kGap = 8;         // from the control's edge to the white line
constexpr float kRadius = 22;     // of the line's corners
constexpr float kLine = 3;        // half the white line's width
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kPlum{0x4A / 255.0f, 0x20 / 255.0f, 0x40 / 255.0f, 1};
constexpr Color kAccent{1, 0x5C / 255.0f, 0x8A / 255.0f, 1};

// Distance from the line's rounded rectangle, outside positive, for a pixel
// of the top-left corner piece (the others mirror it).
float cornerDistance(float x, float y) {
  const float edge = kReach - kGap;  // where the line runs, from the picture's edge
  const float cx = edge + kRadius, cy = edge + kRadius;
  if (x >= cx && y >= cy) return -std::min(x - edge, y - edge);
  if (x >= cx) return edge - y;
  if (y >= cy) return edge - x;
  return std::hypot(cx - x, cy - y) - kRadius;
}

Color ringColour(float d) {
  if (std::abs(d) <= kLine) return kWhite;
  if (d < 0) {
    const float t = std::clamp((-d - kLine) / 2.5f, 0.0f, 1.0f);  // a thin plum edge just inside
    return {kPlum.r, kPlum.g, kPlum.b, 0.85f * (1 - t)};
  }
  const float glow = 0.8f * std::exp(-(d - kLine) / 6.0f);
  return {kAccent.r, kAccent.g, kAccent.b, glow};
}

std::shared_ptr<Texture> makeRing() {
  const int size = 2 * kHalf;
  auto ring = std::make_shared<Texture>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float fx = x < kHalf ? x + 0.5f : size - x - 0.5f;
      const float fy = y < kHalf ? y + 0.5f : size - y - 0.5f;
      ring->setPixel(x, y, ringColour(cornerDistance(fx, fy)));
    }
  ring->markChanged();
  return ring;
}

const Texture& ringPicture() {
  static const std::shared_ptr<Texture> ring = makeRing();
  return *ring;
}

}  // namespace

void drawFocusRing(DrawContext& context, Vec2 min, Vec2 max, float alpha) {
  // A control smaller than the corners gets a ring of the corners' size.
  const float least = 2 * (kHalf - kReach) + 2;
  if (max.x - min.x < least) {
    const float c = (min.x + max.x) / 2;
    min.x = c - least / 2, max.x = c + least / 2;
  }
  if (max.y - min.y < least) {
    const float c = (min.y + max.y) / 2;
    min.y = c - least / 2, max.y = c + least / 2;
  }
  const float inset = kHalf - kReach;
  const float xs[4] = {min.x - kReach, min.x + inset, max.x - inset, max.x + kReach};
  const float ys[4] = {max.y + kReach, max.y - inset, min.y + inset, min.y - kReach};  // top down
  const float mid = 1.0f / (2 * kHalf);
  const float uv[4] = {0, 0.5f - mid, 0.5f + mid, 1};
  const Color tint{1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1) continue;  // the control itself shows through
      const float x0 = xs[col], x1 = xs[col + 1], top = ys[row], bottom = ys[row + 1];
      const Quad quad{{{x0, bottom}, {x1, bottom}, {x1, top}, {x0, top}}};
      QuadUv q;
      q.corner[0] = {uv[col], uv[row + 1]};
      q.corner[1] = {uv[col + 1], uv[row + 1]};
      q.corner[2] = {uv[col + 1], uv[row]};
      q.corner[3] = {uv[col], uv[row]};
      context.drawQuad(&ringPicture(), quad, q, tint);
    }
}

}  // namespace engine
