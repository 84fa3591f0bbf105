#include "game/salon/treatment_steps.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/platform/log.h"

using namespace engine;

bool TreatmentStep::reached(const std::vector<Color>& before) const {
  switch (goal) {
    case TreatmentGoal::ImagesShown:
      for (const auto& image : images)
        if (!image || !image->enabled()) return false;
      return true;
    case TreatmentGoal::TargetsConsumed:
      return drag->didTrigger >= drag->totalTriggers;
    case TreatmentGoal::HairParameters:
      for (const auto& name : parameters)
        if (hair->getFloat(name) < top) return false;
      return true;
    case TreatmentGoal::ObjectShown:
      return shown->activeInHierarchy();
    case TreatmentGoal::ImagesTinted:
      // Hair pieces start in their own hair colour, not white, and a later
      // bottle may go over a lock an earlier one coloured: what counts is a
      // change of colour during this step.
      for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i] || i >= before.size()) return false;
        if (images[i]->color() == before[i]) return false;
      }
      return true;
  }
  return false;
}

void TreatmentSteps::awake() {
  // Every tool waits in the tray, switched off, until its step comes.
  for (const TreatmentStep& step : steps)
    if (step.tool) step.tool->setActive(false);
}

void TreatmentSteps::start() {
  if (autoBegin) startRoutine(beginWhenTimeRuns());
}

// Checked from the routine pass on, so the level screen's own start (which
// may stop game time for its instruction) has run first.
Routine TreatmentSteps::beginWhenTimeRuns() {
  co_await until([] { return Engine::current().time().timeScale > 0; });
  BeginSteps();
}

void TreatmentSteps::BeginSteps() {
  if (begun_) return;
  begun_ = true;
  startRoutine(run());
}

void TreatmentSteps::showStep(int32_t index) {
  currentStep = index;
  if (index >= static_cast<int32_t>(steps.size())) return;
  const TreatmentStep& step = steps[index];
  stepStartColors_.clear();
  for (const auto& image : step.images) stepStartColors_.push_back(image ? image->color() : Color{});
  if (hintText) hintText->setText(step.hint);
  if (step.tool) {
    // A bottle colours the locks its step names and no lock it crosses on
    // its way there.
    if (Drag* drag = step.tool->getComponent<Drag>(); drag && step.goal == TreatmentGoal::ImagesTinted) {
      drag->workOnly.clear();
      for (const auto& image : step.images)
        if (image) drag->workOnly.emplace_back(image->gameObject());
    }
    step.tool->setActive(true);
  }
}

bool TreatmentSteps::pointerHeld() {
  const auto* pointer = Engine::current().findService<Pointer>();
  return pointer && pointer->isDown();
}

Routine TreatmentSteps::run() {
  for (int32_t i = 0; i < static_cast<int32_t>(steps.size()); ++i) {
    if (pointerHeld()) co_await until([] { return !pointerHeld(); });
    showStep(i);
    co_await until([this, i] { return steps[i].reached(stepStartColors_); });
    // Once a step: a scripted play's trace tells each step was done while it was played.
    logDebug(gameObject().path() + ": step " + std::to_string(i + 1) + " of " + std::to_string(steps.size()) +
             " done (" + (steps[i].tool ? steps[i].tool->name() : std::string("no tool")) + ")");
    for (const OpCall& call : steps[i].onCompleted) call.invoke();
    co_await seconds(nextStepDelay);
    if (steps[i].tool) steps[i].tool->setActive(false);
  }
  showStep(static_cast<int32_t>(steps.size()));
  if (hintText) hintText->setText("");
  for (const OpCall& call : onComplete) call.invoke();
}
