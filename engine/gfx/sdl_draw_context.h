// DrawContext over an SDL_Renderer: every quad becomes two triangles of
// SDL_RenderGeometry, mapped through the camera. Consecutive quads of the
// same picture go out as one call.
//
// Pictures are drawn from the cache's trimmed copies: the quad shrinks to
// the part of the picture that holds anything. Opaque pictures drawn
// without transparency are copied without blending, and so is the opaque
// middle of one that is not, when it is copied pixel for pixel (below).
// On a software renderer an upright filled quad is one filled rectangle,
// not two filled triangles.
//
// On a software renderer an upright quad (a rectangle on screen, the
// picture neither turned nor sheared) is copied from the picture scaled to
// that very size, pixel for pixel, once the cache has that copy; until then,
// and for every other quad, the picture is stretched as it is drawn. A
// tinted picture copied so is copied from a copy with its tint worked in,
// once the tint has held for a frame.
//
// SDL's software renderer copies two triangles that share the top-left to
// bottom-right diagonal of an upright rectangle as a rectangle blit, which
// is fast but cannot turn the picture by a quarter; quads turned that way get
// triangles of their own.
//
// With the cache's plain copies every picture is stretched whole and blended.
//
// A translucent upright fill (a panel's veil) on a software renderer whose
// pixels are at hand is blended there directly, as SDL would blend it.
#pragma once

#include <vector>

#include <SDL.h>

#include "engine/gfx/camera.h"
#include "engine/gfx/draw_context.h"
#include "engine/gfx/sdl_texture_cache.h"

namespace engine {

class SdlDrawContext final : public DrawContext {
 public:
  // `pixels`: the surface a software renderer draws into, when known; some
  // drawing then writes straight into it (blend_fill.h, direct_pixels.h), the
  // same pixels SDL would give, faster.
  SdlDrawContext(SDL_Renderer* renderer, SdlTextureCache& textures, const Camera& camera,
                 SDL_Surface* pixels = nullptr);

  void drawQuad(const Texture* texture, const Quad& quad, const QuadUv& uv, Color tint) override;
  // Sends what is batched; call before anything else draws or reads back.
  void flush();
  // A rehearsal makes the copies each quad's picture needs (uploaded, scaled
  // to its shown size) and draws nothing: pictures a screen shows later
  // are ready before it shows them.
  void setRehearsal(bool on) { rehearsal_ = on; }
  // A rehearsal that only uploads (the scaled copies left for the next).
  void setUploadOnly(bool on) { uploadOnly_ = on; }

 private:
  // Output pixels and picture coordinates of the quad's corners.
  struct Corners {
    SDL_FPoint at[4];
    Vec2 uv[4];
  };
  bool copyScaled(const Texture& texture, const SdlTextureCache::Copy& copy, const Corners& c, SDL_Color color);
  // An upright filled quad as one filled rectangle (a veil over the screen);
  // false for any other.
  bool fillRectangle(const Corners& c, SDL_Color color);
  void addTriangles(SDL_Texture* texture, SDL_BlendMode blend, const Corners& c, SDL_Color color);

  SDL_Renderer* renderer_;
  SdlTextureCache& textures_;
  const Camera& camera_;
  SDL_Surface* pixels_;
  bool software_ = false;
  bool scales_ = false;
  bool rehearsal_ = false;
  bool uploadOnly_ = false;
  SDL_Texture* batchTexture_ = nullptr;
  SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
