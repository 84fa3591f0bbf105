// The busiest salon frame, headless at 1280 × 720: the wash-and-dry scene's
// last level in the middle of its shower step — the room, the chair, the
// customer and her wet hair with its drops, ten foam spots still on it, the
// shower held over her head with its water running, the hint ring, the top
// bar with the clock, the hint pill. The frame is timed as the update alone
// (everything but drawing), the draw alone (each time of a new state: the
// water moves between two draws), the same draw the plain way (every picture
// stretched from its source and blended) and the whole frame.
//
// Baselines in the same run: an engine step of an empty scene (what any frame
// costs before there is a game), the same frame's pictures drawn by a plain
// SDL2 loop at their source sizes (what the engine's drawing is measured
// against), and one plain SDL blit of the room picture over the whole surface
// (the least any frame of this screen draws).

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/recorded_frame.h"
#include "engine/anim/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/screen_space.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sdl_frontend.h"
#include "engine/gfx/texture.h"
#include "engine/runner/runner.h"
#include "game/core/game_manager.h"
#include "game/game_types.h"
#include "game/salon/treatment_steps.h"
#include "game/salon/zem_game_controller.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
const char* const kLevel = "Level3";
// Mean difference per channel (0..255) under which two drawings of a frame
// count as the same picture.
constexpr double kSamePictureDifference = 1.0;

// A headless run of the game's own content, drawing into its off-screen surface.
struct SalonRun {
  std::filesystem::path dataDir;
  std::unique_ptr<engine::Runner> runner;
  std::string failure;  // set when the scene did not reach the state to time

