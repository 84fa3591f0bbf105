// The busiest salon frame, headless at 1280 × 720 and 1920 × 1080: the wash-and-dry scene's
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
// against) in the formats SDL's software blitters handle natively (ARGB8888
// pictures onto an XRGB8888 surface, as the engine draws) and, labelled
// _Rgba32, in RGBA32 throughout (1.2-1.4 times slower, so a ratio against it
// flatters), and one plain SDL blit of the room picture over the whole
// surface (the least any frame of this screen draws).
//
// Every other state of the game is timed in bench/state_bench.cpp.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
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
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture.h"
#include "game/dressup/screen_shot.h"
#include "game/salon/treatment_steps.h"
#include "tests/support/game_states.h"

namespace {

const char* const kLevel = "Level3";

using game_states::StateRun;

game_states::StateRunOptions sizeOf(const benchmark::State& state) {
  return {.width = static_cast<int>(state.range(0)), .height = static_cast<int>(state.range(1))};
}

// The last wash-and-dry level up to its shower step: every foam spot
// lathered, one rinsed, the shower held over her head with the water running.
std::unique_ptr<StateRun> showerFrame(const benchmark::State& state) {
  return game_states::reachState(game_states::gameState("SalonShower"), sizeOf(state));
}

void BM_SalonFrame_Update(benchmark::State& state) {
  auto run = showerFrame(state);
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  const int64_t first = run->engine().frame();
  for (auto _ : state) run->runner().frame();  // headless: nothing is drawn unless asked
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
  auto run = showerFrame(state);
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  engine::Renderer& renderer = run->renderer();
  renderer.setPlainDrawing(plain);
  const int64_t rendered = renderer.framesRendered();
  for (auto _ : state) {
    state.PauseTiming();
    run->runner().frame();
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
  auto run = showerFrame(state);
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  engine::Renderer& renderer = run->renderer();
  const int64_t rendered = renderer.framesRendered();
  const int64_t copies = renderer.scaledCopiesMade();
  for (auto _ : state) {
    renderer.requestFrame();
    run->runner().frame();
    SDL_RenderFlush(renderer.target());
  }
  // The water moves every frame, so every frame asked for is drawn.
  if (renderer.framesRendered() - rendered != static_cast<int64_t>(state.iterations()))
    state.SkipWithError("not every frame was rendered");
  state.counters["scaled_copies"] =
      static_cast<double>(renderer.scaledCopiesMade() - copies) / static_cast<double>(state.iterations());
}


// The same frame's pictures drawn by a plain SDL2 loop: the frame recorded
// once from the renderer, each picture uploaded once at its source size,
// then one SDL_RenderCopyExF a quad, in the engine's order.
void BM_Baseline_PlainSdlSalonFrame(benchmark::State& state) {
  auto run = showerFrame(state);
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  bench::timePlainLoop(state, run->renderer(), bench::PlainPixels::Native);
}

void BM_Baseline_PlainSdlSalonFrame_Rgba32(benchmark::State& state) {
  auto run = showerFrame(state);
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  bench::timePlainLoop(state, run->renderer(), bench::PlainPixels::Rgba32);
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
  constexpr int kWidth = 1280, kHeight = 720;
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

// ---------------------------------------------------------------- the photo

size_t filesIn(const std::filesystem::path& folder) {
  std::error_code missing;
  size_t n = 0;
  for (auto it = std::filesystem::directory_iterator(folder, missing); !missing && it != std::filesystem::end(it);
       ++it)
    ++n;
  return n;
}

// The main thread's own CPU time: the photo's worker may share its core
// (a pinned run), and its time is not the main thread's.
std::chrono::nanoseconds mainThreadCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Where a photo is taken (a state of the game's list), and the button that
// takes it.
struct PhotoPlace {
  const char* state;
  const char* button;
};

const PhotoPlace kPhotoPlaces[] = {
    {"FashionStudio", "Canvas/Capture"},
    {"ContestPreview", "Canvas/PreviewPanel/Photo"},
};

// The photo's cost to the main thread, as a player takes it: in the fashion
// studio (range 2 = 0) or the contest's preview (1), at rest and drawn, the
// photo button pressed on one frame and let go on the next, the press. Timed:
// the frame of the press (the click: the controls hidden, drawn, read back,
// the keeping handed to a worker) and the next (the photo panel's first, its
// picture made by the worker at the panel's size). The worker is waited for
// untimed between them. Each iteration takes its photo in a screen of its
// own: a photo leaves the studio, and the panel's pictures are first drawn
// at its first photo. Counted in the main thread's CPU time (a worker pinned
// to the same core is counted by the clock: *_wall_ms).
void BM_Photo_MainThread(benchmark::State& state) {
  const PhotoPlace& place = kPhotoPlaces[state.range(2)];
  using Clock = std::chrono::steady_clock;
  Clock::duration capturingWall{}, showingWall{};
  std::chrono::nanoseconds capturing{}, showing{};
  for (auto _ : state) {
    state.PauseTiming();
    auto run = game_states::reachState(game_states::gameState(place.state), sizeOf(state));
    if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
    engine::Renderer& renderer = run->renderer();
    for (int i = 0; i < 3; ++i) {  // drawn as it plays: every picture's copies made
      renderer.requestFrame();
      run->runner().frame();
    }
    const std::filesystem::path pictures = run->dataDir() / "Pictures";
    const size_t before = filesIn(pictures);
    engine::GameObject* button = run->find(place.button);
    if (!button) return state.SkipWithError((std::string("no ") + place.button).c_str());
    const engine::Vec2 at = run->pointOf(*button);
    renderer.requestFrame();
    run->press(at);
    state.ResumeTiming();

    const auto began = Clock::now();
    const auto beganCpu = mainThreadCpu();
    run->runner().pointer().release(at);
    renderer.requestFrame();
    run->runner().frame();
    capturing += mainThreadCpu() - beganCpu;
    capturingWall += Clock::now() - began;

    state.PauseTiming();
    for (int i = 0; i < 5000 && filesIn(pictures) == before; ++i) usleep(1000);
    const bool kept = filesIn(pictures) > before;
    state.ResumeTiming();

    const auto shown = Clock::now();
    const auto shownCpu = mainThreadCpu();
    renderer.requestFrame();
    run->runner().frame();
    showing += mainThreadCpu() - shownCpu;
    showingWall += Clock::now() - shown;

    state.PauseTiming();
    if (!kept) state.SkipWithError("the photo was not kept");
    engine::GameObject* panel = run->find("Canvas/PhotoPanel");
    if (!panel || !panel->activeInHierarchy()) state.SkipWithError("the photo panel did not open");
    run.reset();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  auto ms = [n](auto d) { return std::chrono::duration<double, std::milli>(d).count() / n; };
  state.counters["capture_ms"] = ms(capturing);
  state.counters["panel_ms"] = ms(showing);
  state.counters["main_thread_ms"] = ms(capturing + showing);
  state.counters["capture_wall_ms"] = ms(capturingWall);
  state.counters["panel_wall_ms"] = ms(showingWall);
}

// What a photo cost the main thread before: a drawn frame, the read-back,
// the PNG encode and the decode that checks it.
void BM_Baseline_PhotoOnMainThread(benchmark::State& state) {
  auto run = game_states::reachState(game_states::gameState("FashionStudio"), sizeOf(state));
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  engine::Renderer& renderer = run->renderer();
  for (auto _ : state) {
    renderer.requestFrame();
    run->runner().frame();
    const std::shared_ptr<engine::Texture> shot = renderer.readScreen();
    std::vector<uint8_t> png;
    if (!shot || !engine::encodePng(*shot, png) || !engine::decodePng(png)) state.SkipWithError("no photo");
  }
}

// The read-back alone, as the photo takes it (the drawing's own pixels, a
// copy) against the RGBA picture it read before (converted as it is read).
template <auto readBack>
void readBackOf(benchmark::State& state) {
  auto run = game_states::reachState(game_states::gameState("FashionStudio"), sizeOf(state));
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  engine::Renderer& renderer = run->renderer();
  renderer.requestFrame();
  run->runner().frame();
  for (auto _ : state)
    if (!(renderer.*readBack)()) state.SkipWithError("no read-back");
}

void BM_Photo_ReadBack(benchmark::State& state) { readBackOf<&engine::Renderer::readScreenPixels>(state); }
void BM_Baseline_PhotoReadBackRgba(benchmark::State& state) { readBackOf<&engine::Renderer::readScreen>(state); }

// Both output sizes: everything scaled down, and the reference size, where
// pictures are drawn near their own size.
void bothSizes(benchmark::internal::Benchmark* b) { b->ArgNames({"w", "h"})->Args({1280, 720})->Args({1920, 1080}); }

BENCHMARK(BM_SalonFrame_Update)->Apply(bothSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SalonFrame_Draw)->Apply(bothSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalonFrame_DrawPlain)->Apply(bothSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalonFrame_Whole)->Apply(bothSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_EmptySceneStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_PlainSdlSalonFrame)->Apply(bothSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_PlainSdlSalonFrame_Rgba32)->Apply(bothSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_RoomBlit)->Unit(benchmark::kMillisecond);
// Each iteration reaches its screen anew (untimed): a few are enough.
BENCHMARK(BM_Photo_MainThread)
    ->ArgNames({"w", "h", "contest"})
    ->Args({1280, 720, 0})
    ->Args({1920, 1080, 0})
    ->Args({1280, 720, 1})
    ->Args({1920, 1080, 1})
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_PhotoOnMainThread)->Apply(bothSizes)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Photo_ReadBack)->Apply(bothSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_PhotoReadBackRgba)->Apply(bothSizes)->Unit(benchmark::kMillisecond);

}  // namespace
