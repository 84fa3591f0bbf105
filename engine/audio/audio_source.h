// AudioSource: plays clips from its object.
//
//   { "type": "AudioSource", "fields": { "clip": "audio/hum.wav", "volume": 0.6,
//     "loop": true, "playOnAwake": false } }
//
// - channel: Effects (the default) or Music; the Audio service's volume for
//   that channel applies to every sound of the source, one-shots too.
// - playOnAwake: the clip starts each time the source becomes enabled on an
//   active object (not when it has no clip: such sources only fire one-shots).
// - A disabled source, or one on an inactive object, plays nothing: play()
//   and playOneShot() log a warning and return. Disabling it stops its sounds.
// - volume and mute act at once on what is playing; loop and the clip are
//   taken when play() starts.
// - play() restarts the clip from its beginning; playOneShot() plays another
//   clip over it, fire and forget, and leaves `clip` alone.
// - isPlaying() is true while the clip or any one-shot of this source plays
//   and is not paused by pause(); the global pause (Audio) does not change it.
//   stop() ends them all.
#pragma once

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

class Audio;

class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)
 public:
  Asset<AudioClip> clip;
  float volume = 1;  // 0..1
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  AudioChannel channel = AudioChannel::Effects;

  void fields(FieldVisitor& v) override;
  static void ops(OpTable<AudioSource>& op);
  void onEnable() override;
  void onDisable() override;

  void play();
  void stop();
  void pause();
  void unPause();
  bool isPlaying() const;
  // Stops the clip playing now (not the one-shots) and takes the new one.
  void setClip(Asset<AudioClip> newClip);
  void playOneShot(const Asset<AudioClip>& oneShot, float volumeScale = 1);

 private:
  // The engine's Audio; created on demand only when `create`.
  Audio* audio(bool create) const;
  // False, with a warning, when this source may not start sounds.
  bool mayPlay(const char* what, const AssetBase& wanted) const;
};

void registerAudioTypes();

}  // namespace engine
