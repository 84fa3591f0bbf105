// UiRect: the rectangle of a canvas element. Its place is its object's
// transform (canvas units = reference pixels, origin at the screen centre,
// y up), so moving, scaling or rotating the object moves the rectangle, and
// tweens of local positions (a panel sliding in from ±1300) just work.
//
//   { "type": "UiRect", "fields": { "size": [560, 120], "pivot": [0.5, 0.5] } }
//   { "type": "UiRect", "fields": { "stretch": true, "stretchMargin": [40, 40] } }
//
// A stretched rectangle covers its parent's UiRect (or, under a parent
// without one, the whole 1920 × 1080 canvas around that parent's origin),
// inset by stretchMargin on each side; its own size and pivot are unused.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"  // lets a Ref to this type bind
#include "engine/core/math.h"
#include "engine/gfx/draw_context.h"

namespace engine {

// An axis-aligned rectangle in an object's own (local) units.
struct UiBounds {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  Vec2 centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
  bool contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

class UiRect : public Component {
  ENGINE_COMPONENT(UiRect)
 public:
  Vec2 size{100, 100};   // reference pixels
  Vec2 pivot{0.5f, 0.5f};  // 0..1 within the rectangle; (0, 0) = bottom-left
  bool stretch = false;
  Vec2 stretchMargin{0, 0};

  void fields(FieldVisitor& v) override;
  void awake() override;

  // The rectangle in the object's local units (pivot at the origin).
  UiBounds localBounds() const;
  // Its size as laid out (a stretched rectangle's comes from its parent).
  Vec2 rectSize() const;
  // The rectangle on the canvas, rotation and scale included.
  Quad worldQuad() const;
  Vec2 worldCentre() const;
  bool contains(Vec2 worldPoint) const;
};

}  // namespace engine
