// Drawing benchmarks: one headless frame of 500 sprites (one in five turned)
// and 100 canvas quads at 1280 × 720 through the engine's Renderer (every
// frame rendered whole, though nothing moves), next to a
// plain SDL2 loop that draws the same pictures at the same places with
// SDL_RenderCopyEx. Both draw into a software renderer on an off-screen
// surface, as headless runs do.
//
// The same pair on a 1 × 1 surface, where the rasteriser has nothing to fill,
// shows what the engine adds before SDL: the walk, sorting, matrices, quads.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/gfx/draw_context.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/texture.h"

namespace {

constexpr int kSprites = 500;
constexpr int kCanvasQuads = 100;
constexpr int kPictures = 4;

// Stands in for a UI element: a textured rectangle on the canvas.
class BenchPanel : public engine::Component, public engine::Drawable {
  ENGINE_COMPONENT(BenchPanel)
 public:
  std::shared_ptr<engine::Texture> picture;
  engine::Vec2 size{160, 80};
  void draw(engine::DrawContext& c) override {
    c.drawQuad(picture.get(), engine::Quad::of(gameObject().worldMatrix(), -size.x / 2, -size.y / 2, size.x / 2, size.y / 2),
               engine::QuadUv{}, {1, 1, 1, 1});
  }
  bool onCanvas() const override { return true; }
};

// A soft-edged disc in its own hue, like most salon art: opaque middle,
// transparent corners, so blending does real work.
std::shared_ptr<engine::Texture> makePicture(int index) {
  constexpr int kSize = 128;
  auto t = std::make_shared<engine::Texture>(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float d = std::hypot(x - 63.5f, y - 63.5f) / 64;
      const float a = std::clamp((1 - d) * 8, 0.0f, 1.0f);
      t->setPixel(x, y, {0.5f + 0.12f * index, 0.9f - 0.1f * index, 0.6f, a});
    }
  return t;
}

struct Placed {
  engine::Vec2 at;
  float degrees;
  float scale;
  int picture;
  int order;
};

// The frame's content, the same for both sides.
struct Layout {
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  std::shared_ptr<engine::Texture> panel;
  std::vector<Placed> sprites, panels;

  Layout() {
    for (int i = 0; i < kPictures; ++i) pictures.push_back(makePicture(i));
    panel = makePicture(0);
    std::mt19937 random(42);
    std::uniform_real_distribution<float> x(-900, 900), y(-500, 500), s(0.6f, 1.2f);
    for (int i = 0; i < kSprites; ++i)
      sprites.push_back({{x(random), y(random)}, i % 5 == 0 ? float(i % 360) : 0.0f, s(random), i % kPictures, i % 7});
    for (int i = 0; i < kCanvasQuads; ++i) panels.push_back({{x(random), y(random)}, 0, 1, 0, 0});
  }
};

const Layout& layout() {
  static const Layout l;
  return l;
}

// An off-screen software renderer like a headless run's.
struct Surface {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Surface(int w, int h) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Surface() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

void engineFrame(benchmark::State& state, int w, int h) {
  Surface out(w, h);
  engine::Engine e;
  auto& renderer = e.service<engine::Renderer>();
  renderer.setTarget(out.renderer);
  const Layout& l = layout();
  engine::GameObject& world = e.createObject("World");
  for (const Placed& p : l.sprites) {
    engine::GameObject& o = world.createChild("Sprite");
    o.setLocalPosition({p.at.x, p.at.y, 0});
    o.setLocalEuler({0, 0, p.degrees});
    o.setLocalScale({p.scale, p.scale, 1});
    auto& s = o.addComponent<engine::SpriteRenderer>();
    s.setPicture(l.pictures[p.picture]);
    s.order = p.order;
  }
  engine::GameObject& canvas = e.createObject("Canvas");
  for (const Placed& p : l.panels) {
    engine::GameObject& o = canvas.createChild("Panel");
    o.setLocalPosition({p.at.x, p.at.y, 0});
    o.addComponent<BenchPanel>().picture = l.panel;
  }
  const int64_t rendered = renderer.framesRendered();
  for (auto _ : state) {
    static_cast<engine::ManualClock&>(e.clock()).advance(1.0 / 60);
    renderer.invalidate();  // nothing moves here: a frame at rest would be left as it was
    e.step();
    SDL_RenderFlush(out.renderer);
  }
  if (renderer.drawnCount() != kSprites + kCanvasQuads) state.SkipWithError("not everything was drawn");
  if (renderer.framesRendered() - rendered != static_cast<int64_t>(state.iterations()))
    state.SkipWithError("not every frame was rendered");
}

// The same pictures at the same places the way a plain SDL2 program draws
// sprites: places worked out once, one SDL_RenderCopyExF each, in the same
// order.
void plainFrame(benchmark::State& state, int w, int h) {
  Surface out(w, h);
  const Layout& l = layout();
  auto upload = [&](const engine::Texture& t) {
    SDL_Texture* gpu = SDL_CreateTexture(out.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
    SDL_UpdateTexture(gpu, nullptr, t.pixels(), t.width() * 4);
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
    return gpu;
  };
  std::vector<SDL_Texture*> gpu;
  for (const auto& p : l.pictures) gpu.push_back(upload(*p));
  SDL_Texture* panel = upload(*l.panel);
  const float scale = std::min(w / 1920.0f, h / 1080.0f);
  struct Drawn { SDL_Texture* texture; SDL_FRect to; double clockwise; int order; };
  std::vector<Drawn> drawn;
  auto place = [&](const Placed& p, SDL_Texture* t, float width, float height) {
    const float dw = width * p.scale * scale, dh = height * p.scale * scale;
    const float cx = (p.at.x + 960) * scale, cy = (540 - p.at.y) * scale;
    return Drawn{t, {cx - dw / 2, cy - dh / 2, dw, dh}, -p.degrees, p.order};
  };
  for (const Placed& p : l.sprites) drawn.push_back(place(p, gpu[p.picture], 128, 128));
  std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.order < b.order; });
  for (const Placed& p : l.panels) drawn.push_back(place(p, panel, 160, 80));
  for (auto _ : state) {
    SDL_SetRenderDrawColor(out.renderer, 0, 0, 0, 255);
    SDL_RenderClear(out.renderer);
    for (const Drawn& d : drawn) SDL_RenderCopyExF(out.renderer, d.texture, nullptr, &d.to, d.clockwise, nullptr, SDL_FLIP_NONE);
    SDL_RenderFlush(out.renderer);
  }
  for (SDL_Texture* t : gpu) SDL_DestroyTexture(t);
  SDL_DestroyTexture(panel);
}

void BM_Renderer_Frame600Quads(benchmark::State& state) { engineFrame(state, 1280, 720); }
void BM_Baseline_PlainSdlFrame600Quads(benchmark::State& state) { plainFrame(state, 1280, 720); }
void BM_Renderer_Frame600Quads_NothingToFill(benchmark::State& state) { engineFrame(state, 1, 1); }
void BM_Baseline_PlainSdlFrame600Quads_NothingToFill(benchmark::State& state) { plainFrame(state, 1, 1); }

BENCHMARK(BM_Renderer_Frame600Quads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_PlainSdlFrame600Quads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Renderer_Frame600Quads_NothingToFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_PlainSdlFrame600Quads_NothingToFill)->Unit(benchmark::kMicrosecond);

}  // namespace
