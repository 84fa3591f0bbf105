// The size a PNG declares in its header, read before anything is decoded,
// so a small file declaring a huge picture is refused cheaply.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine::net {

struct PngSize {
  uint32_t width = 0;
  uint32_t height = 0;
};

// The IHDR width and height; nullopt, with `error` set, when the bytes do not
// start with the PNG signature and a well-formed IHDR chunk.
std::optional<PngSize> readPngSize(std::span<const uint8_t> bytes, std::string& error);

}  // namespace engine::net
