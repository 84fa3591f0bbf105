// One photo of the whole screen as drawn this frame, at the output's size in
// pixels, read back. Encoding and keeping it happen off the main thread
// (photo_keeper.h), from these very pixels, so the picture shown and the file
// kept hold the same ones.
#pragma once

#include <memory>
#include <string>

#include "engine/gfx/texture.h"

namespace engine {
class Renderer;
}

struct ScreenPhoto {
  std::shared_ptr<engine::Texture> texture;  // null when the screen could not be read
};

// Call from an end-of-frame routine (see Renderer::readScreen). Problems are
// logged under `who`.
ScreenPhoto captureScreenPhoto(engine::Renderer& renderer, const std::string& who);
