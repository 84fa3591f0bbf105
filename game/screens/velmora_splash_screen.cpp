/*
 * Resets time scale and audio, makes sure the progress is loaded, then runs a timed bar as a
 * routine on the way to the next scene.
 */
#include "game/screens/velmora_splash_screen.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/platform/os_services.h"
#include "game/core/load_guard.h"
#include "game/screens/loading_bars.h"

void VELMORA_SplashScreen::start() {
  engine::Engine& e = engine::Engine::current();
  e.time().timeScale = 1;
  engine::Audio& audio = e.service<engine::Audio>();
  audio.setPaused(false);
  audio.setMasterVolume(1);
  ensureProgressLoaded();
  startRoutine(LoadNextScene());
  engine::os().setKeepAwake(true);
  engine::os().setMultiTouch(false);
}

engine::Routine VELMORA_SplashScreen::LoadNextScene() {
  // The target goes by its enumerator's name, so renaming a Scenes value changes the scene asked
  // for.
  return timedLoadingBar(splashProps.fillBar, splashProps.waitTime, engine::enumName(splashProps.nextScene), {},
                         /*requireFillAtStart=*/false);
}
