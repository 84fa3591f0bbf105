#include "engine/gfx/sdl_draw_context.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/texture.h"

namespace engine {

namespace {
Uint8 toByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

SdlDrawContext::SdlDrawContext(SDL_Renderer* renderer, SdlTextureCache& textures, const Camera& camera)
    : renderer_(renderer), textures_(textures), camera_(camera) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlDrawContext::drawQuad(const Texture* texture, const Quad& quad, const QuadUv& uv, Color tint) {
  SDL_Texture* gpu = nullptr;
  if (texture) {
    gpu = textures_.get(*texture);
    if (!gpu) return;  // already logged by the cache
  }
  if (tint.a <= 0) return;
  if (gpu != batchTexture_) {
    flush();
    batchTexture_ = gpu;
  }
  const SDL_Color color{toByte(tint.r), toByte(tint.g), toByte(tint.b), toByte(tint.a)};
  const int first = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = camera_.worldToOutput(quad.corner[i]);
    vertices_.push_back({{p.x, p.y}, color, {uv.corner[i].x, uv.corner[i].y}});
  }
  const SDL_FPoint along = {vertices_[first + 1].position.x - vertices_[first].position.x,
                            vertices_[first + 1].position.y - vertices_[first].position.y};
  const SDL_FPoint texAlong = {uv.corner[1].x - uv.corner[0].x, uv.corner[1].y - uv.corner[0].y};
  // The picture's u runs down the screen: a quarter turn, wherever u points.
  const bool quarterTurned = std::abs(along.x) * std::abs(texAlong.x) + std::abs(along.y) * std::abs(texAlong.y) <
                             std::abs(along.y) * std::abs(texAlong.x) + std::abs(along.x) * std::abs(texAlong.y);
  if (software_ && quarterTurned) {
    vertices_.push_back(vertices_[first]);
    vertices_.push_back(vertices_[first + 2]);
    for (int i : {0, 1, 2, 4, 5, 3}) indices_.push_back(first + i);
    return;
  }
  // Split along the diagonal that runs top-left to bottom-right on screen:
  // the software renderer then blits upright quads as rectangles, which is
  // several times faster than filling triangles.
  const SDL_FPoint& p0 = vertices_[first].position;
  const SDL_FPoint& p2 = vertices_[first + 2].position;
  if ((p2.x - p0.x) * (p2.y - p0.y) > 0) {
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
  } else {
    for (int i : {0, 1, 3, 1, 2, 3}) indices_.push_back(first + i);
  }
}

void SdlDrawContext::flush() {
  if (!vertices_.empty()) {
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
  batchTexture_ = nullptr;
}

}  // namespace engine
