// AudioClip: a sound file under the content folder ("audio/tap.wav"), WAV or
// Ogg Vorbis. Scene files name clips as Asset<AudioClip>.
//
// Loading reads only the header, for the length: that is all the sound state
// needs, and it keeps silent runs (tests, headless, no sound card) exactly in
// step with a run that has a device. The samples are decoded for the mixer
// the first time the clip is heard.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace engine {

class AudioClip {
 public:
  static constexpr const char* kAssetKind = "audio";

  AudioClip(std::filesystem::path file, double seconds);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::filesystem::path& file() const { return file_; }
  double seconds() const { return seconds_; }

  // Null, with a logged error, when the file is missing or not a sound.
  static std::shared_ptr<AudioClip> loadAsset(const std::filesystem::path& file);

  // The samples decoded for the mixer device opened as `device` (a reopened
  // device may want another format). Null, logged once, if SDL_mixer cannot
  // decode the file.
  Mix_Chunk* mixerChunk(uint64_t device);

 private:
  void freeChunk();

  std::filesystem::path file_;
  double seconds_;
  Mix_Chunk* chunk_ = nullptr;
  uint64_t chunkDevice_ = 0;  // 0: nothing decoded yet
  bool decodeFailed_ = false;
};

}  // namespace engine
