// The consent prompt before the game (ZEM_ConsentScript).
#include "game/side/consent_screen.h"

#include "engine/core/process_context.h"
#include "engine/platform/log.h"
#include "engine/platform/os_services.h"
#include "game/screens/screen_start.h"

using namespace engine;

void ZEM_ConsentScript::ops(OpTable<ZEM_ConsentScript>& op) {
  op("Yes", &ZEM_ConsentScript::Yes);
  op("No", &ZEM_ConsentScript::No);
  op("openPrivacyPolicy", &ZEM_ConsentScript::openPrivacyPolicy);
  op("openTermPolicy", &ZEM_ConsentScript::openTermPolicy);
}

void ZEM_ConsentScript::start() {
  // Nothing of the progress is read here: the splash after it does that.
  startScreen({.guard = std::nullopt, .multiTouchOff = true, .ads = std::nullopt});
  SettingsStore& store = settings();
  if (!store.hasKey(kFirstTimeKey)) store.setInt(kFirstTimeKey, 0);
  if (store.getInt(kFirstTimeKey) != 0) {
    No();
    return;
  }
  if (dialog) dialog->setActive(true);
}

void ZEM_ConsentScript::Yes() {
  SettingsStore& store = settings();
  store.setInt(kFirstTimeKey, 1);
  // On disk now, not at the next change: a game closed on the splash must
  // not ask again. A failed write is logged by the store; she plays on.
  if (store.save()) logInfo("consent: accepted and saved");
  else logWarning("consent: accepted for this run only; the prompt comes back at the next start");
  openSplash();
}

void ZEM_ConsentScript::No() { openSplash(); }

// The dialog is hidden on the way out and shown again if the scene cannot
// be opened, so she is never left on an empty screen.
void ZEM_ConsentScript::openSplash() { exit_.leave(*this, SplashScreen, ExitBar::now(), {.hide = dialog, .show = nullptr}); }

void ZEM_ConsentScript::openPrivacyPolicy() { openLink(PrivacyPolicyLink); }

void ZEM_ConsentScript::openTermPolicy() { openLink(TermConditionsLink); }
