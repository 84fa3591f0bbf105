#include "engine/gfx/sdl_draw_context.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/gfx/blend_fill.h"
#include "engine/gfx/direct_pixels.h"
#include "engine/gfx/texture.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

Uint8 toByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

bool same(float a, float b) { return std::abs(a - b) < 1e-3f; }

// A rectangle on screen: edges 0→1 and 2→3 level, 1→2 and 3→0 plumb.
bool upright(const SDL_FPoint at[4]) {
  return same(at[0].y, at[1].y) && same(at[1].x, at[2].x) && same(at[2].y, at[3].y) && same(at[3].x, at[0].x);
}

// An opaque middle smaller than this is not worth the extra copies.
constexpr int64_t kCorePixels = 64 * 64;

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
                               SDL_Surface* pixels)
    : renderer_(renderer), textures_(textures), camera_(camera), pixels_(pixels) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  scales_ = textures_.scales();
}

void SdlDrawContext::drawQuad(const Texture* texture, const Quad& quad, const QuadUv& uv, Color tint) {
  if (rehearsal_ && !texture) return;
  const SdlTextureCache::Copy* copy = nullptr;
  if (texture) {
    copy = textures_.get(*texture);
    if (!copy) return;  // already logged by the cache
  }
  if (tint.a <= 0 || (rehearsal_ && uploadOnly_)) return;
  const SDL_Color color{toByte(tint.r), toByte(tint.g), toByte(tint.b), toByte(tint.a)};
  Corners c;
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = camera_.worldToOutput(quad.corner[i]);
    c.at[i] = {p.x, p.y};
    c.uv[i] = uv.corner[i];
  }
  if (!copy) {
    if (!(scales_ && fillRectangle(c, color))) addTriangles(nullptr, SDL_BLENDMODE_BLEND, c, color);
    return;
  }
  if (copy->content.empty()) return;  // a wholly transparent picture
  const SDL_BlendMode blend = copy->opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (scales_ && copyScaled(*texture, *copy, c, color)) return;
  if (rehearsal_) return;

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
  if (!source) return;  // already logged by the cache
  addTriangles(source, blend, c, color);
}

bool SdlDrawContext::fillRectangle(const Corners& c, SDL_Color color) {
  if (!upright(c.at)) return false;
  const float minX = std::min(c.at[0].x, c.at[1].x), maxX = std::max(c.at[0].x, c.at[1].x);
  const float minY = std::min(c.at[0].y, c.at[3].y), maxY = std::max(c.at[0].y, c.at[3].y);
  flush();
  const SDL_FRect to{minX, minY, maxX - minX, maxY - minY};
  if (pixels_ && color.a < 255) {
    // The rectangle SDL would fill, cut as it cuts a float one.
    const SDL_Rect area{static_cast<int>(to.x), static_cast<int>(to.y), std::max(static_cast<int>(to.w), 1),
                        std::max(static_cast<int>(to.h), 1)};
    SDL_RenderFlush(renderer_);  // what is queued lands first
    // Cut to the renderer's clip, which blendFill takes from the surface.
    const SDL_Rect saved = pixels_->clip_rect;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetClipRect(pixels_, SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE ? &clip : nullptr);
    const bool done = blendFill(pixels_, area, color);
    SDL_SetClipRect(pixels_, &saved);
    if (done) return true;
  }
  SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(renderer_, &to);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // as the frame's drawing expects it
  return true;
}

