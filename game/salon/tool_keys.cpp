/*
 * Plays a tool from the keyboard by turning keys into presses, moves and releases of the engine's
 * pointer. The constructor hooks up three callbacks: handleKey picks up, puts down, nudges or
 * chooses a glide, frame carries held arrows and glides onward, and drawHighlight rings the next
 * target. They share holding_ and glide_, and whatever ends a hold also drops the glide. Tab and
 * the highlight both ask nextTarget, so the ring marks the place the next Tab will visit.
 */
#include "game/salon/tool_keys.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/adnet/ad_network.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/screen_space.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/ui/focus_navigator.h"
#include "engine/gfx/ui/focus_order.h"
#include "engine/gfx/ui/focus_ring.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/ui_input.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/physics/box_collider_2d.h"
#include "game/salon/drag.h"
#include "game/salon/tool_reach.h"
#include "game/salon/treatment_steps.h"

namespace {

constexpr float kNudge = 24;           // reference pixels per arrow press
constexpr float kStartSpeed = 300;     // reference pixels a second, when a key goes down
constexpr float kTopSpeed = 1200;
constexpr float kAcceleration = 900;   // per second held
constexpr float kGlideSpeed = 1500;
// World units, unlike the distances above: it is added to a box centre before conversion to
// reference pixels.
constexpr float kRubReach = 170;       // beside the hair: past its box and the tool's own

struct Box {
  engine::Vec2 min, max;
  engine::Vec2 centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

// Upright bounds around the collider's corners, so a turned box is still fully covered. An object
// without a collider gets a 120-unit square about its position: at (100, 50) it runs from (40,
// -10) to (160, 110).
std::optional<Box> boxOf(const engine::GameObject& o) {
  const auto* box = o.getComponent<engine::BoxCollider2D>();
  engine::Vec2 lo{0, 0}, hi{0, 0};
  if (box) {
    const engine::WorldBox w = box->worldBox();
    lo = hi = w.corner[0];
    for (const engine::Vec2& c : w.corner) {
      lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
      hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Box{lo, hi};
  }
  const engine::Vec3 p = o.worldPosition();
  return Box{{p.x - 60, p.y - 60}, {p.x + 60, p.y + 60}};
}

bool liveTrigger(const engine::GameObject& o) {
  const auto* box = o.getComponent<engine::BoxCollider2D>();
  return o.activeInHierarchy() && box && box->enabled();
}

// Adds parents before their children, which fixes the order Tab visits them in. An object that is
// switched off or has no enabled box is left out.
void collectNamed(engine::GameObject& o, const std::string& name, std::vector<engine::GameObject*>& out) {
  if (o.name() == name && liveTrigger(o)) out.push_back(&o);
  for (const auto& c : o.children()) collectNamed(*c, name, out);
}

}  // namespace

ToolKeys::ToolKeys(engine::Engine& engine) : engine_(engine) {
  // Registered for good, each looking this service up (see tool_reach.cpp).
  engine::Engine* e = &engine;
  engine.service<engine::Keyboard>().addHandler(kKeyPriority, [e](const engine::KeyChord& chord) {
    ToolKeys* keys = e->findService<ToolKeys>();
    return keys && keys->handleKey(chord);
  });
  engine.addStageHandler(engine::Stage::Pointer, [e] {
    if (ToolKeys* keys = e->findService<ToolKeys>()) keys->frame();
  });
  // Without a renderer there is no highlight, but the keys work all the same.
  if (engine::Renderer* renderer = engine.findService<engine::Renderer>())
    renderer->addOverlay([e](engine::DrawContext& context) {
      if (ToolKeys* keys = e->findService<ToolKeys>()) keys->drawHighlight(context);
    });
}

// Null means the keys may not act on a tool now: a full-screen ad is showing, no tool is in reach,
// or a panel is open. frame also uses this to let go of a held one.
Drag* ToolKeys::toolInPlay() {
  if (auto* ads = engine_.findService<engine::adnet::AdNetwork>(); ads && ads->fullScreenShowing()) return nullptr;
  auto* reach = engine_.findService<ToolReach>();
  Drag* tool = reach ? reach->inReach() : nullptr;
  if (!tool || engine::panelOpen(engine_)) return nullptr;
  return tool;
}

// Finds the steps whose running step uses this very tool object. Steps not yet begun or already
// finished are skipped first, since currentStep is then used as an index.
TreatmentSteps* ToolKeys::stepsOf(const Drag& tool) {
  for (const auto& root : engine_.activeScene().roots())
    for (TreatmentSteps* steps : root->getComponentsInChildren<TreatmentSteps>()) {
    if (!steps->isActiveAndEnabled() || steps->currentStep < 0 || steps->finished()) continue;
      const TreatmentStep& step = steps->steps[static_cast<size_t>(steps->currentStep)];
      if (step.tool.get() == &tool.gameObject()) return steps;
    }
  return nullptr;
}

std::optional<ToolKeys::Target> ToolKeys::nextTarget() {
  Drag* tool = toolInPlay();
  TreatmentSteps* steps = tool ? stepsOf(*tool) : nullptr;
  if (!steps) return std::nullopt;
  // Visits count within one step and one tool, so a change of either starts again at the first
  // place. stepSeen_ begins at -2, which no running step matches, so the first call resets too.
  if (steps->currentStep != stepSeen_ || stepTool_.get() != &tool->gameObject()) {
    stepSeen_ = steps->currentStep;
    stepTool_ = tool->gameObject();
    visit_ = 0;
  }
  const TreatmentStep& step = steps->steps[static_cast<size_t>(steps->currentStep)];
  std::vector<engine::GameObject*> places;
  switch (step.goal) {
    case TreatmentGoal::ImagesShown:
      // Images already enabled drop out, so the list shrinks as the step progresses.
      for (const auto& image : step.images)
        if (image && !image->enabled()) places.push_back(&image->gameObject());
      break;
    case TreatmentGoal::ImagesTinted:
      for (const auto& image : step.images)
        if (image) places.push_back(&image->gameObject());
      break;
    case TreatmentGoal::TargetsConsumed:
      collectNamed(steps->gameObject(), tool->gameObject().name() == "Scissor" ? "CuttingHair" : "Soap", places);
      break;
    case TreatmentGoal::ObjectShown:
      collectNamed(steps->gameObject(), "DryerHair", places);
      break;
    case TreatmentGoal::HairParameters:
      if (step.hair) places.push_back(&step.hair->gameObject());
      break;
  }
  if (places.empty()) return std::nullopt;
  // The visit count runs on past the end of the list, and the list may shrink meanwhile; the
  // remainder keeps the index valid. With three places, visit 4 goes to index 1.
  engine::GameObject* place = places[static_cast<size_t>(visit_) % places.size()];
  const std::optional<Box> box = boxOf(*place);
  engine::Vec2 at = box->centre();
  // A rubbed step: every other glide goes beside the hair, off it.
  if (step.goal == TreatmentGoal::HairParameters && visit_ % 2 == 1) at.x += kRubReach;
  // The point is for the pointer, in reference pixels; the box stays in world units for the ring,
  // and stays on the hair even when the point lies beside it.
  return Target{engine::worldToReference(at), box->min, box->max};
}

void ToolKeys::pickUp(Drag& tool) {
  engine::Pointer& pointer = engine_.service<engine::Pointer>();
  if (pointer.isDown()) return;  // a finger or the mouse has it already
  // Where the tool waits, unless a control is there: the press must reach the tool.
  engine::Vec2 at = pointer.screenPointOf(tool.gameObject());
  at = {std::clamp(at.x, 0.0f, engine::kReferenceWidth - 1), std::clamp(at.y, 0.0f, engine::kReferenceHeight - 1)};
  if (engine_.service<engine::UiInput>().hitTest(engine::referenceToWorld(at)))
    at = engine::worldToReference({620, -160});
  engine::FocusNavigator::KeyDrivenPointer keys(engine_.service<engine::FocusNavigator>());
  pointer.press(at);
  holding_ = true;
  // Lets frame tell a press still waiting to be dispatched from one that has ended.
  pressedFrame_ = engine_.frame();
  glide_.reset();
}

void ToolKeys::putDown() {
  engine::Pointer& pointer = engine_.service<engine::Pointer>();
  engine::FocusNavigator::KeyDrivenPointer keys(engine_.service<engine::FocusNavigator>());
  pointer.release(pointer.pendingScreenPosition());
  holding_ = false;
  glide_.reset();
}

void ToolKeys::moveFinger(engine::Vec2 to) {
  to = {std::clamp(to.x, 0.0f, engine::kReferenceWidth - 1), std::clamp(to.y, 0.0f, engine::kReferenceHeight - 1)};
  engine::FocusNavigator::KeyDrivenPointer keys(engine_.service<engine::FocusNavigator>());
  engine_.service<engine::Pointer>().move(to);
}

bool ToolKeys::handleKey(const engine::KeyChord& chord) {
  if (chord.ctrl || chord.alt) return false;
  Drag* tool = toolInPlay();
  if (!tool) {
    if (holding_) putDown();  // a panel opened over the held tool: let it go
    return false;
  }
  const std::string& key = chord.key;
  if (key == "Space" && !chord.shift) {
    if (holding_) putDown();
    else pickUp(*tool);
    return true;
  }
  if (key == "Tab" && !chord.shift) {
    const std::optional<Target> target = nextTarget();
    // Tab is used up even with nothing left to visit, as long as a tool is in play.
    if (!target) return true;
    if (!holding_) pickUp(*tool);
    // pickUp does nothing while the pointer is already down, so the hold has to be checked again.
    if (!holding_) return true;
    // Only the destination is set here; frame moves the tool there over the following frames.
    glide_ = target->point;
    ++visit_;
    return true;
  }
  const bool arrow = key == "Left" || key == "Right" || key == "Up" || key == "Down";
  if (!arrow || !holding_) return false;
  const engine::Vec2 step = key == "Left"    ? engine::Vec2{-kNudge, 0}
                            : key == "Right" ? engine::Vec2{kNudge, 0}
                            : key == "Up"    ? engine::Vec2{0, -kNudge}
                                             : engine::Vec2{0, kNudge};
  // A nudge cancels the glide, which would otherwise pull the tool back on its way.
  glide_.reset();
  moveFinger(engine_.service<engine::Pointer>().pendingScreenPosition() + step);
  return true;
}

void ToolKeys::frame() {
  engine::Pointer& pointer = engine_.service<engine::Pointer>();
  // The press goes out with the pointer's next dispatch, which may come after this.
  const bool pressing = pressedFrame_ == engine_.frame();
  if (holding_ && !pressing && (!pointer.isDown() || !toolInPlay())) {
    // Lifted by the mouse, or the tool went (its step is over, a panel opened).
    if (pointer.isDown()) putDown();
    // When the pointer is already up there is nothing to release, so only the state is cleared.
    holding_ = false;
    glide_.reset();
    return;
  }
  if (!holding_) return;
  // Unscaled time keeps the tool moving when game time is slowed or stopped.
  const float dt = engine_.time().unscaledDeltaTime;
  const engine::Keyboard& keyboard = engine_.service<engine::Keyboard>();
  engine::Vec2 dir{0, 0};
  if (keyboard.held("Left")) dir.x -= 1;
  if (keyboard.held("Right")) dir.x += 1;
  if (keyboard.held("Up")) dir.y -= 1;
  if (keyboard.held("Down")) dir.y += 1;
  const engine::Vec2 from = pointer.pendingScreenPosition();
  // Opposite arrows cancel out and count as no arrow, so the speed build-up restarts and a pending
  // glide goes on.
  if (dir.x != 0 || dir.y != 0) {
    glide_.reset();
    heldFor_ += dt;
    // Half a second of holding gives 750 pixels a second; the top speed is reached after one
    // second.
    const float speed = std::min(kTopSpeed, kStartSpeed + kAcceleration * heldFor_);
    const float length = std::hypot(dir.x, dir.y);
    // Dividing by the length keeps a diagonal, 1.41 long, as fast as a straight move.
    moveFinger(from + dir * (speed * dt / length));
    return;
  }
  heldFor_ = 0;
  if (!glide_) return;
  const engine::Vec2 d = *glide_ - from;
  const float distance = std::hypot(d.x, d.y);
  const float reach = kGlideSpeed * dt;
  // At 60 frames a second one step is 25 pixels. Within that the tool lands exactly on the point
  // and the glide ends; beyond it the distance is above zero, so the division below is sound.
  if (distance <= reach) {
    moveFinger(*glide_);
    glide_.reset();
  } else {
    moveFinger(from + d * (reach / distance));
  }
}

void ToolKeys::drawHighlight(engine::DrawContext& context) {
  auto* focus = engine_.findService<engine::FocusNavigator>();
  if (!holding_ && !(focus && focus->ringShown())) return;
  const std::optional<Target> target = nextTarget();
  if (!target) return;
  engine::drawFocusRing(context, target->min, target->max, 0.9f);
}
