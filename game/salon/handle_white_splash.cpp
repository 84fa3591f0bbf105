/*
 * Registers one named operation that enables the referenced Animator component, not its object.
 */
#include "game/salon/handle_white_splash.h"

void HandleWhiteSplash::ops(engine::OpTable<HandleWhiteSplash>& op) {
  op("WhiteSplashAnim", &HandleWhiteSplash::WhiteSplashAnim);
}

void HandleWhiteSplash::WhiteSplashAnim() { WhiteSplash->setEnabled(true); }
