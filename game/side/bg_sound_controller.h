// BgSoundController: the menus' background music, one for the whole process.
// Every menu scene holds the same music object; the first one to wake is
// registered and kept across scene loads, and the copy of each later menu
// removes itself before it makes a sound, so the music playing goes on
// without a restart.
//
//   { "name": "MenuMusic", "components": [
//       { "type": "BgSoundController" },
//       { "type": "AudioSource", "fields": { "clip": "audio/music-menu.wav", "loop": true,
//                                            "volume": 0.6, "playOnAwake": false, "channel": "Music" } } ] }
//
// The music is the AudioSource on the controller's own object; it is always
// on the music channel, so the player's music switch silences it. It starts
// in the controller's first frame, after the screen has read the progress
// and applied the switches (hence playOnAwake off).
//
// A scene with music of its own (the salon levels, the studios, the contest)
// says so by holding an active, enabled AudioSource on the music channel
// when it opens. While such a scene is open the menus' music is paused; it
// goes on from where it stopped when a scene without music of its own opens.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"

class BgSoundController : public engine::Component {
  ENGINE_COMPONENT(BgSoundController)

 public:
  // The registered controller of this process, or null.
  static BgSoundController* Instance();

  static void ops(engine::OpTable<BgSoundController>&) {}

  void awake() override;
  void update() override;
  void onDestroy() override;

  // The menus' music, or null when the object has no AudioSource.
  engine::AudioSource* music() const;

 private:
  // The process's registration. It lives in the process context, not in a
  // plain static, so each test starts as a fresh process would.
  static engine::Ref<BgSoundController>& instance();

  // Plays, pauses or resumes the music for the scene that is open.
  void followScene();
  void removeDuplicate();

  bool started_ = false;  // the first frame has decided
  int switchListener_ = 0;
};
