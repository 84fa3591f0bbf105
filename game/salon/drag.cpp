#include "game/salon/drag.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/ui/image.h"
#include "engine/input/pointer.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "game/salon/player_items.h"
#include "game/salon/tool_reach.h"

namespace {

// Hair parameters grow until the hair's value reaches this.
constexpr float kHairLimit = 10;

constexpr float kShowerDropY = -781;   // world: washed foam slides off the screen
constexpr float kShowerDropSeconds = 0.5f;
constexpr float kCutDropY = -945;      // local: a cut strand falls to the floor
constexpr float kCutDropSeconds = 1;

// One hair parameter a tool advances: the tool's own progress value, its
// step (as a float, like the value it grows), and whether a parameter of
// exactly 10 still takes a step.
struct HairStep {
  const char* parameter;
  float Drag::*progress;
  float step;
  bool limitIncluded;
};

constexpr std::array<HairStep, 5> kTowelSteps{{
    {"HairaValue", &Drag::AnimValue, 0.01f, false},
    {"LeftHair", &Drag::RightAnimValue, 0.01f, false},
    {"UpperHair", &Drag::UpperAnim, 0.01f, false},
    {"UpperHair1", &Drag::UpperAnim1, 0.01f, false},
    {"UpperHair2", &Drag::UpperAnim2, 0.01f, false},
}};

constexpr std::array<HairStep, 4> kCombSteps{{
    {"CombHair", &Drag::combhair, 0.01f, false},
    {"CombHair1", &Drag::combhair1, 0.01f, false},
    {"CombHair2", &Drag::combhair2, 0.01f, false},
    {"CombHair3", &Drag::combhair3, 0.01f, false},
}};

// The lotion lets one more step through than the towel and comb, and its
// upper front lock moves ten times slower than the rest.
constexpr std::array<HairStep, 6> kLotionSteps{{
    {"StraightHair", &Drag::StriaghtHair, 0.1f, true},
    {"StraightHair1", &Drag::StriaghtHair1, 0.1f, true},
    {"StraightHair2", &Drag::StriaghtHair2, 0.1f, true},
    {"UpperStraightHair", &Drag::UpperStraightHair, 0.01f, true},
    {"UpperStraightHair1", &Drag::UpperStraightHair1, 0.1f, true},
    {"UpperStraightHair2", &Drag::UpperStraightHair2, 0.1f, true},
}};

struct Bottle {
  std::string_view tool;
  engine::Color color;
};

constexpr std::array<Bottle, 5> kBottles{{
    {"GreenBottle", {0, 1, 0, 1}},
    {"OrangeBottle", {1, 0.64f, 0, 1}},
    {"PinkBottle", {0.9f, 0.02f, 0.9f, 1}},
    {"PurpleBottle", {0.5f, 0.1f, 0.8f, 1}},
    {"yellowBottle", {1, 0.92f, 0.016f, 1}},
}};

bool isTintableHair(std::string_view name) {
  return name == "Hair" || name == "Hair1" || name == "Hair2" || name == "Hair3";
}

// Each parameter is tested on its own: one at its limit does not stop the rest.
bool advance(Drag& tool, engine::Animator& hair, const HairStep& s) {
  const float current = hair.getFloat(s.parameter);
  if (s.limitIncluded ? current > kHairLimit : current >= kHairLimit) return false;
  float& progress = tool.*s.progress;
  progress += s.step;
  hair.setFloat(s.parameter, progress);
  return true;
}

void advanceAll(Drag& tool, engine::Animator& hair, std::span<const HairStep> steps) {
  for (const HairStep& s : steps) advance(tool, hair, s);
}

}  // namespace

void Drag::fields(engine::FieldVisitor& v) {
  ENGINE_FIELDS(v, MouseDownSFX, MouseDownIndicator, MouseUpIndicator, triggerParticles, downSortingOrder,
                upSortinggOrder, totalTriggers, workOnly, pingPong, boxCollider, boxColliders, m_Animator, didTrigger, canTrigger,
                CanDrag, AnimValue, RightAnimValue, UpperAnim, UpperAnim1, UpperAnim2, combhair, combhair1, combhair2,
                combhair3, StriaghtHair, StriaghtHair1, StriaghtHair2, UpperStraightHair, UpperStraightHair1,
                UpperStraightHair2);
}

void Drag::ops(engine::OpTable<Drag>& op) {
  op("ColliderManager", &Drag::ColliderManager);
  op("DisableObjects", &Drag::DisableObjects);
}

// --- life

void Drag::awake() { restPlace_ = gameObject().localPosition(); }

void Drag::start() {
  boxCollider = getComponent<engine::BoxCollider2D>();
  pingPong = getComponent<ScalePingPong>();
  m_Animator = gameObject().getComponentInChildren<engine::Animator>();
  if (m_Animator) m_Animator->setEnabled(false);
  boxColliders.clear();
  for (const auto& root : gameObject().scene()->roots())
    for (engine::BoxCollider2D* c : root->getComponentsInChildren<engine::BoxCollider2D>())
      boxColliders.emplace_back(c);
  if (MouseUpIndicator) MouseUpIndicator->setActive(true);
}

