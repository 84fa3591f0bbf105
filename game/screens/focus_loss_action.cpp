/*
 * Holds a focus listener while enabled and, when focus is lost, runs the configured calls in order
 * unless a listed panel is showing.
 */
#include "game/screens/focus_loss_action.h"

#include "engine/core/app_focus.h"
#include "engine/core/engine.h"

using namespace engine;

void FocusLossAction::onEnable() {
  // Weakly: the component may be gone by the time focus changes.
  Ref<FocusLossAction> self(this);
  listener_ = Engine::current().service<AppFocus>().addListener([self](bool focused) {
    if (FocusLossAction* f = self.get()) f->focusChanged(focused);
  });
}

void FocusLossAction::onDisable() {
  // An id of 0 means nothing is registered, so there is nothing to remove.
  if (!listener_) return;
  // Unlike onEnable, this copes with an engine or focus service that no longer exists.
  if (Engine* e = Engine::currentOrNull())
    if (AppFocus* focus = e->findService<AppFocus>()) focus->removeListener(listener_);
  listener_ = 0;
}

void FocusLossAction::focusChanged(bool focused) {
  if (focused || !isActiveAndEnabled()) return;
  for (const Ref<GameObject>& panel : unlessActive)
    if (panel && panel->activeInHierarchy()) return;
  const std::vector<OpCall> calls = onFocusLost;  // a call may change this list
  for (const OpCall& call : calls) Engine::current().guard(this, "onFocusLost", [&] { call.invoke(); });
}
