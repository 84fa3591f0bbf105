/*
 * Records a renderer's drawing as a list of quads, counts how two such lists differ, and replays a
 * list with bare SDL calls. The replay prepares everything in its constructor: pictures are
 * uploaded and visible quads become copies with a rectangle, angle, flip and tint. draw() then
 * only walks those copies in recorded order, so it can run repeatedly without the quads or the
 * engine's textures. A failed upload ends the preparation early and leaves the reason in failure_.
 */
#include "bench/recorded_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture.h"

namespace bench {

namespace {

// Clamping first keeps an overbright tint from wrapping in the byte: 1.2 gives 255, and 0.5 gives
// 127.5, rounded to 128.
Uint8 toByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

float length(engine::Vec2 v) { return std::hypot(v.x, v.y); }

}  // namespace

std::vector<RecordedQuad> recordFrame(engine::Renderer& renderer) {
  engine::FrameRecord recorder;
  renderer.drawInto(recorder);
  return recorder.quads();
}

// Quads are compared by position in the list, so one inserted at the front shifts the rest: A, B
// against X, A, B counts 3 when all three differ, not 1.
size_t changedQuads(const std::vector<RecordedQuad>& before, const std::vector<RecordedQuad>& after) {
  const size_t common = std::min(before.size(), after.size());
  size_t changed = std::max(before.size(), after.size()) - common;
  for (size_t i = 0; i < common; ++i) changed += !engine::sameQuad(before[i], after[i]);
  return changed;
}

PlainSdlFrame::PlainSdlFrame(SDL_Renderer* target, const engine::Camera& camera,
                             const std::vector<RecordedQuad>& quads)
    : target_(target) {
  // Quads that share a texture share one upload; this map only finds it again, while pictures_
  // owns it for the destructor.
  std::unordered_map<const engine::Texture*, SDL_Texture*> uploaded;
  for (const RecordedQuad& q : quads) {
    if (q.tint.a <= 0) continue;  // draws nothing, in the engine too
    SDL_Texture* gpu = nullptr;
    if (q.texture) {
      auto found = uploaded.find(q.texture);
      if (found != uploaded.end()) {
        gpu = found->second;
      } else {
        const engine::Texture& t = *q.texture;
        gpu = SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        if (!gpu || SDL_UpdateTexture(gpu, nullptr, t.pixels(), t.width() * 4) != 0) {
          failure_ = std::string("a picture could not be uploaded: ") + SDL_GetError();
          // Not yet in pictures_, so the destructor would miss it.
          if (gpu) SDL_DestroyTexture(gpu);
          return;
        }
        SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
        uploaded.emplace(q.texture, gpu);
        pictures_.push_back(gpu);
      }
    }

    // Corners counter-clockwise from the picture's bottom-left, in output
    // pixels (y down).
    engine::Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = camera.worldToOutput(q.quad.corner[i]);
    const engine::Vec2 along = p[1] - p[0];
    const engine::Vec2 up = p[3] - p[0];
    const float width = length(along), height = length(up);
    const engine::Vec2 centre = (p[0] + p[2]) * 0.5f;
    // With y down an unmirrored quad turns clockwise from `along` to `up`;
    // a mirrored one is drawn flipped and turned by its picture's +x.
    const bool mirrored = along.x * up.y - along.y * up.x > 0;
    // A quad with along (-40, 0) and up (0, -20) has cross product 800, so it is mirrored;
    // negating along gives 0 degrees, and the flip alone does the mirroring.
    const engine::Vec2 pictureX = mirrored ? engine::Vec2{-along.x, -along.y} : along;
    double degrees = std::atan2(pictureX.y, pictureX.x) * 180 / std::numbers::pi;
    if (std::abs(degrees) < 1e-3) degrees = 0;

    const engine::QuadUv& uv = q.uv;
    bool flipX = uv.corner[1].x < uv.corner[0].x;
    const bool flipY = uv.corner[3].y > uv.corner[0].y;  // v runs down, so the top's v is the smaller
    // A mirrored quad whose u also runs backwards shows its picture the right way round, so the
    // two cancel.
    if (mirrored) flipX = !flipX;
    int flip = SDL_FLIP_NONE;
    if (flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (flipY) flip |= SDL_FLIP_VERTICAL;

    // The rectangle is the quad turned upright about its own centre, which is also the point SDL
    // rotates around when draw() passes no pivot.
    Copy copy{gpu, {}, true, {centre.x - width / 2, centre.y - height / 2, width, height}, degrees,
              static_cast<SDL_RendererFlip>(flip),
              {toByte(q.tint.r), toByte(q.tint.g), toByte(q.tint.b), toByte(q.tint.a)}};
    if (q.texture) {
      float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
      for (const engine::Vec2& c : uv.corner) {
        u0 = std::min(u0, c.x), u1 = std::max(u1, c.x);
        v0 = std::min(v0, c.y), v1 = std::max(v1, c.y);
      }
      copy.wholeSource = u0 <= 0 && v0 <= 0 && u1 >= 1 && v1 >= 1;
      const float w = static_cast<float>(q.texture->width()), h = static_cast<float>(q.texture->height());
      const int x0 = static_cast<int>(std::lround(std::clamp(u0, 0.0f, 1.0f) * w));
      const int y0 = static_cast<int>(std::lround(std::clamp(v0, 0.0f, 1.0f) * h));
      const int x1 = static_cast<int>(std::lround(std::clamp(u1, 0.0f, 1.0f) * w));
      const int y1 = static_cast<int>(std::lround(std::clamp(v1, 0.0f, 1.0f) * h));
      // The size is the difference of rounded edges: u from 0.25 to 0.5 of a 10 pixel width gives
      // edges 3 and 5, so 2 pixels.
      copy.source = {x0, y0, x1 - x0, y1 - y0};
      if (!copy.wholeSource && (copy.source.w <= 0 || copy.source.h <= 0)) continue;  // nothing of it shows
    }
    copies_.push_back(copy);
  }
}

PlainSdlFrame::~PlainSdlFrame() {
  // SDL_DestroyRenderer frees its textures too, so this object must go before its renderer.
  for (SDL_Texture* t : pictures_) SDL_DestroyTexture(t);
}

void PlainSdlFrame::draw(SDL_Color background) const {
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, background.r, background.g, background.b, background.a);
  SDL_RenderClear(target_);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  for (const Copy& c : copies_) {
    if (!c.texture) {
      SDL_SetRenderDrawColor(target_, c.tint.r, c.tint.g, c.tint.b, c.tint.a);
      SDL_RenderFillRectF(target_, &c.to);
      continue;
    }
    // Colour and alpha mods stay on the texture, which several copies may share, so they are set
    // before each copy.
    SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(c.texture, c.tint.a);
    SDL_RenderCopyExF(target_, c.texture, c.wholeSource ? nullptr : &c.source, &c.to, c.clockwiseDegrees, nullptr,
                      c.flip);
  }
}

}  // namespace bench
