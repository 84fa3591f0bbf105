// A frame's quads as the renderer takes them down (engine::FrameRecord),
// compared with another frame's or drawn again by a plain SDL2 loop: the
// baseline the engine's own drawing is timed against.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/camera.h"
#include "engine/gfx/draw_context.h"
#include "engine/gfx/frame_record.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace bench {

using engine::RecordedQuad;

// Every quad `renderer` would draw now, in order.
std::vector<RecordedQuad> recordFrame(engine::Renderer& renderer);

// How many quads differ between two recordings (picture, corners, uv or
// tint), counting every quad one has and the other lacks.
size_t changedQuads(const std::vector<RecordedQuad>& before, const std::vector<RecordedQuad>& after);

// The recorded quads drawn the way a plain SDL2 program draws sprites: each
// picture uploaded once at its source size, one SDL_RenderCopyExF per quad.
// The Textures must outlive the constructor only; the frame keeps its own
// GPU copies, in `format` (RGBA32 as the pictures are held, or ARGB8888,
// which SDL's software blitters handle natively).
class PlainSdlFrame {
 public:
  PlainSdlFrame(SDL_Renderer* target, const engine::Camera& camera, const std::vector<RecordedQuad>& quads,
                Uint32 format = SDL_PIXELFORMAT_RGBA32);
  ~PlainSdlFrame();
  PlainSdlFrame(const PlainSdlFrame&) = delete;
  PlainSdlFrame& operator=(const PlainSdlFrame&) = delete;

  // Empty when every picture was uploaded; otherwise what went wrong.
  const std::string& failure() const { return failure_; }
  // Clears to `background`, draws every quad in order. Does not flush.
  void draw(SDL_Color background) const;

  size_t quadCount() const { return copies_.size(); }
  size_t pictureCount() const { return pictures_.size(); }

 private:
  struct Copy {
    SDL_Texture* texture;  // null: a filled rectangle
    SDL_Rect source;
    bool wholeSource;
    SDL_FRect to;
    double clockwiseDegrees;
    SDL_RendererFlip flip;
    SDL_Color tint;
  };
  SDL_Renderer* target_;
  std::vector<SDL_Texture*> pictures_;
  std::vector<Copy> copies_;
  std::string failure_;
};

// An off-screen software renderer like a headless run's.
struct PlainSurface {
  PlainSurface(int width, int height, Uint32 format);
  ~PlainSurface();
  PlainSurface(const PlainSurface&) = delete;
  PlainSurface& operator=(const PlainSurface&) = delete;
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

// Mean difference per channel (0..255) under which two drawings of a frame
// count as the same picture.
constexpr double kSamePictureDifference = 1.0;
double meanDifference(SDL_Renderer* a, SDL_Renderer* b, int width, int height);

// The pixel formats of a plain loop: native (ARGB8888 pictures onto an
// XRGB8888 surface, as the engine draws; what figures are read against) or
// RGBA32 throughout (kept beside it, labelled).
enum class PlainPixels { Native, Rgba32 };

// Times the frame `renderer` would draw now as a plain SDL2 loop draws it,
// after checking the loop draws the engine's picture.
void timePlainLoop(benchmark::State& state, engine::Renderer& renderer, PlainPixels pixels);

}  // namespace bench
