/*
 * Keeps a list of voices, one per started sound, and copies their state to an output when there is
 * one. Sources add voices through startVoice(); step(), run at the end of each frame, ages them
 * and drops those that are finished or have lost their source. mirror() compares each voice with
 * what the output was last told and sends only the differences. A device opened on the worker
 * comes back through a future that step() polls, so the worker never touches the voices.
 */
#include "engine/audio/audio.h"
#include "engine/core/background.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <system_error>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_volume.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
// Frame times are floats; twelve frames of 1/60 s must count as 0.2 s.
constexpr double kEndSlack = 1e-6;
}  // namespace

Audio::Audio(Engine& engine) : engine_(engine) {
  if (dynamic_cast<ManualClock*>(&engine.clock())) logDebug("audio: manual clock, sounds play silently");
  else openMixerAtFrameEnd_ = true;
  stageHandler_ = engine_.addStageHandler(Stage::EndOfFrame, [this] { step(); });
}

Audio::~Audio() {
  // Goes first so that step() cannot run on a service being torn down; the voices then end while
  // output_ still exists.
  engine_.removeStageHandler(stageHandler_);
  for (Voice& v : voices_) end(v);
  // The worker must not outlive the service; an output it opened and nobody
  // took up closes with the future, here on this thread.
  waitForOpening();
}

void Audio::setOutput(std::unique_ptr<AudioOutput> output) {
  for (Voice& v : voices_) {
    // Must run before output_ is replaced, since channel numbers belong to the old output.
    end(v);
    // Marking a voice started while its channel is -1 makes mirror() leave it alone. A one-shot
    // heard for 0.3 s thus stays silent, while a loop heard as long is started anew.
    v.outputStarted = !v.loop && v.heardSeconds > 0;
    v.outputPaused = false;
  }
  output_ = std::move(output);
  mirrorAll();
}

void Audio::openInBackground(OutputOpener open) {
  // An earlier probe has to finish before its future is replaced; a result not yet taken up is
  // then dropped.
  waitForOpening();
  try {
    opening_ = startInBackground([open = std::move(open)] {
      Opened opened;
      try {
        opened.output = open(opened.error);
      } catch (const std::exception& e) {
        opened.output.reset();
        opened.error = e.what();
      } catch (...) {
        opened.output.reset();
        opened.error = "the probe failed";
      }
      if (!opened.output && opened.error.empty()) opened.error = "no reason given";
      // SDL keeps its error text per thread; a thread it did not start must
      // hand that back itself.
      SDL_TLSCleanup();
      return opened;
    });
  } catch (const std::system_error& e) {
    logInfo(std::string("audio: no sound device (no thread to look for one: ") + e.what() +
            "), sounds play silently");
  }
}

void Audio::waitForOpening() {
  if (opening_.valid()) opening_.wait();
}

void Audio::takeOpenedOutput() {
  // The zero wait only polls, so a slow probe never holds up a frame.
  if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // get() leaves the future invalid, which turns opening() false and keeps the result from being
  // taken twice.
  Opened opened = opening_.get();  // the worker caught what it threw
  if (!opened.output) {
    logInfo("audio: no sound device (" + opened.error + "), sounds play silently");
    return;
  }
  logDebug("audio: sound device open");
  setOutput(std::move(opened.output));
}

void Audio::setPaused(bool paused) {
  paused_ = paused;
  mirrorAll();
}

void Audio::setMasterVolume(float volume) {
  // With both other factors at 1 this is just the clamp: 1.5 becomes 1, and NaN becomes 0.
  masterVolume_ = heardVolume(volume, 1, 1, false);
  mirrorAll();
}

namespace {
int slotOf(AudioChannel channel) {
  const int slot = static_cast<int>(channel);
  return slot >= 0 && slot < kAudioChannelCount ? slot : 0;  // a stray value counts as effects
}
}  // namespace

float Audio::channelVolume(AudioChannel channel) const { return channelVolumes_[slotOf(channel)]; }

void Audio::setChannelVolume(AudioChannel channel, float volume) {
  channelVolumes_[slotOf(channel)] = heardVolume(volume, 1, 1, false);
  mirrorAll();
}

