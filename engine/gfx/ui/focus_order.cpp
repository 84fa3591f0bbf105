/*
 * Finds the buttons that can be focused by walking a scene depth first, parent before children,
 * and asking the canvas's hit test whether each button's centre really lands on that button. The
 * walk carries flags from root to root, so a full-screen catcher met after a button marks a panel
 * as open, and the persistent scene is then not walked. The collected rectangles are sorted into
 * rows, and the directional search works on those rectangles alone.
 */
#include "engine/gfx/ui/focus_order.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/screen_space.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/ui_input.h"
#include "engine/gfx/ui/ui_rect.h"

namespace engine {

namespace {

bool onScreen(Vec2 world) {
  const Vec2 r = worldToReference(world);
  return r.x >= 0 && r.x <= kReferenceWidth && r.y >= 0 && r.y <= kReferenceHeight;
}

// Fills `t` before the last tests, so `t` means something only when the result is true.
bool reachable(GameObject& o, UiInput& ui, FocusTarget& t) {
  if (!o.activeInHierarchy()) return false;
  const Button* button = o.getComponent<Button>();
  const UiRect* rect = o.getComponent<UiRect>();
  if (!button || !rect || !button->isActiveAndEnabled() || !button->interactable()) return false;
  const Quad q = rect->worldQuad();
  // Both limits start at one corner and grow over the others, giving an upright box even for a
  // turned rectangle.
  t = {&o, q.corner[0], q.corner[0]};
  for (const Vec2& c : q.corner) {
    t.min = {std::min(t.min.x, c.x), std::min(t.min.y, c.y)};
    t.max = {std::max(t.max.x, c.x), std::max(t.max.y, c.y)};
  }
  const Vec2 centre = rect->worldCentre();
  // An empty rectangle is refused before the hit test runs; any answer but this very object leaves
  // the control out.
  return t.max.x > t.min.x && t.max.y > t.min.y && onScreen(centre) && ui.hitTest(centre) == &o;
}

}  // namespace

bool coversScreen(const GameObject& o) {
  const UiRect* rect = o.getComponent<UiRect>();
  if (!rect) return false;
  bool catches = false;
  for (const auto& c : o.components()) {
    // A component that is going away or switched off catches nothing. Whether a button is
    // interactable is not asked, so a locked full-screen one still counts.
    if (c->destroyPending() || !c->enabled()) continue;
    if (dynamic_cast<const Button*>(c.get())) catches = true;
    if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->raycastTarget()) catches = true;
  }
  if (!catches) return false;
  // Testing 2 units inside each corner forgives small gaps: a rectangle starting at 1 still covers
  // the screen, one starting at 3 does not.
  const Vec2 corners[] = {{2, 2}, {kReferenceWidth - 2, 2}, {2, kReferenceHeight - 2},
                          {kReferenceWidth - 2, kReferenceHeight - 2}};
  for (Vec2 c : corners)
    if (!rect->contains(referenceToWorld(c))) return false;
  return true;
}

namespace {

struct Walk {
  UiInput& ui;
  std::vector<FocusTarget>& out;
  bool controlSeen = false;
  bool panelOpen = false;  // a backdrop drawn over controls of the screen
};

void collect(GameObject& o, Walk& walk) {
  if (!o.activeInHierarchy()) return;
  // Tested before this object's own button is noted, so a full-screen button that is the scene's
  // first control is not taken for a panel over itself.
  if (walk.controlSeen && coversScreen(o)) walk.panelOpen = true;
  // Looks at the enabled flag, not at reachability: a control under a panel fails the hit test,
  // yet it must still show that the panel covers something.
  if (const Button* b = o.getComponent<Button>(); b && b->enabled()) walk.controlSeen = true;
  if (FocusTarget t; reachable(o, walk.ui, t)) walk.out.push_back(t);
  for (const auto& child : o.children()) collect(*child, walk);
}

}  // namespace

bool focusable(Engine& engine, GameObject& object, FocusTarget* target) {
  FocusTarget t;
  const bool ok = reachable(object, engine.service<UiInput>(), t);
  // On failure the caller's target keeps its old value.
  if (ok && target) *target = t;
  return ok;
}

