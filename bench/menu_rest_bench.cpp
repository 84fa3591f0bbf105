// The main menu at rest, headless at 1280 × 720: its entrance over (the
// buttons grow in one after another in about a second), its music playing
// (it starts in the menu's first frame), nothing touched. Each frame is asked for and stepped as a frame the
// player would see; the default drawing, which leaves a frame that looks as
// the last one did unrendered, against the plain drawing, which renders
// every frame.
//
// Two visits: the day's first (argument 0), when the daily gift waits and
// the top bar's gift badge pulses, and one after the gift is claimed (1).
//
// Counters: the share of the timed frames rendered and left unchanged, and
// the drawables whose quads change from one frame to the next. A menu with a
// looping animation never rests; its changing drawables are named on stderr.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/recorded_frame.h"
#include "engine/core/engine.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sdl_frontend.h"
#include "engine/platform/log.h"
#include "engine/runner/runner.h"
#include "game/game_types.h"
#include "game/side/bg_sound_controller.h"
#include "game/side/daily_reward.h"
#include "game/side/ui_animations_manager.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSettleFrames = 300;  // five seconds at 60 fps: the entrance takes about one

struct MenuRun {
  fs::path dataDir;
  std::unique_ptr<engine::Runner> runner;
  std::string failure;  // set when the menu did not come to rest

  explicit MenuRun(bool giftClaimed) {
    engine::setLogStderrLevel(engine::LogLevel::Warning);
    dataDir = fs::temp_directory_path() / ("menu-rest-bench-" + std::to_string(::getpid()));
    fs::create_directories(dataDir);
    engine::RunOptions o;
    o.headless = true;
    o.dataDir = dataDir.string();
    o.scene = "MyMainMenu";
    o.windowWidth = 1280;
    o.windowHeight = 720;
    engine::GameSetup setup;
    setup.gameId = "snip-and-style-bench";
    setup.registerTypes = registerGameTypes;
    setup.makeFrontend = [](const engine::RunOptions&) { return std::make_unique<engine::SdlFrontend>(); };
    runner = std::make_unique<engine::Runner>(o, std::move(setup));
    if (!runner->start()) {
      failure = "the menu did not load";
      return;
    }
    runner->frame();  // every component started
    if (giftClaimed) {
      engine::GameObject* calendar = engine().activeScene().find("DailyCalendar");
      auto* daily = calendar ? calendar->getComponent<DailyReward>() : nullptr;
      if (!daily) {
        failure = "the menu has no daily calendar";
        return;
      }
      daily->Claim();
    }
    for (int i = 0; i < kSettleFrames; ++i) runner->frame();
    engine::GameObject* menu = engine().activeScene().find("Canvas/Menu");
    auto* entrance = menu ? menu->getComponent<UIAnimationsManager>() : nullptr;
    const BgSoundController* music = BgSoundController::Instance();
    if (!entrance) failure = "the menu has no entrance";
    else if (entrance->entranceRunning()) failure = "the menu's entrance is still running";
    else if (!music || !music->music() || !music->music()->isPlaying()) failure = "the menu's music did not start";
  }
  ~MenuRun() {
    runner.reset();
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    engine::setLogStderrLevel(engine::LogLevel::Info);
  }

  engine::Engine& engine() { return runner->engine(); }
  engine::Renderer& renderer() { return engine().service<engine::Renderer>(); }
};

// Each drawable the renderer would draw now, by its object's path (and its
// place among the object's drawables, when there are more), with its quads.
using DrawnNow = std::map<std::string, std::vector<bench::RecordedQuad>>;

void collectDrawn(engine::GameObject& object, DrawnNow& out) {
  if (!object.activeInHierarchy()) return;
  int drawables = 0;
  for (const auto& owned : object.components()) {
    engine::Component* c = owned.get();
    auto* d = dynamic_cast<engine::Drawable*>(c);
    if (!d || !c->enabled() || c->destroyPending()) continue;
    engine::FrameRecord recorder;
    d->draw(recorder);
    const std::string key = object.path() + (drawables++ ? "#" + std::to_string(drawables) : "");
    out[key] = recorder.quads();
  }
  for (const auto& child : object.children()) collectDrawn(*child, out);
}

DrawnNow drawnNow(engine::Engine& e) {
  DrawnNow drawn;
  for (engine::Scene* scene : {&e.activeScene(), &e.persistentScene()})
    for (const auto& root : scene->roots()) collectDrawn(*root, drawn);
  return drawn;
}

// The drawables whose drawing differs from one frame to the next (steps one
// frame, not drawn); a drawable that appears or goes counts too.
std::vector<std::string> changingDrawables(MenuRun& run) {
  const DrawnNow before = drawnNow(run.engine());
  run.runner->frame();
  const DrawnNow after = drawnNow(run.engine());
  std::vector<std::string> changed;
  for (const auto& [key, quads] : after) {
    auto was = before.find(key);
    if (was == before.end() || bench::changedQuads(was->second, quads) > 0) changed.push_back(key);
  }
  for (const auto& [key, quads] : before)
    if (!after.contains(key)) changed.push_back(key);
  return changed;
}

void timeRestingMenu(benchmark::State& state, bool plain) {
  MenuRun run(state.range(0) == 1);
  if (!run.failure.empty()) return state.SkipWithError(run.failure.c_str());
  engine::Renderer& renderer = run.renderer();
  renderer.setPlainDrawing(plain);

  const std::vector<std::string> changing = changingDrawables(run);
  std::string names;
  for (const std::string& n : changing) names += (names.empty() ? "" : ", ") + n;
  // Once a run, not once for each time the benchmark is set up.
  static std::string lastNamed;
  if (!names.empty() && names != lastNamed) {
    std::fprintf(stderr, "the menu never rests: drawn differently every frame: %s\n", names.c_str());
    lastNamed = names;
  }

  const int64_t rendered = renderer.framesRendered(), unchanged = renderer.framesUnchanged();
  for (auto _ : state) {
    renderer.requestFrame();
    run.runner->frame();
    SDL_RenderFlush(renderer.target());
  }
  const double frames = static_cast<double>(state.iterations());
  const int64_t renderedFrames = renderer.framesRendered() - rendered;
  const int64_t unchangedFrames = renderer.framesUnchanged() - unchanged;
  if (renderedFrames + unchangedFrames != state.iterations()) {
    const std::string why = std::to_string(state.iterations()) + " frames asked for, " +
                            std::to_string(renderedFrames) + " rendered, " + std::to_string(unchangedFrames) +
                            " left unchanged";
    return state.SkipWithError(why.c_str());
  }
  if (plain && unchangedFrames != 0) return state.SkipWithError("the plain drawing left frames unrendered");
  state.counters["rendered"] = static_cast<double>(renderedFrames) / frames;
  state.counters["unchanged"] = static_cast<double>(unchangedFrames) / frames;
  state.counters["changing"] = static_cast<double>(changing.size());
}

void BM_MenuAtRest(benchmark::State& state) { timeRestingMenu(state, false); }
void BM_Baseline_MenuDrawnEveryFrame(benchmark::State& state) { timeRestingMenu(state, true); }

BENCHMARK(BM_MenuAtRest)->ArgName("gift_claimed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_MenuDrawnEveryFrame)->ArgName("gift_claimed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
