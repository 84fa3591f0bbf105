/*
 * Works out a canvas element's rectangle in its object's own units and carries it to the canvas
 * through the world matrix. Size, centre, quad and hit test all start from localBounds(), and
 * nothing is cached, so a changed field or parent counts from the next call.
 */
#include "engine/gfx/ui/ui_rect.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/screen_space.h"
#include "engine/gfx/ui/focus_navigator.h"
#include "engine/gfx/ui/ui_input.h"

namespace engine {

namespace {

// Parents nest only so deep in a real scene; the cap stops a runaway loop.
constexpr int kMaxStretchDepth = 64;

// Puts the pivot at the origin: 560 × 120 with a centred pivot runs from (-280, -60) to (280, 60).
// A stretched child of that with margins of 40 gets (-240, -20) to (240, 20).
UiBounds boundsOf(const UiRect& rect, int depth) {
  if (!rect.stretch || depth > kMaxStretchDepth) {
    const float w = rect.size.x, h = rect.size.y;
    const float x0 = -rect.pivot.x * w, y0 = -rect.pivot.y * h;
    return {x0, y0, x0 + w, y0 + h};
  }
  UiBounds outer{-kReferenceWidth / 2, -kReferenceHeight / 2, kReferenceWidth / 2, kReferenceHeight / 2};
  if (GameObject* parent = rect.gameObject().parent())
    if (const UiRect* parentRect = parent->getComponent<UiRect>()) outer = boundsOf(*parentRect, depth + 1);
  const Vec2 m = rect.stretchMargin;
  return {outer.x0 + m.x, outer.y0 + m.y, outer.x1 - m.x, outer.y1 - m.y};
}

}  // namespace

void UiRect::fields(FieldVisitor& v) { ENGINE_FIELDS(v, size, pivot, stretch, stretchMargin); }

void UiRect::awake() {
  if (Engine* engine = Engine::currentOrNull()) {
    engine->service<UiInput>();
    engine->service<FocusNavigator>();  // every canvas can be played without a pointer
  }
}

UiBounds UiRect::localBounds() const { return boundsOf(*this, 0); }

Vec2 UiRect::rectSize() const {
  const UiBounds b = localBounds();
  return {b.width(), b.height()};
}

Quad UiRect::worldQuad() const {
  const UiBounds b = localBounds();
  return Quad::of(gameObject().worldMatrix(), b.x0, b.y0, b.x1, b.y1);
}

Vec2 UiRect::worldCentre() const { return gameObject().worldMatrix().apply(localBounds().centre()); }

bool UiRect::contains(Vec2 worldPoint) const {
  const Affine2D m = gameObject().worldMatrix();
  // A rectangle scaled to nothing covers no point.
  if (m.a * m.d - m.b * m.c == 0) return false;
  // The point is taken into local units, so a rotated rectangle needs only the axis-aligned test.
  return localBounds().contains(m.inverse().apply(worldPoint));
}

}  // namespace engine
