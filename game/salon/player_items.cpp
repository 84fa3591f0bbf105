#include "game/salon/player_items.h"

#include "engine/core/process_context.h"

namespace {

constexpr const char* kSoundLatch = "Sound";

// Held in the process context, so a test's fresh process forgets it; a weak
// handle, so a scene that has ended leaves nothing dangling behind.
engine::Ref<PlayerItems>& current() { return engine::ProcessContext::current().single<engine::Ref<PlayerItems>>(); }

}  // namespace

PlayerItems* PlayerItems::Instance() { return current().get(); }

void PlayerItems::fields(engine::FieldVisitor& v) {
  ENGINE_FIELDS(v, HairParent, DryerHair, Soup, Shawer, Dryer, Towel, Scissor, comb, Sapry, TriggerSfx, ShawerParticle);
}

void PlayerItems::ops(engine::OpTable<PlayerItems>& op) { op("UpdatePlayerPref", &PlayerItems::UpdatePlayerPref); }

void PlayerItems::awake() { current() = this; }

void PlayerItems::EnableSound(const engine::Asset<engine::AudioClip>& SoundClip) {
  engine::SettingsStore& settings = engine::settings();
  if (settings.getInt(kSoundLatch, 1) == 1) {
    TriggerSfx->setClip(SoundClip);
    TriggerSfx->mute = false;
    TriggerSfx->play();
  }
  settings.setInt(kSoundLatch, 0);
}

void PlayerItems::UpdatePlayerPref() {
  engine::settings().setInt(kSoundLatch, 1);
  if (!TriggerSfx->clip.empty()) TriggerSfx->setClip({});
  ShawerParticle->stop();
}
