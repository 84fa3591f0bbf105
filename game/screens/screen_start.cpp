/*
 * Applies the engine settings a screen asks for in one fixed order; a step whose flag or optional
 * is unset leaves the present setting alone, so a value from an earlier screen can carry over.
 */
#include "game/screens/screen_start.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/platform/os_services.h"
#include "game/side/sound_settings.h"

void startScreen(const ScreenStart& start) {
  engine::Engine& e = engine::Engine::current();
  if (start.timeScaleOne) e.time().timeScale = 1;
  if (start.unpauseAudio) e.service<engine::Audio>().setPaused(false);
  if (start.fullVolume) e.service<engine::Audio>().setMasterVolume(1);
  if (start.guard) ensureProgressLoaded(*start.guard);
  applySoundFlags();
  if (start.keepAwake) engine::os().setKeepAwake(true);
  if (start.multiTouchOff) engine::os().setMultiTouch(false);
  if (start.ads) adsForScreen(*start.ads);
}
