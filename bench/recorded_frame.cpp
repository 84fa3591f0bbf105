/*
 * Replays one engine frame with bare SDL calls, to time the least that drawing the same picture
 * could cost. `timePlainLoop` records the renderer's quads, and the `PlainSdlFrame` constructor
 * turns them into uploaded textures and ready-made copy commands, so the timed `draw` has no
 * geometry or conversion left to do. Before timing, the result is compared with the engine's own
 * plain drawing, and the benchmark is skipped if they differ too much. The SDL textures belong to
 * the frame and must be destroyed before the renderer that made them.
 */
#include "bench/recorded_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture.h"

namespace bench {

namespace {

// Clamping comes first because a channel above 1 would wrap in a byte: 1.2 gives 306, which would
// be stored as 50. Halves round up, so 0.5 becomes 128.
Uint8 toByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

float length(engine::Vec2 v) { return std::hypot(v.x, v.y); }

}  // namespace

std::vector<RecordedQuad> recordFrame(engine::Renderer& renderer) {
  // The quads refer to their textures by pointer, so those textures must still exist when a
  // `PlainSdlFrame` is built from them.
  engine::FrameRecord recorder;
  renderer.drawInto(recorder);
  return recorder.quads();
}

// Compares by position, and surplus quads count as changed: 5 quads growing to 7 with the first 5
// equal gives 2. A quad inserted at the front shifts the rest, so they can count as well.
size_t changedQuads(const std::vector<RecordedQuad>& before, const std::vector<RecordedQuad>& after) {
  const size_t common = std::min(before.size(), after.size());
  size_t changed = std::max(before.size(), after.size()) - common;
  for (size_t i = 0; i < common; ++i) changed += !engine::sameQuad(before[i], after[i]);
  return changed;
}

PlainSdlFrame::PlainSdlFrame(SDL_Renderer* target, const engine::Camera& camera,
                             const std::vector<RecordedQuad>& quads, Uint32 format)
    : target_(target) {
  // Keyed by the engine's texture, so a picture shared by several quads is converted and uploaded
  // once.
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
        gpu = SDL_CreateTexture(target_, format, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        // The same four-byte row pitch serves source and result, so `format` must have 32 bits per
        // pixel.
        std::vector<uint8_t> converted(t.byteSize());
        const bool ready = gpu && SDL_ConvertPixels(t.width(), t.height(), SDL_PIXELFORMAT_RGBA32, t.pixels(),
                                                    t.width() * 4, format, converted.data(), t.width() * 4) == 0;
        // This texture is not in `pictures_` yet, so it is freed here; the destructor frees the
        // earlier ones. The frame is then incomplete, and callers must check `failure()` before
        // drawing.
        if (!ready || SDL_UpdateTexture(gpu, nullptr, converted.data(), t.width() * 4) != 0) {
          failure_ = std::string("a picture could not be uploaded: ") + SDL_GetError();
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
    // An upright quad has `along` (10, 0) and `up` (0, -5), a cross product of -50. Mirrored left
    // to right, `along` is (-10, 0) and the product is 50, so the angle is taken from (10, 0) and
    // stays 0 while the flip does the mirroring.
    const engine::Vec2 pictureX = mirrored ? engine::Vec2{-along.x, -along.y} : along;
    double degrees = std::atan2(pictureX.y, pictureX.x) * 180 / std::numbers::pi;
    // Keeps rounding noise from making an upright picture count as turned.
    if (std::abs(degrees) < 1e-3) degrees = 0;

    const engine::QuadUv& uv = q.uv;
    bool flipX = uv.corner[1].x < uv.corner[0].x;
    const bool flipY = uv.corner[3].y > uv.corner[0].y;  // v runs down, so the top's v is the smaller
    // Mirrored corners and reversed u cancel each other out.
    if (mirrored) flipX = !flipX;
    int flip = SDL_FLIP_NONE;
    if (flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (flipY) flip |= SDL_FLIP_VERTICAL;

    Copy copy{gpu, {}, true, {centre.x - width / 2, centre.y - height / 2, width, height}, degrees,
              static_cast<SDL_RendererFlip>(flip),
              {toByte(q.tint.r), toByte(q.tint.g), toByte(q.tint.b), toByte(q.tint.a)}};
    if (q.texture) {
      float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
      for (const engine::Vec2& c : uv.corner) {
        u0 = std::min(u0, c.x), u1 = std::max(u1, c.x);
        v0 = std::min(v0, c.y), v1 = std::max(v1, c.y);
      }
      // Coordinates reaching past the picture are treated as its edges. For a part, u from 0.25 to
      // 0.5 on a 256-pixel width gives x 64 to 128, a source 64 wide.
      copy.wholeSource = u0 <= 0 && v0 <= 0 && u1 >= 1 && v1 >= 1;
      const float w = static_cast<float>(q.texture->width()), h = static_cast<float>(q.texture->height());
      const int x0 = static_cast<int>(std::lround(std::clamp(u0, 0.0f, 1.0f) * w));
      const int y0 = static_cast<int>(std::lround(std::clamp(v0, 0.0f, 1.0f) * h));
      const int x1 = static_cast<int>(std::lround(std::clamp(u1, 0.0f, 1.0f) * w));
      const int y1 = static_cast<int>(std::lround(std::clamp(v1, 0.0f, 1.0f) * h));
      copy.source = {x0, y0, x1 - x0, y1 - y0};
      // A sliver can round to no pixels: u from 0.1 to 0.101 at width 100 starts and ends at 10.
      if (!copy.wholeSource && (copy.source.w <= 0 || copy.source.h <= 0)) continue;  // nothing of it shows
    }
    copies_.push_back(copy);
  }
}

PlainSdlFrame::~PlainSdlFrame() {
  for (SDL_Texture* t : pictures_) SDL_DestroyTexture(t);
}

void PlainSdlFrame::draw(SDL_Color background) const {
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, background.r, background.g, background.b, background.a);
  SDL_RenderClear(target_);
  // This mode applies to the filled rectangles; textures use the blend mode set at upload.
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  for (const Copy& c : copies_) {
    if (!c.texture) {
      SDL_SetRenderDrawColor(target_, c.tint.r, c.tint.g, c.tint.b, c.tint.a);
      SDL_RenderFillRectF(target_, &c.to);
      continue;
    }
    // Set for each copy, since quads sharing a texture may have different tints.
    SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(c.texture, c.tint.a);
    SDL_RenderCopyExF(target_, c.texture, c.wholeSource ? nullptr : &c.source, &c.to, c.clockwiseDegrees, nullptr,
                      c.flip);
  }
}

namespace {

SDL_Color sdlColor(engine::Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace


// `renderer` is made from `surface`, so `surface` must be declared first in the class. If either
// creation fails, `renderer` is null, which callers must check.
PlainSurface::PlainSurface(int width, int height, Uint32 format)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
      renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}

PlainSurface::~PlainSurface() {
  // The renderer draws into the surface, so it goes first.
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
}

// Mean difference per channel (0..255) between two drawings of the frame:
// a check that the baseline draws the engine's picture, not a figure of speed.
double meanDifference(SDL_Renderer* a, SDL_Renderer* b, int width, int height) {
  // Both are read in one byte order, whatever their own formats. Alpha counts too: one channel off
  // by 4 in every pixel gives a mean of 1. A failed read returns -1.
  std::vector<uint8_t> pa(static_cast<size_t>(width) * height * 4), pb(pa.size());
  if (SDL_RenderReadPixels(a, nullptr, SDL_PIXELFORMAT_RGBA32, pa.data(), width * 4) != 0 ||
      SDL_RenderReadPixels(b, nullptr, SDL_PIXELFORMAT_RGBA32, pb.data(), width * 4) != 0)
    return -1;
  double sum = 0;
  for (size_t i = 0; i < pa.size(); ++i) sum += std::abs(int(pa[i]) - int(pb[i]));
  return sum / static_cast<double>(pa.size());
}

void timePlainLoop(benchmark::State& state, engine::Renderer& renderer, PlainPixels pixels) {
  const int width = renderer.camera().outputWidth(), height = renderer.camera().outputHeight();
  const bool native = pixels == PlainPixels::Native;
  PlainSurface out(width, height, native ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGBA32);
  if (!out.renderer) return state.SkipWithError(SDL_GetError());
  const std::vector<RecordedQuad> quads = recordFrame(renderer);
  // Declared after `out`, so its textures are destroyed while their renderer still exists.
  const PlainSdlFrame frame(out.renderer, renderer.camera(), quads,
                            native ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32);
  if (!frame.failure().empty()) return state.SkipWithError(frame.failure().c_str());
  const SDL_Color background = sdlColor(renderer.background());

  // The loop's picture against the engine's plain drawing of the same state
  // (the picture the engine's faster drawing must keep), once before timing.
  frame.draw(background);
  renderer.setPlainDrawing(true);
  renderer.drawFrame();
  const double difference = meanDifference(renderer.target(), out.renderer, width, height);
  // Switched back before the check below can return, so a skipped run does not leave the renderer
  // in plain mode.
  renderer.setPlainDrawing(false);
  // Scaling differs a little between the two ways (about 0.4 here); a layer
  // drawn wrong or left out costs more than a unit.
  if (difference < 0 || difference > kSamePictureDifference)
    return state.SkipWithError("the plain loop does not draw the engine's picture");

  for (auto _ : state) {
    frame.draw(background);
    // SDL may batch draw calls; without the flush, the loop could time queueing instead of
    // drawing.
    SDL_RenderFlush(out.renderer);
  }
  state.counters["quads"] = static_cast<double>(frame.quadCount());
  state.counters["pictures"] = static_cast<double>(frame.pictureCount());
  state.counters["mean_diff"] = difference;
}

}  // namespace bench
