// The SDL_mixer output: one mixer channel per playing sound, grown as needed.
// It is opened on the Audio service's worker thread and used on the main
// thread after that.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/audio/alsa_messages.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_volume.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

static_assert(kMixerMaxVolume == MIX_MAX_VOLUME);

constexpr int kFirstChannelCount = 32;

// SDL keeps its subsystem counts and the mixer its device without a lock:
// two engines' probes, or one's probe and another's close, take turns.
std::mutex& deviceMutex() {
  static std::mutex mutex;
  return mutex;
}

class MixerOutput final : public AudioOutput {
 public:
  explicit MixerOutput(uint64_t device) : device_(device), busy_(kFirstChannelCount, false) {
    Mix_AllocateChannels(kFirstChannelCount);
  }

  ~MixerOutput() override {
    const std::lock_guard lock(deviceMutex());
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int start(AudioClip& clip, bool loop, float volume) override {
    Mix_Chunk* chunk = clip.mixerChunk(device_);
    if (!chunk) return -1;
    const int channel = freeChannel();
    Mix_Volume(channel, mixerVolume(volume));  // before it starts, so no loud first burst
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
      logWarning("audio: cannot play '" + clip.file().string() + "': " + Mix_GetError());
      return -1;
    }
    busy_[channel] = true;
    return channel;
  }

  void stop(int channel) override {
    Mix_HaltChannel(channel);
    busy_[channel] = false;
  }

  void setPaused(int channel, bool paused) override {
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
  }

  void setVolume(int channel, float volume) override { Mix_Volume(channel, mixerVolume(volume)); }

 private:
  // Channels are handed out here, never by the mixer's own choice, so a
  // channel whose sound ran out a little early is not reused while the
  // service still counts it as playing.
  int freeChannel() {
    for (size_t i = 0; i < busy_.size(); ++i)
      if (!busy_[i]) return static_cast<int>(i);
    const int first = static_cast<int>(busy_.size());
    busy_.resize(busy_.size() * 2, false);
    Mix_AllocateChannels(static_cast<int>(busy_.size()));
    return first;
  }

  uint64_t device_;
  std::vector<bool> busy_;
};

}  // namespace

std::unique_ptr<AudioOutput> openMixerOutput(std::string& error) {
  static std::atomic<uint64_t> openings = 0;
  const std::lock_guard lock(deviceMutex());
  routeAlsaMessagesToLog();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && std::strcmp(driver, "dummy") == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    error = "only the dummy audio driver is available";
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The run header's sound half (the video driver is told when the window opens).
  logInfo(std::string("sound: the ") + (driver ? driver : "unknown") + " driver");
  return std::make_unique<MixerOutput>(++openings);
}

}  // namespace engine
