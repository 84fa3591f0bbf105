/*
 * Turns a component's play, pause and stop calls into voices held by the engine's Audio service.
 * The source keeps no playing state of its own: isPlaying asks the service, which finds this
 * source's voices by its address. Enabling may start the clip, and disabling stops everything the
 * source started, one-shots included.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"

namespace engine {

void AudioSource::fields(FieldVisitor& v) { ENGINE_FIELDS(v, clip, volume, loop, mute, playOnAwake, channel); }

void AudioSource::ops(OpTable<AudioSource>& op) {
  op("Play", &AudioSource::play);
  op("Stop", &AudioSource::stop);
  op("Pause", &AudioSource::pause);
  op("UnPause", &AudioSource::unPause);
}

void AudioSource::onEnable() {
  // The empty check keeps a source without a clip from logging mayPlay's warning each time it is
  // enabled.
  if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() { stop(); }

// Only the play calls pass true. The others look for an existing service, since without one there
// is no voice to stop, pause or report.
Audio* AudioSource::audio(bool create) const {
  Scene* scene = gameObject().scene();
  Engine* engine = scene && scene->engine() ? scene->engine() : Engine::currentOrNull();
  if (!engine) return nullptr;
  return create ? &engine->service<Audio>() : engine->findService<Audio>();
}

bool AudioSource::mayPlay(const char* what, const AssetBase& wanted) const {
  const std::string where = "audio: AudioSource on '" + gameObject().path() + "': ";
  if (!isActiveAndEnabled()) {
    logWarning(where + what + " on a disabled source plays nothing");
    return false;
  }
  if (wanted.empty()) {
    logWarning(where + what + " without a clip");
    return false;
  }
  return true;
}

void AudioSource::play() {
  if (!mayPlay("play()", clip)) return;
  Audio* a = audio(true);
  if (!a) return;
  // The old sound stops before the new clip is loaded, so a failed load leaves the source silent
  // apart from its one-shots.
  a->stopVoices(*this, false);
  // A clip that cannot be loaded has said why already.
  if (auto loaded = clip.get()) a->startVoice(*this, clip.path(), std::move(loaded), 1, loop, false);
}

void AudioSource::playOneShot(const Asset<AudioClip>& oneShot, float volumeScale) {
  if (!mayPlay("playOneShot()", oneShot)) return;
  Audio* a = audio(true);
  if (!a) return;
  if (auto loaded = oneShot.get()) a->startVoice(*this, oneShot.path(), std::move(loaded), volumeScale, false, true);
}

void AudioSource::stop() {
  if (Audio* a = audio(false)) a->stopVoices(*this, true);
}

void AudioSource::pause() {
  if (Audio* a = audio(false)) a->pauseVoices(*this, true);
}

void AudioSource::unPause() {
  if (Audio* a = audio(false)) a->pauseVoices(*this, false);
}

bool AudioSource::isPlaying() const {
  const Audio* a = audio(false);
  return a && a->anyPlaying(*this);
}

void AudioSource::setClip(Asset<AudioClip> newClip) {
  // Only the main sound ends; one-shots hold their own clips and play on. The new clip is not
  // started until play is called.
  if (Audio* a = audio(false)) a->stopVoices(*this, false);
  clip = std::move(newClip);
}

void registerAudioTypes() { registry().add<AudioSource>(); }

}  // namespace engine
