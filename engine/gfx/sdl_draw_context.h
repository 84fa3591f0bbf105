// DrawContext over an SDL_Renderer: every quad becomes two triangles of
// SDL_RenderGeometry, mapped through the camera. Consecutive quads of the
// same picture go out as one call.
//
// SDL's software renderer copies two triangles that share the top-left to
// bottom-right diagonal of an upright rectangle as a rectangle blit, which
// is fast but cannot turn the picture by a quarter; quads turned that way get
// triangles of their own.
#pragma once

#include <vector>

#include <SDL.h>

#include "engine/gfx/camera.h"
#include "engine/gfx/draw_context.h"
#include "engine/gfx/sdl_texture_cache.h"

namespace engine {

class SdlDrawContext final : public DrawContext {
 public:
  SdlDrawContext(SDL_Renderer* renderer, SdlTextureCache& textures, const Camera& camera);

  void drawQuad(const Texture* texture, const Quad& quad, const QuadUv& uv, Color tint) override;
  // Sends what is batched; call before anything else draws or reads back.
  void flush();

 private:
  SDL_Renderer* renderer_;
  SdlTextureCache& textures_;
  const Camera& camera_;
  bool software_ = false;
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
