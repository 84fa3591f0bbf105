/*
 * Plays an entrance in which the scalable items grow in one after another and the plain items
 * appear at the end. AnimEffect is the single way in, used by onEnable, the scene's op and
 * update's replays: it stops the previous run, hides the items and starts AnimEffectAction. That
 * routine shows and tweens each item and may start a TransparencyManager fade beside it. The ids
 * in entrance_ and fades_ are what let a replay stop all of this.
 */
#include "game/side/ui_animations_manager.h"

#include <cstddef>

#include "engine/core/engine.h"
#include "engine/gfx/ui/image.h"
#include "engine/platform/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

constexpr float kFullTurn = 720;   // degrees of one "rotation" of the entrance
constexpr float kFadeSteps = 60;   // fade steps in a second of appearTime

Ease easeOf(UIAnimationsManager::ScaleType type) {
  // The enumerator's name is itself the key for the ease, so renaming a ScaleType value changes
  // which ease is found.
  const std::string name = enumName(type);
  if (const std::optional<Ease> ease = easeFromName(name)) return *ease;
  logError("UIAnimationsManager: no ease named '" + name + "'; the entrance grows linearly");
  return Ease::Linear;
}

}  // namespace

void UIAnimationsManager::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, scaleAbleItems, nonScaleAbleItems, isInitialDelay, initialDelay, scaleTime, nextScaleDelay,
                appearTime, noOfRotations, alphaChange, fromTo, scaleFrom, scaleTo, ignoreTime, inLoop, loopDelay,
                scaleType, animationType, reFresh);
}

void UIAnimationsManager::ops(OpTable<UIAnimationsManager>& op) { op("AnimEffect", &UIAnimationsManager::AnimEffect); }

void UIAnimationsManager::onEnable() { AnimEffect(); }

void UIAnimationsManager::update() {
  if (reFresh) {
    reFresh = false;
    AnimEffect();
  }
  if (!inLoop) return;
  if (loopDelay <= 0 && !loopDelayWarned_) {
    loopDelayWarned_ = true;
    logWarning(gameObject().path() + ": UIAnimationsManager loops with a loopDelay of " + std::to_string(loopDelay) +
               "; the entrance starts again every other frame");
  }
  const Time& time = Engine::current().time();
  timeCount += ignoreTime ? time.unscaledDeltaTime : time.deltaTime;
  // loopDelay is counted from the last time this fired, not from the end of the entrance, so a
  // short one cuts the entrance off. reFresh was cleared above, so the flip makes it true and the
  // next update replays.
  if (timeCount >= loopDelay) {
    timeCount = 0;
    reFresh = !reFresh;
  }
}

bool UIAnimationsManager::entranceRunning() const {
  Engine* e = Engine::currentOrNull();
  return e && entrance_ != 0 && e->routines().isRunning(entrance_);
}

WaitAwaiter UIAnimationsManager::wait(float s) const { return ignoreTime ? realSeconds(s) : seconds(s); }

bool UIAnimationsManager::holdsEntrance(const GameObject& item) const {
  // Hiding an ancestor makes this object inactive too, so ancestors count as well as the object
  // itself.
  return &item == &gameObject() || gameObject().isDescendantOf(item);
}

void UIAnimationsManager::logHeldElements() {
  if (heldLogged_) return;  // once: a looping entrance would repeat it every loop
  for (const auto* list : {&scaleAbleItems, &nonScaleAbleItems}) {
    for (const Ref<GameObject>& item : *list) {
      if (item && holdsEntrance(*item)) {
        // Set without leaving the loops, so the first pass still names every such element in both
        // lists.
        heldLogged_ = true;
        logError(gameObject().path() + ": UIAnimationsManager cannot hide '" + item->path() +
                 "': hiding it would stop the entrance itself; that element is left as it is");
      }
    }
  }
}

void UIAnimationsManager::stopEntrance() {
  if (entrance_ != 0) stopRoutine(entrance_);
  for (RoutineId fade : fades_) stopRoutine(fade);
  entrance_ = 0;
  fades_.clear();
}

