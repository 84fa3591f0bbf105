/*
 * Applies the saved music and sound switches to the Audio service and keeps the two toggles' looks
 * in step with them. A press runs flip, which turns the flag over, sets the volumes, redraws the
 * looks and saves last, after the flag has its new value. The per-frame update redraws only when
 * the flags differ from those last shown.
 */
#include "game/side/sound_settings.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"

using namespace engine;

namespace {

void show(const SoundToggleLook& look, bool on) {
  if (look.on) look.on->setActive(on);
  if (look.off) look.off->setActive(!on);
}

}  // namespace

void applySoundFlags() {
  Engine* engine = Engine::currentOrNull();
  // With no engine there is no Audio service to set, so the call does nothing.
  if (!engine) return;
  const SaveData& save = SaveData::Instance();
  Audio& audio = engine->service<Audio>();
  audio.setChannelVolume(AudioChannel::Music, save.isMusic ? 1.0f : 0.0f);
  audio.setChannelVolume(AudioChannel::Effects, save.isSound ? 1.0f : 0.0f);
}

void SoundSettings::ops(OpTable<SoundSettings>& op) {
  op("ToggleMusic", &SoundSettings::ToggleMusic);
  op("ToggleSound", &SoundSettings::ToggleSound);
}

void SoundSettings::ToggleMusic() { flip(SaveData::Instance().isMusic); }

void SoundSettings::ToggleSound() { flip(SaveData::Instance().isSound); }

void SoundSettings::flip(bool& flag) {
  flag = !flag;
  applySoundFlags();
  update();
  const SaveData& save = SaveData::Instance();
  logInfo(std::string("sound settings: music ") + (save.isMusic ? "on" : "off") + ", sound effects " +
          (save.isSound ? "on" : "off"));
  VELMORA_SaveLoad::SaveProgress();
}

void SoundSettings::update() {
  const SaveData& save = SaveData::Instance();
  // Music on with effects off gives 1, both on 3. The -1 set by onEnable equals none of the four
  // values, so the next update draws.
  const int flags = (save.isMusic ? 1 : 0) | (save.isSound ? 2 : 0);
  if (flags == shown_) return;
  shown_ = flags;
  show(music, save.isMusic);
  show(sound, save.isSound);
}
