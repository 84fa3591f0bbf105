/*
 * Reads a sound file's length when it is loaded and leaves decoding to the first mixerChunk call.
 * The decoded chunk belongs to the clip and is kept for one device at a time.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/sound_length.h"
#include "engine/platform/log.h"

namespace engine {

AudioClip::AudioClip(std::filesystem::path file, double seconds) : file_(std::move(file)), seconds_(seconds) {}

AudioClip::~AudioClip() { freeChunk(); }

void AudioClip::freeChunk() {
  if (chunk_) Mix_FreeChunk(chunk_);
  // Nulled so that a later call, or the destructor, does not free the chunk twice.
  chunk_ = nullptr;
}

std::shared_ptr<AudioClip> AudioClip::loadAsset(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    logError("audio: cannot open sound '" + file.string() + "'");
    return nullptr;
  }
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string why;
  const std::optional<double> seconds = soundLengthSeconds(bytes, why);
  if (!seconds) {
    logError("audio: cannot read sound '" + file.string() + "': " + why);
    return nullptr;
  }
  return std::make_shared<AudioClip>(file, *seconds);
}

Mix_Chunk* AudioClip::mixerChunk(uint64_t device) {
  // A failed decode is remembered too: the same device gets null again without another read of the
  // file, and only a different device number causes a new try.
  if (chunkDevice_ == device) return chunk_;
  freeChunk();
  chunkDevice_ = device;
  chunk_ = Mix_LoadWAV(file_.string().c_str());
  if (!chunk_ && !decodeFailed_) {
    decodeFailed_ = true;
    logError("audio: cannot decode sound '" + file_.string() + "': " + Mix_GetError());
  }
  return chunk_;
}

}  // namespace engine
