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
// Other states of the game (bench/state_bench.cpp) are timed the same way.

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
#include "engine/core/screen_space.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sdl_frontend.h"
#include "engine/gfx/texture.h"
#include "engine/platform/settings_store.h"
#include "engine/runner/runner.h"
#include "game/contest/contest_screen.h"
#include "game/core/game_manager.h"
#include "game/dressup/screen_shot.h"
#include "game/game_types.h"
#include "game/salon/treatment_steps.h"
#include "game/salon/salon_level_screen.h"
#include "game/side/consent_screen.h"

namespace {

const char* const kLevel = "Level3";

// A headless run of the game's own content, drawing into its off-screen surface.
struct SalonRun {
  std::filesystem::path dataDir;
  std::unique_ptr<engine::Runner> runner;
  std::string failure;  // set when the scene did not reach the state to time

  // `consented`: the first start's prompt was accepted (ads are asked for).
  SalonRun(const std::string& scene, int width, int height, bool consented = false) {
    dataDir = std::filesystem::temp_directory_path() / ("salon-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    if (consented) {
      engine::SettingsStore store(dataDir / "settings.json");
      store.setInt(ZEM_ConsentScript::kFirstTimeKey, 1);
      if (!store.save()) failure = "the accepted prompt could not be written";
    }
    engine::RunOptions o;
    o.headless = true;
    o.dataDir = dataDir.string();
    o.scene = scene;
    o.seed = 7;  // the contest's opponent search takes the same time each run
    o.windowWidth = width;
    o.windowHeight = height;
    engine::GameSetup setup;
    setup.gameId = "snip-and-style-bench";
    setup.registerTypes = registerGameTypes;
    setup.makeFrontend = [](const engine::RunOptions&) { return std::make_unique<engine::SdlFrontend>(); };
    runner = std::make_unique<engine::Runner>(o, std::move(setup));
    if (!runner->start() && failure.empty()) failure = "the scene did not load";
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
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  void click(const std::string& path) {
    if (!find(path)) {
      if (failure.empty()) failure = "no " + path;
      return;
    }
    press(pointOf(path));
    release();
  }
  // Frames until the object is shown; false after `most` seconds.
  bool waitFor(const std::string& path, double most) {
    for (int i = 0; i < most * 60; ++i) {
      if (engine::GameObject* o = find(path); o && o->activeInHierarchy()) return true;
      frames(1);
    }
    return false;
  }
};

// Plays the last wash-and-dry level up to its shower step: every foam spot
// lathered, one rinsed, the shower held over her head with the water running.
std::unique_ptr<SalonRun> showerFrame(const benchmark::State& state) {
  auto run = std::make_unique<SalonRun>("SalonMode1", static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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
  auto run = showerFrame(state);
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
  auto run = showerFrame(state);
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
  auto run = showerFrame(state);
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  engine::Renderer& renderer = run->renderer();
  const int64_t rendered = renderer.framesRendered();
  const int64_t copies = renderer.scaledCopiesMade();
  for (auto _ : state) {
    renderer.requestFrame();
    run->runner->frame();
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

// ---------------------------------------------------------------- other states of the game

// The fashion studio past its intro, another dress and a necklace worn.
void reachStudio(SalonRun& run) {
  run.seconds(3.5);
  run.click("Canvas/Categories/Dress");
  run.click("Canvas/Panels/DressBox/Dresses/Item2");
  run.click("Canvas/Categories/Necklace");
  run.click("Canvas/Panels/JewellerBox/Necklaces/Item2");
  run.seconds(1);
}

// The contest at its dressing stage: a profile picture chosen, the opponent
// found, a hairstyle worn.
void reachContest(SalonRun& run) {
  run.seconds(1.5);
  run.click("Canvas/AvtarPanel/Avatar2");
  run.seconds(0.5);
  run.click("Canvas/AvtarPanel/Ready");
  if (!run.waitFor("Canvas/StartPanel/Start", 15)) run.failure = "the opponent search did not end";
  run.seconds(0.5);
  run.click("Canvas/StartPanel/Start");
  if (!run.waitFor("Canvas/Dressing/Categories/Hair", 10)) run.failure = "the dressing stage did not open";
  run.seconds(1);
  run.click("Canvas/Dressing/Categories/Hair");
  run.click("Canvas/Dressing/Rows/HairRow/Item1");
  run.seconds(1);
}

// The rewarded video over the fashion studio, from a little after it opens
// (its picture zooms in, then the video plays).
void reachStudioVideo(SalonRun& run) {
  // From the splash, so the ads are set up as in play.
  if (!run.waitFor("Canvas/Menu/Modes", 10)) run.failure = "the main menu did not open";
  run.seconds(1);
  run.click("Canvas/Menu/Modes");
  if (!run.waitFor("Canvas/ModePanel/Mode0", 10)) run.failure = "mode selection did not open";
  run.seconds(1);
  run.click("Canvas/ModePanel/Mode0");
  for (int i = 0; i < 10 * 60 && run.engine().scenes().activeSceneName() != "FashionStyle"; ++i) run.frames(1);
  if (!run.failure.empty()) return;
  run.seconds(3.5);
  run.click("Canvas/Categories/Dress");
  run.click("Canvas/Panels/DressBox/Dresses/Item4");  // opens by video
  for (int i = 0; i < 5 * 60; ++i, run.frames(1))
    if (engine::GameObject* close = run.engine().findByName("AdClose"); close && close->activeInHierarchy()) return;
  run.failure = "the video did not open";
}

struct GameState {
  const char* name;
  const char* scene;
  void (*reach)(SalonRun&);
  bool consented = false;
  const char* start = nullptr;  // the scene the run starts at, when not `scene`
};

const GameState kStates[] = {
    {"MainMenu", "MyMainMenu", [](SalonRun& run) { run.seconds(3); }},
    {"LevelSelection", "MyLevelSelection", [](SalonRun& run) { run.seconds(3); }},
    {"FashionStudio", "FashionStyle", reachStudio},
    {"ContestDressing", "UnicornContest", reachContest},
    {"StudioRewardedVideo", "FashionStyle", reachStudioVideo, true, "MySplashScreen"},
};

std::unique_ptr<SalonRun> reachState(const GameState& s, const benchmark::State& state) {
  auto run = std::make_unique<SalonRun>(s.start ? s.start : s.scene, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                        s.consented);
  if (run->failure.empty()) s.reach(*run);
  if (run->failure.empty() && run->engine().scenes().activeSceneName() != s.scene)
    run->failure = "the run is at " + run->engine().scenes().activeSceneName();
  return run;
}

// The whole frame of a state as it plays on (what changed is rendered;
// frames that change nothing are left as they were, and counted).
void stateWhole(benchmark::State& state, const GameState& s) {
  auto run = reachState(s, state);
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  engine::Renderer& renderer = run->renderer();
  renderer.requestFrame();  // the first drawn frame, which makes every picture's copies, untimed
  run->runner->frame();
  const int64_t rendered = renderer.framesRendered();
  const int64_t copies = renderer.scaledCopiesMade();
  for (auto _ : state) {
    renderer.requestFrame();
    run->runner->frame();
    SDL_RenderFlush(renderer.target());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["rendered"] = static_cast<double>(renderer.framesRendered() - rendered) / n;
  state.counters["scaled_copies"] = static_cast<double>(renderer.scaledCopiesMade() - copies) / n;
  state.counters["copy_MB"] = static_cast<double>(renderer.copyBytes()) / 1e6;
}

// A whole render of the state each time (nothing left as it was).
void stateDraw(benchmark::State& state, const GameState& s) {
  auto run = reachState(s, state);
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  engine::Renderer& renderer = run->renderer();
  renderer.requestFrame();
  run->runner->frame();
  for (auto _ : state) {
    renderer.invalidate();
    renderer.drawFrame();
    SDL_RenderFlush(renderer.target());
  }
}

void statePlain(benchmark::State& state, const GameState& s, bench::PlainPixels pixels) {
  auto run = reachState(s, state);
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  bench::timePlainLoop(state, run->renderer(), pixels);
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

// Where a photo is taken, and the button that takes it.
struct PhotoPlace {
  const GameState* state;
  const char* button;
  void (*ready)(SalonRun&);  // from the state reached to the button shown
};

void previewShown(SalonRun& run) {
  engine::GameObject* contest = run.find("Contest");
  auto* screen = contest ? contest->getComponent<ZorivUnicornGame_Mode2>() : nullptr;
  if (!screen) {
    run.failure = "no contest";
    return;
  }
  screen->readyCount = 10;  // worn enough for the preview
  run.click("Canvas/Dressing/Preview");
  if (!run.waitFor("Canvas/PreviewPanel/Photo", 3)) run.failure = "the preview did not open";
  run.seconds(1);
}

const PhotoPlace kPhotoPlaces[] = {
    {&kStates[2], "Canvas/Capture", [](SalonRun&) {}},
    {&kStates[3], "Canvas/PreviewPanel/Photo", previewShown},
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
    auto run = reachState(*place.state, state);
    if (run->failure.empty()) place.ready(*run);
    if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
    engine::Renderer& renderer = run->renderer();
    for (int i = 0; i < 3; ++i) {  // drawn as it plays: every picture's copies made
      renderer.requestFrame();
      run->runner->frame();
    }
    const std::filesystem::path pictures = run->dataDir / "Pictures";
    const size_t before = filesIn(pictures);
    const engine::Vec2 button = run->pointOf(place.button);
    renderer.requestFrame();
    run->press(button);
    state.ResumeTiming();

    const auto began = Clock::now();
    const auto beganCpu = mainThreadCpu();
    run->runner->pointer().release(button);
    renderer.requestFrame();
    run->runner->frame();
    capturing += mainThreadCpu() - beganCpu;
    capturingWall += Clock::now() - began;

    state.PauseTiming();
    for (int i = 0; i < 5000 && filesIn(pictures) == before; ++i) usleep(1000);
    const bool kept = filesIn(pictures) > before;
    state.ResumeTiming();

    const auto shown = Clock::now();
    const auto shownCpu = mainThreadCpu();
    renderer.requestFrame();
    run->runner->frame();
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
  auto run = reachState(kStates[2], state);
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  engine::Renderer& renderer = run->renderer();
  for (auto _ : state) {
    renderer.requestFrame();
    run->runner->frame();
    const std::shared_ptr<engine::Texture> shot = renderer.readScreen();
    std::vector<uint8_t> png;
    if (!shot || !engine::encodePng(*shot, png) || !engine::decodePng(png)) state.SkipWithError("no photo");
  }
}

// The read-back alone, as the photo takes it (the drawing's own pixels, a
// copy) against the RGBA picture it read before (converted as it is read).
template <auto readBack>
void readBackOf(benchmark::State& state) {
  auto run = reachState(kStates[2], state);
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  engine::Renderer& renderer = run->renderer();
  renderer.requestFrame();
  run->runner->frame();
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

const bool kStatesRegistered = [] {
  for (const GameState& s : kStates) {
    const std::string name = s.name;
    benchmark::RegisterBenchmark(("BM_State_Whole/" + name).c_str(), stateWhole, s)
        ->Apply(bothSizes)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_State_Draw/" + name).c_str(), stateDraw, s)
        ->Apply(bothSizes)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_Baseline_PlainSdlState/" + name).c_str(), statePlain, s, bench::PlainPixels::Native)
        ->Apply(bothSizes)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_Baseline_PlainSdlState_Rgba32/" + name).c_str(), statePlain, s,
                                 bench::PlainPixels::Rgba32)
        ->Apply(bothSizes)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
