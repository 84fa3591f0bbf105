#include "engine/audio/sound_length.h"

#include <cstring>

namespace engine {

namespace {

uint32_t readU32(std::span<const uint8_t> b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t readU16(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
uint64_t readU64(std::span<const uint8_t> b, size_t at) {
  return uint64_t(readU32(b, at)) | uint64_t(readU32(b, at + 4)) << 32;
}
bool tagAt(std::span<const uint8_t> b, size_t at, const char* tag) {
  const size_t n = std::strlen(tag);
  return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

std::optional<double> wavLength(std::span<const uint8_t> b, std::string& error) {
  uint32_t rate = 0;
  uint32_t blockAlign = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const uint32_t size = readU32(b, at + 4);
    const size_t body = at + 8;
    if (tagAt(b, at, "fmt ")) {
      if (size < 16 || body + 16 > b.size()) break;
      rate = readU32(b, body + 4);
      blockAlign = readU16(b, body + 12);
    } else if (tagAt(b, at, "data")) {
      if (rate == 0 || blockAlign == 0) {
        error = "WAV file without a usable format before its samples";
        return std::nullopt;
      }
      // A cut-off file (or a streamed one whose size field was never filled
      // in) plays what is actually there.
      const size_t available = b.size() - body;
      const size_t bytes = size < available ? size : available;
      return double(bytes / blockAlign) / rate;
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  error = "WAV file without format or sample data";
  return std::nullopt;
}

// Ogg pages: "OggS", version, flags, granule position (8 bytes), serial,
// sequence, checksum, segment count, segment table, then the data. The first
// page carries the Vorbis identification header with the sample rate; the
// last page's granule position is the stream's length in samples.
std::optional<double> oggLength(std::span<const uint8_t> b, std::string& error) {
  if (b.size() < 28) {
    error = "Ogg file too short";
    return std::nullopt;
  }
  const size_t packet = 27 + b[26];
  if (!tagAt(b, packet, "\x01vorbis") || packet + 16 > b.size()) {
    error = "Ogg file that is not Vorbis";
    return std::nullopt;
  }
  const uint32_t rate = readU32(b, packet + 12);
  if (rate == 0) {
    error = "Ogg Vorbis file with a zero sample rate";
    return std::nullopt;
  }
  for (size_t at = b.size() - 27; at > 0; --at) {
    if (b[at] == 'O' && tagAt(b, at, "OggS") && b[at + 4] == 0) {
      const uint64_t samples = readU64(b, at + 6);
      if (samples == ~uint64_t{0}) continue;  // a page where no packet ends
      return double(samples) / rate;
    }
  }
  error = "Ogg Vorbis file without a final page";
  return std::nullopt;
}

}  // namespace

std::optional<double> soundLengthSeconds(std::span<const uint8_t> bytes, std::string& error) {
  if (tagAt(bytes, 0, "RIFF") && tagAt(bytes, 8, "WAVE")) return wavLength(bytes, error);
  if (tagAt(bytes, 0, "OggS")) return oggLength(bytes, error);
  error = "neither a WAV nor an Ogg Vorbis file";
  return std::nullopt;
}

}  // namespace engine