std::vector<PlayingSound> Audio::playing() const {
  std::vector<PlayingSound> out;
  for (const Voice& v : voices_) {
    if (!sourceOf(v)) continue;
    const AudioSource* s = sourceOf(v);
    out.push_back({v.path, s, volumeOf(v), s->channel, v.loop, v.oneShot, v.paused, v.heardSeconds});
  }
  return out;
}

const AudioSource* Audio::sourceOf(const Voice& voice) {
  if (!voice.owner->alive()) return nullptr;
  // The cast holds because startVoice() takes every owner from an AudioSource's anchor.
  return static_cast<const AudioSource*>(voice.owner->component);
}

float Audio::volumeOf(const Voice& voice) const {
  const AudioSource* s = sourceOf(voice);
  // Master 0.5, channel 0.5, source 0.8 and scale 1 give 0.25 * 0.8 * 1 = 0.2.
  return s ? heardVolume(masterVolume_ * channelVolume(s->channel), s->volume, voice.scale, s->mute) : 0;
}

void Audio::startVoice(AudioSource& source, const std::string& path, std::shared_ptr<AudioClip> clip,
                       float scale, bool loop, bool oneShot) {
  Voice v;
  v.owner = source.anchor();
  v.path = path;
  v.clip = std::move(clip);
  v.scale = scale;
  v.loop = loop;
  v.oneShot = oneShot;
  // Lets step() skip this frame's time, part of which passed before the sound began.
  v.startFrame = engine_.frame();
  voices_.push_back(std::move(v));
  mirror(voices_.back());  // heard at once, not at the end of the frame
  if (playLog_.size() == kPlayLogKept) playLog_.erase(playLog_.begin());
  playLog_.push_back(path);
}

void Audio::stopVoices(const AudioSource& source, bool oneShotsToo) {
  std::erase_if(voices_, [&](Voice& v) {
    if (sourceOf(v) != &source || (v.oneShot && !oneShotsToo)) return false;
    end(v);
    return true;
  });
}

void Audio::pauseVoices(const AudioSource& source, bool paused) {
  for (Voice& v : voices_) {
    if (sourceOf(v) != &source) continue;
    v.paused = paused;
    mirror(v);
  }
}

bool Audio::anyPlaying(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return sourceOf(v) == &source && !v.paused; });
}

void Audio::step() {
  // Comes before the voices are aged, so a sound heard for less than its length is judged by its
  // time before this frame.
  takeOpenedOutput();
  if (openMixerAtFrameEnd_) {
    openMixerAtFrameEnd_ = false;
    openInBackground(openMixerOutput);
  }
  const int64_t frame = engine_.frame();
  const double dt = engine_.time().unscaledDeltaTime;
  std::erase_if(voices_, [&](Voice& v) {
    if (!sourceOf(v)) {
      end(v);
      return true;
    }
    if (!paused_ && !v.paused && v.startFrame != frame) v.heardSeconds += dt;
    // At 0.02 s a frame, a 0.05 s clip ends on the third frame after its start, at 0.06 s. A clip
    // of zero length ends in the frame that started it.
    if (!v.loop && v.heardSeconds + kEndSlack >= v.clip->seconds()) {
      end(v);
      return true;
    }
    // Picks up volume, mute and channel changes made directly on the source's fields.
    mirror(v);
    return false;
  });
}

void Audio::mirror(Voice& v) {
  if (!output_) return;
  const float volume = volumeOf(v);
  const bool held = paused_ || v.paused;
  if (!v.outputStarted) {
    // A sound started while held begins from its start when let go.
    if (held) return;
    // Set even if start() returns -1, so a clip that cannot be heard is not tried again every
    // frame.
    v.outputStarted = true;
    v.channel = output_->start(*v.clip, v.loop, volume);
    v.outputVolume = volume;
    return;
  }
  if (v.channel < 0) return;
  if (held != v.outputPaused) {
    output_->setPaused(v.channel, held);
    v.outputPaused = held;
  }
  if (volume != v.outputVolume) {
    output_->setVolume(v.channel, volume);
    v.outputVolume = volume;
  }
}

void Audio::mirrorAll() {
  for (Voice& v : voices_) mirror(v);
}

void Audio::end(Voice& v) {
  if (output_ && v.channel >= 0) output_->stop(v.channel);
  // Makes a second end() harmless and stops mirror() from steering a channel that may since have
  // gone to another sound.
  v.channel = -1;
}

}  // namespace engine