bool SdlDrawContext::copyScaled(const Texture& texture, const SdlTextureCache::Copy& copy, const Corners& c,
                                SDL_Color color) {
  // Upright on screen, the window's edges along the quad's.
  if (!upright(c.at)) return false;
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
  PixelRect bounds, core;
  const bool ownSize = width == copy.fullWidth && height == copy.fullHeight && !mirrorX && !mirrorY;
  if (ownSize) {
    source = textures_.source(texture);  // shown at its own size: the copy as it is
    if (!source) return true;
    bounds = copy.content;
    core = copy.core;
  } else {
    const SdlTextureCache::ScaledCopy* scaled = textures_.scaled(texture, width, height, mirrorX, mirrorY);
    if (!scaled) return false;
    source = scaled->texture;
    bounds = scaled->content;
    core = scaled->core;
  }
  // A tinted picture is drawn from a copy with its tint worked in, once the
  // tint holds: SDL modulates several times slower than it copies.
  const bool opaque = copy.opaque && color.a == 255;
  const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
  const SdlTextureCache::ScaledCopy* tintedCopy = nullptr;
  if (tinted && source && pixels_) {
    const uint32_t tint = (uint32_t{color.r} << 24) | (uint32_t{color.g} << 16) | (uint32_t{color.b} << 8) | color.a;
    tintedCopy = textures_.tinted(texture, width, height, mirrorX, mirrorY, tint);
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
  if (rehearsal_) return true;

  flush();
  SDL_Rect clip{};
  const bool clipped = pixels_ && SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  if (tintedCopy) {
    // Blended into the surface from the copy with the tint worked in: the
    // pixels SDL's modulated blend gives, at the speed of a plain one.
    if (!tintedCopy->texture) return true;  // nothing of it shows so tinted
    const PixelRect& in = tintedCopy->content;
    const int tx0 = std::max(x0, in.x), tx1 = std::min(x1, in.x + in.w);
    const int ty0 = std::max(y0, in.y), ty1 = std::min(y1, in.y + in.h);
    if (tx0 >= tx1 || ty0 >= ty1) return true;
    SDL_RenderFlush(renderer_);  // what is queued lands first
    if (blendPremultiplied(pixels_, tintedCopy->texture, {tx0 - in.x, ty0 - in.y, tx1 - tx0, ty1 - ty0},
                           {left + tx0, top + ty0}, clipped ? &clip : nullptr))
      return true;
  }
  // The part x0..x1 × y0..y1 of the scaled picture, where it lands.
  const auto put = [&](int x0, int y0, int x1, int y1, SDL_BlendMode blend) {
    if (x0 >= x1 || y0 >= y1) return;
    const SDL_Rect from{x0 - bounds.x, y0 - bounds.y, x1 - x0, y1 - y0};
    const SDL_Rect to{left + x0, top + y0, x1 - x0, y1 - y0};
    if (blend == SDL_BLENDMODE_NONE && pixels_ && color.r == 255 && color.g == 255 && color.b == 255) {
      SDL_RenderFlush(renderer_);  // what is queued lands first
      if (copyOpaque(pixels_, source, from, {to.x, to.y}, clipped ? &clip : nullptr)) return;
    }
    SDL_SetTextureBlendMode(source, blend);
    SDL_RenderCopy(renderer_, source, &from, &to);
  };
  SDL_SetTextureColorMod(source, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(source, color.a);
  const bool blended = !opaque;
  const bool untinted = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
  // Blending an opaque pixel gives the pixel itself: a large opaque middle
  // is copied as it is, only the rim round it blended.
  const int cx0 = std::max(ix0, core.x), cx1 = std::min(ix1, core.x + core.w);
  const int cy0 = std::max(iy0, core.y), cy1 = std::min(iy1, core.y + core.h);
  const int64_t coreArea = cx0 < cx1 && cy0 < cy1 ? static_cast<int64_t>(cx1 - cx0) * (cy1 - cy0) : 0;
  if (blended && untinted && coreArea >= kCorePixels &&
      coreArea * 4 >= static_cast<int64_t>(ix1 - ix0) * (iy1 - iy0)) {
    put(cx0, cy0, cx1, cy1, SDL_BLENDMODE_NONE);
    put(ix0, iy0, ix1, cy0, SDL_BLENDMODE_BLEND);  // above
    put(ix0, cy1, ix1, iy1, SDL_BLENDMODE_BLEND);  // below
    put(ix0, cy0, cx0, cy1, SDL_BLENDMODE_BLEND);  // left
    put(cx1, cy0, ix1, cy1, SDL_BLENDMODE_BLEND);  // right
  } else {
    put(ix0, iy0, ix1, iy1, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  }
  // The copy took its tint with it; triangles carry theirs in the vertices.
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  return true;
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
