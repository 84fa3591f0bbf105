// One photo of the whole screen as drawn this frame, at the output's size in
// pixels: read back, encoded as PNG and decoded back into the same texture,
// so the picture shown and the file kept hold the same pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/texture.h"

namespace engine {
class Renderer;
}

struct ScreenPhoto {
  std::shared_ptr<engine::Texture> texture;  // null when the screen could not be read
  std::vector<uint8_t> png;                  // empty when it could not be encoded
};

// Call from an end-of-frame routine (see Renderer::readScreen). Problems are
// logged under `who`.
ScreenPhoto captureScreenPhoto(engine::Renderer& renderer, const std::string& who);
