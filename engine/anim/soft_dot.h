// The picture particles use when they name none: a white disc whose edge
// fades out, made once in code and shared.
#pragma once

#include <memory>

namespace engine {

class Texture;

std::shared_ptr<Texture> softDotTexture();

}  // namespace engine
