#include "engine/gfx/sdl_draw_context.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/blend_fill.h"
#include "engine/gfx/texture.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

Uint8 toByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

bool same(float a, float b) { return std::abs(a - b) < 1e-3f; }

// Picture coordinates → output pixels of one quad, from three of its
// corners; false when the quad or its picture window is degenerate.
struct UvToOutput {
  SDL_FPoint origin{}, alongU{}, alongV{};  // output per unit of u and of v
  Vec2 uv0{};

  bool from(const SDL_FPoint at[4], const Vec2 uv[4]) {
    // Solve for the output change per unit u and v from edges 0→1 and 0→3.
    const float a = uv[1].x - uv[0].x, b = uv[3].x - uv[0].x;
    const float c = uv[1].y - uv[0].y, d = uv[3].y - uv[0].y;
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-9f) return false;
    const SDL_FPoint e1{at[1].x - at[0].x, at[1].y - at[0].y}, e3{at[3].x - at[0].x, at[3].y - at[0].y};
    alongU = {(e1.x * d - e3.x * c) / det, (e1.y * d - e3.y * c) / det};
    alongV = {(e3.x * a - e1.x * b) / det, (e3.y * a - e1.y * b) / det};
    origin = at[0];
    uv0 = uv[0];
    return true;
  }
  SDL_FPoint operator()(Vec2 uv) const {
    const float du = uv.x - uv0.x, dv = uv.y - uv0.y;
    return {origin.x + alongU.x * du + alongV.x * dv, origin.y + alongU.y * du + alongV.y * dv};
  }
};

// The picture window is the rectangle of its corners, edges along the quad's.
bool rectangularWindow(const Vec2 uv[4]) {
  const bool uAlong01 = same(uv[0].y, uv[1].y) && same(uv[1].x, uv[2].x) && same(uv[2].y, uv[3].y) && same(uv[3].x, uv[0].x);
  const bool uAlong03 = same(uv[0].x, uv[1].x) && same(uv[1].y, uv[2].y) && same(uv[2].x, uv[3].x) && same(uv[3].y, uv[0].y);
  return uAlong01 || uAlong03;
}

}  // namespace

SdlDrawContext::SdlDrawContext(SDL_Renderer* renderer, SdlTextureCache& textures, const Camera& camera,
                               bool preparing, SDL_Surface* pixels)
    : renderer_(renderer), textures_(textures), camera_(camera), preparing_(preparing) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  scales_ = textures_.scales();
  if (software_ && !textures_.plain()) {
    // A software renderer on a window draws into the window's surface.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    pixels_ = pixels ? pixels : window ? SDL_GetWindowSurface(window) : nullptr;
  }
}

void SdlDrawContext::drawQuad(const Texture* texture, const Quad& quad, const QuadUv& uv, Color tint) {
  const SdlTextureCache::Copy* copy = nullptr;
  if (texture) {
    if (preparing_) textures_.prepare(*texture);
    copy = textures_.get(*texture);
    if (!copy) return;  // already logged by the cache
  }
  if (tint.a <= 0) return;
  const SDL_Color color{toByte(tint.r), toByte(tint.g), toByte(tint.b), toByte(tint.a)};
  Corners c;
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = camera_.worldToOutput(quad.corner[i]);
    c.at[i] = {p.x, p.y};
    c.uv[i] = uv.corner[i];
  }
  if (!copy) {
    if (!preparing_ && !blendFilled(c, color)) addTriangles(nullptr, SDL_BLENDMODE_BLEND, c, color);
    return;
  }
  if (copy->content.empty()) return;  // a wholly transparent picture
  const SDL_BlendMode blend = copy->opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (scales_ && copyScaled(*texture, *copy, c, color)) return;

  const PixelRect& content = copy->content;
  const float w = static_cast<float>(copy->fullWidth), h = static_cast<float>(copy->fullHeight);
  const bool trimmed = content.x != 0 || content.y != 0 || content.w != copy->fullWidth || content.h != copy->fullHeight;
  UvToOutput toOutput;
  if (trimmed && rectangularWindow(c.uv) && toOutput.from(c.at, c.uv)) {
    // Shrink the quad to the part of the window the content covers.
    float u0 = c.uv[0].x, u1 = c.uv[0].x, v0 = c.uv[0].y, v1 = c.uv[0].y;
    for (const Vec2& p : c.uv) {
      u0 = std::min(u0, p.x), u1 = std::max(u1, p.x);
      v0 = std::min(v0, p.y), v1 = std::max(v1, p.y);
    }
    u0 = std::max(u0, content.x / w), u1 = std::min(u1, (content.x + content.w) / w);
    v0 = std::max(v0, content.y / h), v1 = std::min(v1, (content.y + content.h) / h);
    if (u0 >= u1 || v0 >= v1) return;  // the window shows only margin
    for (int i = 0; i < 4; ++i) {
      const Vec2 kept{std::clamp(c.uv[i].x, u0, u1), std::clamp(c.uv[i].y, v0, v1)};
      c.at[i] = toOutput(kept);
      c.uv[i] = kept;
    }
  }
  if (trimmed) {
    // SDL refuses a whole batch over a coordinate a rounding error outside 0..1.
    for (Vec2& p : c.uv)
      p = {std::clamp((p.x * w - content.x) / content.w, 0.0f, 1.0f),
           std::clamp((p.y * h - content.y) / content.h, 0.0f, 1.0f)};
  }
  SDL_Texture* source = textures_.source(*texture);
  if (!source || preparing_) return;  // already logged by the cache
  addTriangles(source, blend, c, color);
}

