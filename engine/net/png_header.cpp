/*
 * Reads a PNG's declared size from its first 24 bytes: the signature is checked first, then that
 * enough bytes are there, then the IHDR chunk's length and type, and last the two dimensions.
 * Nothing after the height is looked at, so a size returned here does not mean the picture will
 * decode.
 */
#include "engine/net/png_header.h"

#include <algorithm>
#include <array>

namespace engine::net {

namespace {
constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, IHDR length and type, width, height.
constexpr size_t kHeaderBytes = 8 + 4 + 4 + 4 + 4;

// Widened to uint32_t before shifting, as a byte of 0x80 or more shifted by 24 would overflow int.
// Bytes 00 00 01 00 give 256.
uint32_t bigEndian(std::span<const uint8_t> b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | uint32_t{b[at + 3]};
}
}  // namespace

std::optional<PngSize> readPngSize(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
    error = "not a PNG (no PNG signature)";
    return std::nullopt;
  }
  if (bytes.size() < kHeaderBytes) {
    error = "PNG cut short before its header";
    return std::nullopt;
  }
  const bool ihdr = bytes[12] == 'I' && bytes[13] == 'H' && bytes[14] == 'D' && bytes[15] == 'R';
  // The chunk's length field at byte 8 counts its data only, which for IHDR is 13 bytes.
  if (bigEndian(bytes, 8) != 13 || !ihdr) {
    error = "PNG does not start with its IHDR header";
    return std::nullopt;
  }
  PngSize size{bigEndian(bytes, 16), bigEndian(bytes, 20)};
  if (size.width == 0 || size.height == 0) {
    error = "PNG declares an empty picture";
    return std::nullopt;
  }
  return size;
}

}  // namespace engine::net