std::vector<FocusTarget> focusOrder(Engine& engine) {
  std::vector<FocusTarget> out;
  Walk screen{engine.service<UiInput>(), out};
  for (const auto& root : engine.activeScene().roots()) collect(*root, screen);
  // What survives scene loads (the banner) sits below the screen's controls:
  // an open panel keeps it out, as it keeps out the screen under it.
  if (!screen.panelOpen) {
    std::vector<FocusTarget> survivors;
    // A fresh walk, so controls seen in the active scene do not make a survivor look like a panel.
    Walk rest{screen.ui, survivors};
    for (const auto& root : engine.persistentScene().roots()) collect(*root, rest);
    out.insert(out.end(), survivors.begin(), survivors.end());
  }
  sortReadingOrder(out);
  return out;
}

bool panelOpen(Engine& engine) {
  std::vector<FocusTarget> ignored;
  Walk screen{engine.service<UiInput>(), ignored};
  for (const auto& root : engine.activeScene().roots()) collect(*root, screen);
  return screen.panelOpen;
}

void sortReadingOrder(std::vector<FocusTarget>& targets) {
  // Top first (world y is up); equal heights keep hierarchy order.
  std::stable_sort(targets.begin(), targets.end(),
                   [](const FocusTarget& a, const FocusTarget& b) { return a.centre().y > b.centre().y; });
  auto row = targets.begin();
  while (row != targets.end()) {
    const float top = row->max.y, bottom = row->min.y;
    // The row's limits come from its first control and do not widen. With a first control spanning
    // 100 to 140, a centre at 110 joins the row and one at 90 starts the next. The first control's
    // centre lies within its own limits, so `end` moves past it and the loop advances.
    auto end = std::find_if(row, targets.end(), [&](const FocusTarget& t) {
      return t.centre().y < bottom || t.centre().y > top;
    });
    std::stable_sort(row, end, [](const FocusTarget& a, const FocusTarget& b) { return a.centre().x < b.centre().x; });
    row = end;
  }
}

int nearestInDirection(const std::vector<FocusTarget>& targets, int from, FocusDirection direction) {
  if (from < 0 || from >= static_cast<int>(targets.size())) return -1;
  const FocusTarget& here = targets[from];
  const Vec2 c = here.centre();
  const bool sideways = direction == FocusDirection::Left || direction == FocusDirection::Right;
  // Turns the wanted direction positive: going Left, a control 50 units to the left has `along` =
  // 50, one to the right a negative value.
  const float sign = direction == FocusDirection::Right || direction == FocusDirection::Up ? 1.0f : -1.0f;
  // Sideways stays in the row; up and down go to the nearest row that way.
  int nearest = -1;
  for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
    const FocusTarget& t = targets[i];
    if (i == from) continue;
    const Vec2 d = t.centre() - c;
    const float along = sign * (sideways ? d.x : d.y);
    // Drops what lies behind, and also what is level to within one unit.
    if (along <= 1) continue;
    if (sideways && !(t.centre().y >= here.min.y && t.centre().y <= here.max.y)) continue;
    if (nearest < 0) {
      nearest = i;
      continue;
    }
    const Vec2 n = targets[nearest].centre() - c;
    const float nearestAlong = sign * (sideways ? n.x : n.y);
    if (sideways) {
      if (along < nearestAlong) nearest = i;
      continue;
    }
    // In the same row as the nearest so far: the one more in line wins.
    const FocusTarget& row = targets[nearest];
    const bool sameRow = t.centre().y >= row.min.y && t.centre().y <= row.max.y;
    // Suppose the nearest so far is 60 up and 40 aside. A control in its row 65 up and 10 aside
    // replaces it, though farther; one outside that row must be less than 60 up. Equal values keep
    // the earlier control.
    if (sameRow ? std::abs(d.x) < std::abs(n.x) : along < nearestAlong) nearest = i;
  }
  return nearest;
}

}  // namespace engine