bool SdlDrawContext::copyScaled(const Texture& texture, const SdlTextureCache::Copy& copy, const Corners& c,
                                SDL_Color color) {
  // Upright on screen, the window's edges along the quad's.
  if (!same(c.at[0].y, c.at[1].y) || !same(c.at[1].x, c.at[2].x) || !same(c.at[2].y, c.at[3].y) ||
      !same(c.at[3].x, c.at[0].x))
    return false;
  if (!same(c.uv[0].y, c.uv[1].y) || !same(c.uv[1].x, c.uv[2].x) || !same(c.uv[2].y, c.uv[3].y) ||
      !same(c.uv[3].x, c.uv[0].x))
    return false;
  const float dx = c.at[1].x - c.at[0].x, dy = c.at[3].y - c.at[0].y;
  const float du = c.uv[1].x - c.uv[0].x, dv = c.uv[3].y - c.uv[0].y;
  if (std::abs(dx) < 0.5f || std::abs(dy) < 0.5f || std::abs(du) < 1e-6f || std::abs(dv) < 1e-6f) return false;
  const bool mirrorX = (dx > 0) != (du > 0);
  const bool mirrorY = (dy > 0) != (dv > 0);
  // Sizes and places are cut to whole pixels the way SDL cuts a stretched
  // copy's rectangle (towards zero, in floats), so the copy lands where the
  // stretched picture did, the same size.
  const float minX = std::min(c.at[0].x, c.at[1].x), maxX = std::max(c.at[0].x, c.at[1].x);
  const float minY = std::min(c.at[0].y, c.at[3].y), maxY = std::max(c.at[0].y, c.at[3].y);
  const float uMin = std::min(c.uv[0].x, c.uv[1].x), uMax = std::max(c.uv[0].x, c.uv[1].x);
  const float vMin = std::min(c.uv[0].y, c.uv[3].y), vMax = std::max(c.uv[0].y, c.uv[3].y);
  const float shownW = (maxX - minX) / std::abs(du), shownH = (maxY - minY) / std::abs(dv);
  const int width = static_cast<int>(shownW), height = static_cast<int>(shownH);
  if (width <= 0 || height <= 0) return false;
  SDL_Texture* source = nullptr;
  PixelRect bounds;
  if (preparing_) {
    if (width != copy.fullWidth || height != copy.fullHeight || mirrorX || mirrorY)
      textures_.prepareScaled(texture, width, height, mirrorX, mirrorY);
    return true;
  }
  if (width == copy.fullWidth && height == copy.fullHeight && !mirrorX && !mirrorY) {
    source = textures_.source(texture);  // shown at its own size: the copy as it is
    if (!source) return true;
    bounds = copy.content;
  } else {
    const SdlTextureCache::ScaledCopy* scaled = textures_.scaled(texture, width, height, mirrorX, mirrorY);
    if (!scaled) return false;
    source = scaled->texture;
    bounds = scaled->content;
  }
  // Where the whole picture's top-left corner lands, and the part of it the
  // quad's window shows, in the scaled picture's pixels.
  const int left = static_cast<int>(minX - (mirrorX ? 1 - uMax : uMin) * shownW);
  const int top = static_cast<int>(minY - (mirrorY ? 1 - vMax : vMin) * shownH);
  const int x0 = std::clamp(static_cast<int>(minX) - left, 0, width);
  const int x1 = std::clamp(static_cast<int>(minX) + static_cast<int>(maxX - minX) - left, 0, width);
  const int y0 = std::clamp(static_cast<int>(minY) - top, 0, height);
  const int y1 = std::clamp(static_cast<int>(minY) + static_cast<int>(maxY - minY) - top, 0, height);
  const int ix0 = std::max(x0, bounds.x), ix1 = std::min(x1, bounds.x + bounds.w);
  const int iy0 = std::max(y0, bounds.y), iy1 = std::min(y1, bounds.y + bounds.h);
  if (ix0 >= ix1 || iy0 >= iy1) return true;  // only margin shows

  flush();
  const SDL_Rect from{ix0 - bounds.x, iy0 - bounds.y, ix1 - ix0, iy1 - iy0};
  const SDL_Rect to{left + ix0, top + iy0, ix1 - ix0, iy1 - iy0};
  SDL_SetTextureColorMod(source, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(source, color.a);
  SDL_SetTextureBlendMode(source, copy.opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(renderer_, source, &from, &to);
  // The copy took its tint with it; triangles carry theirs in the vertices.
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  return true;
}

bool SdlDrawContext::blendFilled(const Corners& c, SDL_Color color) {
  if (!pixels_ || color.a == 255) return false;  // an opaque fill is SDL's fast one already
  if (!same(c.at[0].y, c.at[1].y) || !same(c.at[1].x, c.at[2].x) || !same(c.at[2].y, c.at[3].y) ||
      !same(c.at[3].x, c.at[0].x))
    return false;
  // The rectangle SDL makes of the two triangles: from the top-left corner,
  // its size cut to whole pixels, at least one.
  const float x0 = std::min(c.at[0].x, c.at[2].x), x1 = std::max(c.at[0].x, c.at[2].x);
  const float y0 = std::min(c.at[0].y, c.at[2].y), y1 = std::max(c.at[0].y, c.at[2].y);
  if (x1 - x0 == 0 || y1 - y0 == 0) return true;  // SDL draws nothing either
  SDL_Rect rect{static_cast<int>(x0), static_cast<int>(y0), std::max(static_cast<int>(x1 - x0), 1),
                std::max(static_cast<int>(y1 - y0), 1)};
  flush();
  SDL_RenderFlush(renderer_);  // what was asked for before lands first
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  const SDL_Rect saved = pixels_->clip_rect;
  if (SDL_RenderIsClipEnabled(renderer_)) SDL_SetClipRect(pixels_, &clip);
  else SDL_SetClipRect(pixels_, nullptr);
  const bool done = blendFill(pixels_, rect, color);
  SDL_SetClipRect(pixels_, &saved);
  return done;
}

void SdlDrawContext::addTriangles(SDL_Texture* texture, SDL_BlendMode blend, const Corners& c, SDL_Color color) {
  if (texture != batchTexture_ || blend != batchBlend_) {
    flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
  }
  const int first = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({c.at[i], color, {c.uv[i].x, c.uv[i].y}});
  const SDL_FPoint along = {c.at[1].x - c.at[0].x, c.at[1].y - c.at[0].y};
  const SDL_FPoint texAlong = {c.uv[1].x - c.uv[0].x, c.uv[1].y - c.uv[0].y};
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
    if (batchTexture_) SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    if (SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size())) != 0) {
      static bool told = false;  // once a run: it would repeat every frame
      if (!told) logError(std::string("drawing: SDL refused a batch of quads: ") + SDL_GetError());
      told = true;
    }
  }
  vertices_.clear();
  indices_.clear();
  batchTexture_ = nullptr;
}

}  // namespace engine
