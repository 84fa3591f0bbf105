// Sound settings: the player's music and sound-effect switches (SaveData's
// isMusic and isSound) and the two toggles of the main menu's settings panel.
//
// The switches act through the Audio service's channel volumes: music
// sources (AudioSource "channel": "Music") are silent while isMusic is off,
// every other source while isSound is off. Every screen applies them when it
// starts (startScreen), and a press applies them at once and saves.
//
//   { "type": "SoundSettings", "fields": {
//       "music": { "on": "Canvas/Settings/Music/On", "off": "Canvas/Settings/Music/Off" },
//       "sound": { "on": "Canvas/Settings/Sound/On", "off": "Canvas/Settings/Sound/Off" } } }
//
// The panel itself is shown and hidden by the scene (ObjectSwitch). The
// toggles follow the flags every frame, not only when the panel opens: on the
// menu that is a process's first screen, the progress (and its flags) is read
// after the panel's objects wake.
#pragma once

#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"

// One toggle's two looks: `on` shown while its flag is on, `off` while off.
struct SoundToggleLook {
  engine::Ref<engine::GameObject> on;
  engine::Ref<engine::GameObject> off;

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, on, off); }
};

// Sets the engine's music and effects volumes from SaveData's flags.
void applySoundFlags();

class SoundSettings : public engine::Component {
  ENGINE_COMPONENT(SoundSettings)

 public:
  SoundToggleLook music;
  SoundToggleLook sound;

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, music, sound); }
  static void ops(engine::OpTable<SoundSettings>& op);

  void onEnable() override { shown_ = kNothingShown; }
  void update() override;

  void ToggleMusic();
  void ToggleSound();

 private:
  static constexpr int kNothingShown = -1;

  void flip(bool& flag);

  int shown_ = kNothingShown;  // the flags the looks show: music bit 1, sound bit 2
};