// The first switch-on comes before start: the tool's own parts are not
// looked up yet and are left alone.
void Drag::onEnable() {
  ToolReach& reach = engine::Engine::current().service<ToolReach>();
  reach.offer(*this);
  followed_ = false;
  if (!reach.holds(*this)) gameObject().setLocalPosition(restPlace_);
  didTrigger = 0;
  if (boxCollider) boxCollider->setEnabled(true);
  if (m_Animator) m_Animator->setEnabled(false);
  if (pingPong) pingPong->setEnabled(true);
  setIndicatorImages(true);
}

void Drag::onDisable() {
  engine::Engine* engine = engine::Engine::currentOrNull();
  if (auto* reach = engine ? engine->findService<ToolReach>() : nullptr) reach->withdraw(*this);
  DisableObjects();
  setIndicatorImages(false);
}

// Under the finger while held; in the frame it is let go, once more to
// where the finger was lifted, and left there.
void Drag::update() {
  const bool held = engine::Engine::current().service<ToolReach>().holds(*this);
  if (held || followed_) follow();
  followed_ = held;
  canTrigger = true;
  CanDrag = true;
}

// Its depth stays: the camera is orthographic and draws by sorting order, not by z.
void Drag::follow() {
  const engine::Vec2 finger = engine::Engine::current().service<engine::Pointer>().worldPosition();
  gameObject().setWorldPosition({finger.x, finger.y, gameObject().worldPosition().z});
}

// --- pointer

// Under the finger at once, so the pick-up's particles start where it is.
void Drag::onPointerDown() {
  follow();
  setSortingOrder(downSortingOrder);
  if (pingPong) pingPong->setEnabled(false);
  if (MouseDownIndicator) MouseDownIndicator->setActive(true);
  if (MouseUpIndicator) MouseUpIndicator->setActive(false);
  if (m_Animator) m_Animator->setEnabled(true);
  if (triggerParticles) triggerParticles->play();
  if (MouseDownSFX) MouseDownSFX->play();
  if (boxCollider) boxCollider->setEnabled(true);
}

void Drag::onPointerUp() {
  setSortingOrder(upSortinggOrder);
  if (pingPong) pingPong->setEnabled(true);
  if (MouseDownIndicator) MouseDownIndicator->setActive(false);
  if (m_Animator) m_Animator->setEnabled(false);
  if (triggerParticles) triggerParticles->stop();
  if (MouseUpIndicator) MouseUpIndicator->setActive(true);
}

// --- contacts

void Drag::onTriggerEnter(engine::GameObject& other) {
  const std::string& tool = gameObject().name();
  const std::string& target = other.name();
  if (tool == "ShampoDrag" && target == "Soap") return shampoo(other);
  if (tool == "Shawer" && target == "Soap") return shower(other);
  if (tool == "Towel" && target == "Hair") return towel(other);
  if (tool == "Dryer" && target == "DryerHair") return dryer(other);
  if (tool == "Comb" && target == "Hair") return combing(other);
  if (tool == "Scissor" && target == "CuttingHair") return scissor(other);
  if (tool == "StraightLotion" && target == "Hair") return lotion(other);
  if (!isTintableHair(target) || !worksOn(other)) return;
  for (const Bottle& b : kBottles)
    if (tool == b.tool) return tint(other, b.color);
}

void Drag::onTriggerStay(engine::GameObject&) {
  if (MouseDownIndicator) MouseDownIndicator->setActive(false);
}

void Drag::onTriggerExit(engine::GameObject&) {
  if (triggerParticles) triggerParticles->stop();
  if (MouseDownIndicator) MouseDownIndicator->setActive(true);
}

void Drag::shampoo(engine::GameObject& target) {
  if (!CanDrag) return;
  PlayerItems* items = props(target);
  if (!items) return;
  items->EnableSound(items->Soup);
  if (auto* foam = partOf<engine::Image>(target)) foam->setEnabled(true);
}

// The patch's trigger goes off at once, so it is washed away only once.
void Drag::shower(engine::GameObject& target) {
  if (!CanDrag) return;
  PlayerItems* items = props(target);
  if (!items) return;
  items->EnableSound(items->Shawer);
  items->ShawerParticle->play();
  if (MouseDownSFX) MouseDownSFX->setClip(items->Shawer);
  engine::Ref<engine::GameObject> patch = target;
  engine::tween::moveAxis(target, engine::Axis::Y, kShowerDropY, kShowerDropSeconds, engine::Space::World)
      .onComplete([patch] {
        if (patch) patch->setActive(false);
      });
  auto* trigger = partOf<engine::BoxCollider2D>(target);
  if (!trigger) return;
  trigger->setEnabled(false);
  if (++didTrigger >= totalTriggers && triggerParticles) triggerParticles->stop();
}