  explicit SalonRun(const std::string& scene) {
    dataDir = std::filesystem::temp_directory_path() / ("salon-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    engine::RunOptions o;
    o.headless = true;
    o.dataDir = dataDir.string();
    o.scene = scene;
    o.windowWidth = kWidth;
    o.windowHeight = kHeight;
    engine::GameSetup setup;
    setup.gameId = "snip-and-style-bench";
    setup.registerTypes = registerGameTypes;
    setup.makeFrontend = [](const engine::RunOptions&) { return std::make_unique<engine::SdlFrontend>(); };
    runner = std::make_unique<engine::Runner>(o, std::move(setup));
    if (!runner->start()) failure = "the scene did not load";
  }
  ~SalonRun() {
    runner.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  engine::Engine& engine() { return runner->engine(); }
  engine::Renderer& renderer() { return engine().service<engine::Renderer>(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runner->frame();
  }
  engine::GameObject* find(const std::string& path) { return engine().activeScene().find(path); }
  engine::Vec2 pointOf(const std::string& path) {
    engine::GameObject* o = find(path);
    return o ? runner->pointer().screenPointOf(*o) : engine::Vec2{};
  }
  // The finger glides there over a few frames, as a player's would.
  void glide(engine::Vec2 to) {
    const engine::Vec2 from = runner->pointer().screenPosition();
    for (int i = 1; i <= 4; ++i) {
      runner->pointer().move(from + (to - from) * (i / 4.0f));
      frames(1);
    }
  }
  void press(engine::Vec2 at) {
    runner->pointer().press(at);
    frames(1);
  }
  void release() {
    runner->pointer().release(runner->pointer().screenPosition());
    frames(1);
  }
};

// Plays the last wash-and-dry level up to its shower step: every foam spot
// lathered, one rinsed, the shower held over her head with the water running.
std::unique_ptr<SalonRun> showerFrame() {
  auto run = std::make_unique<SalonRun>("SalonMode1");
  if (!run->failure.empty()) return run;
  GameManager::Instance().selectedLevel = 2;
  run->frames(200);  // the instruction is typed
  const engine::Vec2 play = run->pointOf("LevelScreen/Canvas/InstructionPanel/Play");
  run->press(play);
  run->release();
  const engine::Vec2 rest = engine::worldToReference({620, -160});
  const engine::Vec2 head = engine::worldToReference({0, 30});
  run->glide(rest);
  run->frames(2);

  run->press(rest);  // the shampoo
  for (int i = 1; run->find(std::string(kLevel) + "/Foam/P" + std::to_string(i) + "/Soap"); ++i)
    run->glide(run->pointOf(std::string(kLevel) + "/Foam/P" + std::to_string(i) + "/Soap"));
  run->glide(rest);
  run->release();
  run->frames(60);

  run->press(rest);  // the shower
  run->glide(run->pointOf(std::string(kLevel) + "/Foam/P1/Soap"));
  run->glide(head);
  run->frames(90);  // the water fills the air

  engine::GameObject* level = run->find(kLevel);
  auto* steps = level ? level->getComponent<TreatmentSteps>() : nullptr;
  if (!steps || steps->currentStep != 1 || !steps->steps[1].tool->activeInHierarchy())
    run->failure = "the level is not at its shower step";
  // The clock would run out over a long measurement and end the level.
  if (auto* screen = run->find("LevelScreen/Controller")) screen->getComponent<ZEM_GameController>()->timerPaused = true;
  return run;
}

void BM_SalonFrame_Update(benchmark::State& state) {
  auto run = showerFrame();
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  const int64_t first = run->engine().frame();
  for (auto _ : state) run->runner->frame();  // headless: nothing is drawn unless asked
  if (run->engine().frame() - first != static_cast<int64_t>(state.iterations()))
    state.SkipWithError("the run stopped stepping");
  if (run->renderer().drawnThisFrame()) state.SkipWithError("the update frames were drawn");
  int particles = 0;
  for (auto* fx : run->find(kLevel)->getComponentsInChildren<engine::ParticleSystem>()) particles += fx->particleCount();
  state.counters["particles"] = particles;
}

// The draw alone, each of a new state: the run steps a frame untimed between
// two draws (the update is microseconds, the draw milliseconds), so a
// renderer that leaves unchanged frames alone still has to draw every one.
void timeDraws(benchmark::State& state, bool plain) {
  auto run = showerFrame();
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  engine::Renderer& renderer = run->renderer();
  renderer.setPlainDrawing(plain);
  const int64_t rendered = renderer.framesRendered();
  for (auto _ : state) {
    state.PauseTiming();
    run->runner->frame();
    state.ResumeTiming();
    renderer.drawFrame();
    SDL_RenderFlush(renderer.target());
  }
  if (renderer.framesRendered() - rendered != static_cast<int64_t>(state.iterations()))
    state.SkipWithError("not every draw rendered");
  state.counters["drawables"] = static_cast<double>(renderer.drawnCount());
}

void BM_SalonFrame_Draw(benchmark::State& state) { timeDraws(state, false); }
void BM_SalonFrame_DrawPlain(benchmark::State& state) { timeDraws(state, true); }

void BM_SalonFrame_Whole(benchmark::State& state) {
  auto run = showerFrame();
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  engine::Renderer& renderer = run->renderer();
  const int64_t rendered = renderer.framesRendered();
  for (auto _ : state) {
    renderer.requestFrame();
    run->runner->frame();
    SDL_RenderFlush(renderer.target());
  }
  // The water moves every frame, so every frame asked for is drawn.
  if (renderer.framesRendered() - rendered != static_cast<int64_t>(state.iterations()))
    state.SkipWithError("not every frame was rendered");
}

// An off-screen software renderer like a headless run's.
struct PlainSurface {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  ~PlainSurface() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

SDL_Color sdlColor(engine::Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Mean difference per channel (0..255) between two drawings of the frame:
// a check that the baseline draws the engine's picture, not a figure of speed.
double meanDifference(SDL_Renderer* a, SDL_Renderer* b) {
  std::vector<uint8_t> pa(kWidth * kHeight * 4), pb(pa.size());
  if (SDL_RenderReadPixels(a, nullptr, SDL_PIXELFORMAT_RGBA32, pa.data(), kWidth * 4) != 0 ||
      SDL_RenderReadPixels(b, nullptr, SDL_PIXELFORMAT_RGBA32, pb.data(), kWidth * 4) != 0)
    return -1;
  double sum = 0;
  for (size_t i = 0; i < pa.size(); ++i) sum += std::abs(int(pa[i]) - int(pb[i]));
  return sum / static_cast<double>(pa.size());
}

// The same frame's pictures drawn by a plain SDL2 loop: the frame recorded
// once from the renderer, each picture uploaded once at its source size,
// then one SDL_RenderCopyExF a quad, in the engine's order.
void BM_Baseline_PlainSdlSalonFrame(benchmark::State& state) {
  auto run = showerFrame();
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  engine::Renderer& renderer = run->renderer();
  if (renderer.camera().outputWidth() != kWidth || renderer.camera().outputHeight() != kHeight)
    return state.SkipWithError("the run's output is not 1280 x 720");
  PlainSurface out;
  if (!out.renderer) return state.SkipWithError(SDL_GetError());
  const std::vector<bench::RecordedQuad> quads = bench::recordFrame(renderer);
  const bench::PlainSdlFrame frame(out.renderer, renderer.camera(), quads);
  if (!frame.failure().empty()) return state.SkipWithError(frame.failure().c_str());
  const SDL_Color background = sdlColor(renderer.background());

  // The loop's picture against the engine's plain drawing of the same state
  // (the picture the engine's faster drawing must keep), once before timing.
  frame.draw(background);
  renderer.setPlainDrawing(true);
  renderer.drawFrame();
  const double difference = meanDifference(renderer.target(), out.renderer);
  renderer.setPlainDrawing(false);
  // Scaling differs a little between the two ways (about 0.4 here); a layer
  // drawn wrong or left out costs more than a unit.
  if (difference < 0 || difference > kSamePictureDifference)
    return state.SkipWithError("the plain loop does not draw the engine's picture");

  for (auto _ : state) {
    frame.draw(background);
    SDL_RenderFlush(out.renderer);
  }
  state.counters["quads"] = static_cast<double>(frame.quadCount());
  state.counters["pictures"] = static_cast<double>(frame.pictureCount());
  state.counters["mean_diff"] = difference;
}

// What an engine frame costs with an empty scene loaded.
void BM_Baseline_EmptySceneStep(benchmark::State& state) {
  engine::Engine e;
  e.createObject("Nothing");
  for (auto _ : state) {
    static_cast<engine::ManualClock&>(e.clock()).advance(1.0 / 60);
    e.step();
  }
}

// The room picture blitted over the whole surface by plain SDL.
void BM_Baseline_RoomBlit(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* out = SDL_CreateSoftwareRenderer(surface);
  std::shared_ptr<engine::Texture> room = engine::Asset<engine::Texture>("art/salon/salon_room.png").get();
  if (!room) {
    state.SkipWithError("no room picture");
  } else {
    SDL_Texture* gpu =
        SDL_CreateTexture(out, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, room->width(), room->height());
    SDL_UpdateTexture(gpu, nullptr, room->pixels(), room->width() * 4);
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
    const SDL_FRect whole{0, 0, kWidth, kHeight};
    for (auto _ : state) {
      SDL_RenderCopyF(out, gpu, nullptr, &whole);
      SDL_RenderFlush(out);
    }
    SDL_DestroyTexture(gpu);
  }
  SDL_DestroyRenderer(out);
  SDL_FreeSurface(surface);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BENCHMARK(BM_SalonFrame_Update)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SalonFrame_Draw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalonFrame_DrawPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalonFrame_Whole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_EmptySceneStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_PlainSdlSalonFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_RoomBlit)->Unit(benchmark::kMillisecond);

}  // namespace
