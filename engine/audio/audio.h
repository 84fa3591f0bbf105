// Audio: the engine's sounds, one service per engine (engine.service<Audio>()).
// AudioSource components start sounds through it; it also holds the
// listener's controls that act on every sound at once.
//
// What plays, and for how long, is decided here, the same way with or without
// a sound device: a sound that does not loop stops counting as playing once
// it has been heard for its clip's length. That time is real (unscaled) frame
// time, because the mixer plays in real time whatever the game's time scale;
// it stands still while the sound is paused. Like tweens, a sound first
// advances in the frame after the one that started it, so n frames later it
// has been heard for exactly n frames.
//
// Each source is on a channel (Effects or Music) with a volume of its own,
// so the player's music and sound switches act on what is playing at once.
//
// The global pause holds every sound where it is; sources that were playing
// still report isPlaying(), since their sound carries on when the pause ends.
// Sounds started during the pause begin when it ends.
//
// Real sound comes only from an engine on the wall clock that opens a device;
// an engine on a manual clock (tests, --headless) is always silent, as its
// frames do not follow real time. The device is looked for on a worker
// thread, started at the end of the first frame (so the window's video
// subsystem is up: SDL counts its subsystems without a lock), since on a
// machine with no sound card the probe can take a tenth of a second (sound
// servers asked for that are not there) that the first picture should not
// wait for. Until the device is there, sounds
// play silently by the same decisions; when it comes, see setOutput.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_channel.h"
#include "engine/core/anchor.h"
#include "engine/core/engine.h"

namespace engine {

class AudioClip;
class AudioOutput;
class AudioSource;

struct PlayingSound {
  std::string clip;               // content path, "audio/tap.wav"
  const AudioSource* source = nullptr;
  float volume = 0;               // as heard, 0..1: master, channel, source, one-shot scale and mute applied
  AudioChannel channel = AudioChannel::Effects;
  bool loop = false;
  bool oneShot = false;
  bool paused = false;            // by its source (the global pause is Audio::paused())
  double heardSeconds = 0;
};

class Audio : public Service {
 public:
  explicit Audio(Engine& engine);
  ~Audio() override;

  bool paused() const { return paused_; }
  void setPaused(bool paused);
  float masterVolume() const { return masterVolume_; }
  void setMasterVolume(float volume);  // clamped to 0..1
  float channelVolume(AudioChannel channel) const;
  void setChannelVolume(AudioChannel channel, float volume);  // clamped to 0..1; 1 at first

  // True when sounds reach a device; false when they run silently.
  bool audible() const { return output_ != nullptr; }
  // Sends sounds to `output` (null: silent). What plays carries on there as
  // a player expects of a device that came late or changed: loops (music)
  // start on it from their beginning, and so do sounds not heard yet (started
  // this frame, or held by a pause since they started); a sound partly heard
  // is not restarted halfway and ends silently. Tests use it to see what a
  // device would be told.
  void setOutput(std::unique_ptr<AudioOutput> output);

  // Opens an output with `open` on a worker thread; it is taken up
  // (setOutput) at the end of the first frame after it is ready, or its
  // absence logged. `open` returns null with the reason in `error` when there
  // is no device. An engine on the wall clock does this with the SDL mixer.
  using OutputOpener = std::function<std::unique_ptr<AudioOutput>(std::string& error)>;
  void openInBackground(OutputOpener open);
  // True from openInBackground until its output is taken up or found missing.
  bool opening() const { return opening_.valid(); }
  // Blocks until a probe still running ends (bounded by the probe itself);
  // what it opened is taken up at the end of the next frame.
  void waitForOpening();

  // Clip paths of the sounds started, oldest first, at most kPlayLogKept.
  const std::vector<std::string>& playLog() const { return playLog_; }
  void clearPlayLog() { playLog_.clear(); }
  static constexpr size_t kPlayLogKept = 256;

  // Every sound playing now, in the order started.
  std::vector<PlayingSound> playing() const;

 private:
  friend class AudioSource;

  struct Voice {
    AnchorPtr owner;  // the source's anchor
    std::string path;
    std::shared_ptr<AudioClip> clip;
    float scale = 1;
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    double heardSeconds = 0;
    int64_t startFrame = 0;
    // What the output was last told.
    bool outputStarted = false;
    int channel = -1;
    bool outputPaused = false;
    float outputVolume = 0;
  };

  // For AudioSource.
  void startVoice(AudioSource& source, const std::string& path, std::shared_ptr<AudioClip> clip,
                  float scale, bool loop, bool oneShot);
  void stopVoices(const AudioSource& source, bool oneShotsToo);
  void pauseVoices(const AudioSource& source, bool paused);
  bool anyPlaying(const AudioSource& source) const;

  static const AudioSource* sourceOf(const Voice& voice);
  float volumeOf(const Voice& voice) const;
  void step();
  void takeOpenedOutput();
  void mirror(Voice& voice);
  void mirrorAll();
  void end(Voice& voice);

  Engine& engine_;
  int stageHandler_ = 0;
  std::unique_ptr<AudioOutput> output_;
  struct Opened {
    std::unique_ptr<AudioOutput> output;
    std::string error;
  };
  std::future<Opened> opening_;
  bool openMixerAtFrameEnd_ = false;
  std::vector<Voice> voices_;
  std::vector<std::string> playLog_;
  bool paused_ = false;
  float masterVolume_ = 1;
  float channelVolumes_[kAudioChannelCount] = {1, 1};
};

}  // namespace engine
