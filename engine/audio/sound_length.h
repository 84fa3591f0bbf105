// The playing length of a sound file, read from its header without decoding
// it, so the silent backend and the mixer agree on when a sound ends.
// Understands RIFF WAV (any sample format SDL_mixer plays) and Ogg Vorbis.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// Seconds of sound in the file's bytes; nothing, with `error` set, when the
// bytes are neither a readable WAV nor an Ogg Vorbis stream.
std::optional<double> soundLengthSeconds(std::span<const uint8_t> bytes, std::string& error);

}  // namespace engine
