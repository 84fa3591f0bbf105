// The first bytes of a PNG that declares a size, and nothing after its
// header: enough for a reader that must refuse a picture by its declared
// size before decoding any pixel.
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

inline std::string pngHeaderOnly(uint32_t width, uint32_t height) {
  std::string b("\x89PNG\r\n\x1a\n", 8);
  b += std::string("\0\0\0\x0dIHDR", 8);
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
  b += std::string("\x08\x06\0\0\0", 5);
  b += std::string("\0\0\0\0", 4);  // a CRC no one reaches
  return b;
}

}  // namespace testing_support
