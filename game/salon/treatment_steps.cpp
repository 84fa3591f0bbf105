#include "game/salon/treatment_steps.h"

#include "engine/platform/log.h"

using namespace engine;

bool TreatmentStep::reached() const {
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
      for (const auto& image : images) {
        if (!image) return false;
        const Color c = image->color();
        if (c.r == 1 && c.g == 1 && c.b == 1) return false;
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

void TreatmentSteps::BeginSteps() {
  if (begun_) return;
  begun_ = true;
  startRoutine(run());
}

void TreatmentSteps::showStep(int32_t index) {
  currentStep = index;
  if (index >= static_cast<int32_t>(steps.size())) return;
  const TreatmentStep& step = steps[index];
  if (hintText) hintText->setText(step.hint);
  if (step.tool) step.tool->setActive(true);
}

Routine TreatmentSteps::run() {
  for (int32_t i = 0; i < static_cast<int32_t>(steps.size()); ++i) {
    showStep(i);
    co_await until([this, i] { return steps[i].reached(); });
    co_await seconds(nextStepDelay);
    if (steps[i].tool) steps[i].tool->setActive(false);
  }
  showStep(static_cast<int32_t>(steps.size()));
  if (hintText) hintText->setText("");
  for (const OpCall& call : onComplete) call.invoke();
}
