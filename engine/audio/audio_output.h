// Where sounds are heard. The Audio service decides what plays, for how long
// and how loud; an output only mirrors those decisions on a device. Without
// one (tests, headless runs, no sound card) the same decisions run silently.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts the clip from its beginning on a channel of its own, at `volume`
  // (0..1). The channel, or -1 when the clip cannot be heard.
  virtual int start(AudioClip& clip, bool loop, float volume) = 0;
  virtual void stop(int channel) = 0;
  virtual void setPaused(int channel, bool paused) = 0;
  virtual void setVolume(int channel, float volume) = 0;
};

// SDL_mixer on the default device; null, with `error` set, when no device
// opens (or only SDL's dummy driver is there, which nobody hears). Safe on a
// worker thread while the main thread neither starts nor quits SDL
// subsystems; the output it returns is then used from the main thread.
std::unique_ptr<AudioOutput> openMixerOutput(std::string& error);

}  // namespace engine
