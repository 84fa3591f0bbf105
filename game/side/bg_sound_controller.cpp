#include "game/side/bg_sound_controller.h"

#include "engine/core/engine.h"
#include "engine/core/process_context.h"
#include "engine/platform/log.h"

using namespace engine;

namespace {

struct MenuMusicRegistration {
  Ref<BgSoundController> controller;
};

Engine& engineOf(const Component& c) {
  if (Scene* s = c.gameObject().scene(); s && s->engine()) return *s->engine();
  return Engine::current();
}

// Whether the open scene plays music of its own. The controller itself is
// among the survivors, never in the open scene.
bool sceneHasOwnMusic(Engine& engine) {
  for (const auto& root : engine.activeScene().roots()) {
    for (AudioSource* source : root->getComponentsInChildren<AudioSource>()) {
      if (source->channel == AudioChannel::Music && source->isActiveAndEnabled() &&
          !source->gameObject().destroyPending())
        return true;
    }
  }
  return false;
}

}  // namespace

Ref<BgSoundController>& BgSoundController::instance() {
  return ProcessContext::current().single<MenuMusicRegistration>().controller;
}

BgSoundController* BgSoundController::Instance() { return instance().get(); }

AudioSource* BgSoundController::music() const { return getComponent<AudioSource>(); }

void BgSoundController::awake() {
  BgSoundController* current = instance().get();
  if (current && current != this) {
    removeDuplicate();
    return;
  }
  if (current == this) return;
  instance() = this;
  Engine& engine = engineOf(*this);
  engine.dontDestroyOnLoad(gameObject());
  if (AudioSource* source = music()) source->channel = AudioChannel::Music;
  else logWarning("BgSoundController on '" + gameObject().path() + "': no AudioSource on the object, no menu music");
  Ref<BgSoundController> self(this);
  switchListener_ = engine.scenes().addSwitchListener([self](const std::string&) {
    if (BgSoundController* c = self.get(); c && c->started_) c->followScene();
  });
}

// The copy in a later menu: its sources go off before they can play (a
// source listed before the controller may have started already: switching
// it off stops it), and the object goes at the end of the frame.
void BgSoundController::removeDuplicate() {
  for (AudioSource* source : gameObject().getComponents<AudioSource>()) {
    source->playOnAwake = false;
    source->setEnabled(false);
  }
  setEnabled(false);
  logDebug("BgSoundController on '" + gameObject().path() + "': the menu music is playing already; this copy goes");
  engineOf(*this).destroy(gameObject());
}

void BgSoundController::update() {
  if (started_) return;
  started_ = true;
  followScene();
}

void BgSoundController::followScene() {
  AudioSource* source = music();
  if (!source || !source->isActiveAndEnabled()) return;
  if (sceneHasOwnMusic(engineOf(*this))) {
    source->pause();
  } else if (!source->isPlaying()) {
    // Paused for a scene's own music: it goes on from there; never started
    // (or stopped): from the beginning.
    source->unPause();
    if (!source->isPlaying()) source->play();
  }
}

void BgSoundController::onDestroy() {
  if (switchListener_ != 0) {
    engineOf(*this).scenes().removeSwitchListener(switchListener_);
    switchListener_ = 0;
  }
  if (instance().get() == this) instance() = nullptr;
}
