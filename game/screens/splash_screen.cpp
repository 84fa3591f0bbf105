// The splash screen (VELMORA_SplashScreen).
#include "game/screens/splash_screen.h"

#include "engine/core/enum_info.h"
#include "game/screens/screen_start.h"

void VELMORA_SplashScreen::start() {
  // The guard is left at its default, so the progress is loaded here, before the bar starts and
  // the next scene can open.
  startScreen({.fullVolume = true, .keepAwake = true, .multiTouchOff = true, .ads = AdScreen::Menu});
  LoadNextScene();
}

void VELMORA_SplashScreen::LoadNextScene() {
  exit_.leave(*this, engine::enumName(splashProps.nextScene),
              ExitBar::timed(splashProps.fillBar, splashProps.waitTime));
}