void Drag::towel(engine::GameObject& target) {
  if (!CanDrag) return;
  PlayerItems* items = props(target);
  if (!items) return;
  items->EnableSound(items->Towel);
  auto* hair = partOf<engine::Animator>(target);
  if (!hair) return;
  if (hair->getFloat("HairaValue") < kHairLimit)
    if (auto* own = getComponent<engine::Animator>()) own->setEnabled(true);
  for (const HairStep& s : kTowelSteps)
    if (advance(*this, *hair, s) && s.progress == &Drag::RightAnimValue) engine::logInfo("LeftHair");
}

// The hair groups swap on any dryer contact, even before the tool's first
// frame; its sound and the drying animation wait for it.
void Drag::dryer(engine::GameObject& target) {
  PlayerItems* items = props(target);
  if (!items) return;
  items->HairParent->setActive(false);
  items->DryerHair->setActive(true);
  if (!CanDrag) return;
  items->EnableSound(items->Dryer);
  if (auto* drying = partOf<engine::Animator>(target)) drying->setEnabled(true);
}

void Drag::combing(engine::GameObject& target) {
  if (!CanDrag) return;
  PlayerItems* items = props(target);
  if (!items) return;
  items->EnableSound(items->comb);
  if (auto* hair = partOf<engine::Animator>(target)) advanceAll(*this, *hair, kCombSteps);
}

// The strand shows, falls and vanishes; its trigger goes off at once, so
// it is cut only once.
void Drag::scissor(engine::GameObject& target) {
  if (!canTrigger) return;
  PlayerItems* items = props(target);
  if (!items) return;
  items->EnableSound(items->Scissor);
  auto* strand = partOf<engine::Image>(target);
  if (!strand) return;
  strand->setEnabled(true);
  engine::Ref<engine::Image> image = strand;
  engine::tween::moveAxis(target, engine::Axis::Y, kCutDropY, kCutDropSeconds, engine::Space::Local)
      .onComplete([image] {
        if (image) image->setEnabled(false);
      });
  auto* trigger = partOf<engine::BoxCollider2D>(target);
  if (!trigger) return;
  trigger->setEnabled(false);
  if (++didTrigger >= totalTriggers) engine::logInfo("done");
}

// The lotion has no clip of its own and uses the towel's.
void Drag::lotion(engine::GameObject& target) {
  if (!CanDrag) return;
  PlayerItems* items = props(target);
  if (!items) return;
  items->EnableSound(items->Towel);
  if (auto* hair = partOf<engine::Animator>(target)) advanceAll(*this, *hair, kLotionSteps);
}

// The spray and the tool's particles go off on any bottle contact; the
// colour waits for the tool's first frame.
void Drag::tint(engine::GameObject& target, engine::Color color) {
  PlayerItems* items = props(target);
  if (!items) return;
  if (items->Sapry) items->Sapry->play();
  if (triggerParticles) triggerParticles->play();
  if (!CanDrag) return;
  if (auto* hair = partOf<engine::Image>(target)) hair->setColor(color);
}

bool Drag::worksOn(const engine::GameObject& target) const {
  if (workOnly.empty()) return true;
  return std::any_of(workOnly.begin(), workOnly.end(), [&](const auto& o) { return o.get() == &target; });
}

// --- operations

void Drag::ColliderManager(int32_t isTrue) {
  for (const auto& c : boxColliders) {
    // A trigger destroyed since the tool started is skipped, not fatal.
    if (!c || c == boxCollider.get()) continue;
    c->setEnabled(isTrue != 0);
  }
}

void Drag::DisableObjects() {
  if (boxCollider) boxCollider->setEnabled(false);
  if (MouseDownIndicator) MouseDownIndicator->setActive(false);
  if (MouseUpIndicator) MouseUpIndicator->setActive(false);
}

// --- helpers

void Drag::setSortingOrder(int32_t order) {
  // Hidden parts too, so they are in the right layer when they show.
  for (engine::SpriteRenderer* s : gameObject().getComponentsInChildren<engine::SpriteRenderer>(true))
    s->order = order;
}

// Found on hidden indicators too: an indicator is mostly hidden when this runs.
void Drag::setIndicatorImages(bool enabled) {
  for (const engine::Ref<engine::GameObject>* indicator : {&MouseDownIndicator, &MouseUpIndicator})
    if (*indicator)
      if (auto* image = (*indicator)->getComponentInChildren<engine::Image>(true)) image->setEnabled(enabled);
}

PlayerItems* Drag::props(const engine::GameObject& target) const {
  PlayerItems* items = PlayerItems::Instance();
  if (!items)
    engine::logError("Drag on '" + gameObject().path() + "': no PlayerItems in the scene, so touching '" +
                     target.path() + "' does nothing");
  return items;
}

template <class T>
T* Drag::partOf(engine::GameObject& target) const {
  T* part = target.getComponent<T>();
  if (!part)
    engine::logError("Drag on '" + gameObject().path() + "': '" + target.path() + "' has no " + T::kTypeName +
                     ", so the contact stops there");
  return part;
}
