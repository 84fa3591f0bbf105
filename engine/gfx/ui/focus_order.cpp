#include "engine/gfx/ui/focus_order.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/screen_space.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/ui_input.h"
#include "engine/gfx/ui/ui_rect.h"

namespace engine {

namespace {

bool onScreen(Vec2 world) {
  const Vec2 r = worldToReference(world);
  return r.x >= 0 && r.x <= kReferenceWidth && r.y >= 0 && r.y <= kReferenceHeight;
}

bool reachable(GameObject& o, UiInput& ui, FocusTarget& t) {
  if (!o.activeInHierarchy()) return false;
  const Button* button = o.getComponent<Button>();
  const UiRect* rect = o.getComponent<UiRect>();
  if (!button || !rect || !button->isActiveAndEnabled() || !button->interactable()) return false;
  const Quad q = rect->worldQuad();
  t = {&o, q.corner[0], q.corner[0]};
  for (const Vec2& c : q.corner) {
    t.min = {std::min(t.min.x, c.x), std::min(t.min.y, c.y)};
    t.max = {std::max(t.max.x, c.x), std::max(t.max.y, c.y)};
  }
  const Vec2 centre = rect->worldCentre();
  return t.max.x > t.min.x && t.max.y > t.min.y && onScreen(centre) && ui.hitTest(centre) == &o;
}

void collect(GameObject& o, UiInput& ui, std::vector<FocusTarget>& out) {
  if (!o.activeInHierarchy()) return;
  if (FocusTarget t; reachable(o, ui, t)) out.push_back(t);
  for (const auto& child : o.children()) collect(*child, ui, out);
}

}  // namespace

bool focusable(Engine& engine, GameObject& object, FocusTarget* target) {
  FocusTarget t;
  const bool ok = reachable(object, engine.service<UiInput>(), t);
  if (ok && target) *target = t;
  return ok;
}

std::vector<FocusTarget> focusOrder(Engine& engine) {
  std::vector<FocusTarget> out;
  UiInput& ui = engine.service<UiInput>();
  for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
    for (const auto& root : scene->roots()) collect(*root, ui, out);
  sortReadingOrder(out);
  return out;
}

void sortReadingOrder(std::vector<FocusTarget>& targets) {
  // Top first (world y is up); equal heights keep hierarchy order.
  std::stable_sort(targets.begin(), targets.end(),
                   [](const FocusTarget& a, const FocusTarget& b) { return a.centre().y > b.centre().y; });
  auto row = targets.begin();
  while (row != targets.end()) {
    const float top = row->max.y, bottom = row->min.y;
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
  int best = -1;
  float bestScore = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
    if (i == from) continue;
    const FocusTarget& t = targets[i];
    const Vec2 d = t.centre() - c;
    float along = 0, across = 0;
    bool overlaps = false;  // shares a row (or a column) with the current one
    switch (direction) {
      case FocusDirection::Left: along = -d.x; across = std::abs(d.y); overlaps = t.min.y < here.max.y && t.max.y > here.min.y; break;
      case FocusDirection::Right: along = d.x; across = std::abs(d.y); overlaps = t.min.y < here.max.y && t.max.y > here.min.y; break;
      case FocusDirection::Up: along = d.y; across = std::abs(d.x); overlaps = t.min.x < here.max.x && t.max.x > here.min.x; break;
      case FocusDirection::Down: along = -d.y; across = std::abs(d.x); overlaps = t.min.x < here.max.x && t.max.x > here.min.x; break;
    }
    if (along <= 1) continue;
    // What lines up with the current control comes before what is nearer on a slant.
    const float score = (overlaps ? 0.0f : 1e6f) + along + 2 * across;
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

}  // namespace engine