void UIAnimationsManager::AnimEffect() {
  // A replay (loop, reFresh, enabling again) starts from scratch: the last
  // entrance's waits and fades would otherwise run on beside the new one.
  stopEntrance();
  logHeldElements();
  bool anyScalable = false;
  for (const Ref<GameObject>& item : scaleAbleItems) {
    if (!item || holdsEntrance(*item)) continue;
    anyScalable = true;
    // A scale or turn left from the last run would otherwise keep changing the item after its
    // reset.
    tween::cancelAll(*item);
    item->setLocalScale(fromTo ? scaleFrom : Vec3{0, 0, 0});
    if (alphaChange) {
      // The item starts fully transparent; TransparencyManager later replaces the black with
      // white, so any tint the scene gave the image is lost.
      if (Image* image = item->getComponent<Image>()) image->setColor({0, 0, 0, 0});
    }
    item->setActive(false);
  }
  // Only this routine shows the plain items again, so with no usable scalable item they stay
  // hidden after the loop below.
  if (anyScalable && gameObject().activeInHierarchy()) entrance_ = startRoutine(AnimEffectAction());
  for (const Ref<GameObject>& item : nonScaleAbleItems) {
    if (item && !holdsEntrance(*item)) item->setActive(false);
  }
}

Routine UIAnimationsManager::AnimEffectAction() {
  if (isInitialDelay) co_await wait(initialDelay);
  const Ease ease = easeOf(scaleType);
  // By index: the lists may change while the entrance waits.
  for (size_t i = 0; i < scaleAbleItems.size(); ++i) {
    // A copy, not a reference: the list may reallocate during the wait at the end of this pass.
    const Ref<GameObject> item = scaleAbleItems[i];
    if (!item || holdsEntrance(*item)) continue;
    item->setActive(true);
    tween::scale(*item, fromTo ? scaleTo : Vec3{1, 1, 1}, scaleTime).ease(ease).realTime(ignoreTime);
    // noOfRotations = 1 gives 720 degrees, two full turns within scaleTime.
    const float turn = static_cast<float>(noOfRotations) * kFullTurn;
    switch (animationType) {
      case AnimationType::firstAnimType: break;
      case AnimationType::secondAnimType: tween::rotateAxis(*item, Axis::X, turn, scaleTime).ease(Ease::Linear); break;
      case AnimationType::thirdAnimType: tween::rotateAxis(*item, Axis::Y, turn, scaleTime).ease(Ease::Linear); break;
      case AnimationType::forthAnimType: tween::rotateAxis(*item, Axis::Z, turn, scaleTime).ease(Ease::Linear); break;
    }
    if (alphaChange) {
      // The fade runs beside this loop and is not awaited; its id is kept so that stopEntrance can
      // end it.
      if (const RoutineId fade = startRoutine(TransparencyManager(item))) fades_.push_back(fade);
    }
    // This spaces the starts and does not wait for the tween. With 0.2 and three items they start
    // at 0, 0.2 and 0.4 seconds after the initial delay, and the plain items follow at 0.6.
    co_await wait(nextScaleDelay);
  }
  for (size_t i = 0; i < nonScaleAbleItems.size(); ++i) {
    const Ref<GameObject> item = nonScaleAbleItems[i];
    if (item && !holdsEntrance(*item)) item->setActive(true);
  }
}

Routine UIAnimationsManager::TransparencyManager(Ref<GameObject> refItem) {
  // No time to fade over (a division by zero in the step): shown at once.
  if (!(appearTime > 0)) {
    if (refItem) {
      if (Image* image = refItem->getComponent<Image>()) image->setColor({1, 1, 1, 1});
    }
    co_return;
  }
  const float steps = appearTime * kFadeSteps;
  const float alphaStep = 1 / steps;
  const float stepSeconds = appearTime / kFadeSteps;
  for (float done = 0; done < steps; ++done) {
    co_await wait(stepSeconds);
    if (!refItem) co_return;  // gone with its scene
    if (Image* image = refItem->getComponent<Image>()) {
      // Builds on the image's current alpha, which AnimEffect set to 0. A fractional step count
      // runs one extra round: appearTime 0.125 gives 7.5 steps, so 8 rounds, and the cap holds the
      // last one at 1.
      const float alpha = image->color().a + alphaStep;
      image->setColor({1, 1, 1, alpha < 1 ? alpha : 1});
    }
  }
}
