/*
 * Exposes animationOFF as a named operation that disables the Animator on the component's own
 * object; when there is none, it logs the object's path and changes nothing.
 */
#include "game/salon/animation_off.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/platform/log.h"

void Animationoff::ops(engine::OpTable<Animationoff>& op) { op("animationOFF", &Animationoff::animationOFF); }

void Animationoff::animationOFF() {
  auto* animator = getComponent<engine::Animator>();
  if (!animator) {
    engine::logError("Animationoff on '" + gameObject().path() + "': no Animator on the object to switch off");
    return;
  }
  animator->setEnabled(false);
  engine::logInfo("OFF");
}
