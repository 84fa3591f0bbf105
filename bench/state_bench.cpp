// Every state of the game (tests/support/game_states.h: each scene, salon
// step, panel, ad over a screen and phase of the contest, the list the
// drawing tests check), headless at 1280 × 720 and 1920 × 1080, each timed
// four ways:
//
//   BM_State_Whole/S                   the whole frame as it plays on (what
//                                      changed is rendered; a frame that
//                                      changes nothing is left as it was)
//   BM_State_Draw/S                    a whole render of the state each time
//   BM_Baseline_PlainSdlState/S        the same pictures drawn by a plain SDL2
//                                      loop in SDL's native formats (the goal
//                                      is read against this one)
//   BM_Baseline_PlainSdlState_Rgba32/S the same loop in RGBA32 throughout
//                                      (1.2-1.4 times slower: it flatters)
//
// scripts/bench-report prints them side by side with the goals. The whole
// frame plays the state on, so it is measured over half a second of play
// from a fresh run each repetition (a panel's bar or an ad moves on after a
// few seconds); the other three do not move the game, and share one run.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/recorded_frame.h"
#include "engine/gfx/renderer.h"
#include "tests/support/game_states.h"

namespace {

using game_states::GameState;
using game_states::StateRun;

constexpr int kWholeFrames = 30;  // half a second of play a repetition
constexpr int kRepetitions = 3;

std::unique_ptr<StateRun> freshRun(const GameState& s, const benchmark::State& state) {
  return game_states::reachState(s, {.width = static_cast<int>(state.range(0)), .height = static_cast<int>(state.range(1))});
}

std::unique_ptr<StateRun>& sharedSlot() {
  static std::unique_ptr<StateRun> run;
  return run;
}

// The run the benchmarks that leave the game where it is share: kept while
// they ask for the same state at the same size, let go by the state's whole
// frame, which comes last.
StateRun& sharedRun(const GameState& s, const benchmark::State& state) {
  std::unique_ptr<StateRun>& run = sharedSlot();
  static std::string key;
  const std::string wanted = s.name + "/" + std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
  if (!run || key != wanted) {
    run.reset();
    run = freshRun(s, state);
    // Let go before the engine's own statics made since go, at exit, when a
    // filtered run never reaches the whole frame.
    std::atexit([] { sharedSlot().reset(); });
    key = run->failure.empty() ? wanted : "";
    if (run->failure.empty()) {
      run->renderer().requestFrame();  // the first drawn frame, which makes every picture's copies
      run->runner().frame();
    }
  }
  return *run;
}

void stateWhole(benchmark::State& state, const GameState& s) {
  sharedSlot().reset();
  auto run = freshRun(s, state);
  if (!run->failure.empty()) return state.SkipWithError(run->failure.c_str());
  engine::Renderer& renderer = run->renderer();
  renderer.requestFrame();  // the first drawn frame, untimed
  run->runner().frame();
  const int64_t rendered = renderer.framesRendered();
  const int64_t copies = renderer.scaledCopiesMade();
  for (auto _ : state) {
    renderer.requestFrame();
    run->runner().frame();
    SDL_RenderFlush(renderer.target());
  }
  if (run->sceneName() != s.scene) state.SkipWithError(("the state left for " + run->sceneName()).c_str());
  const double n = static_cast<double>(state.iterations());
  state.counters["rendered"] = static_cast<double>(renderer.framesRendered() - rendered) / n;
  state.counters["scaled_copies"] = static_cast<double>(renderer.scaledCopiesMade() - copies) / n;
  state.counters["copy_MB"] = static_cast<double>(renderer.copyBytes()) / 1e6;
}

void stateDraw(benchmark::State& state, const GameState& s) {
  StateRun& run = sharedRun(s, state);
  if (!run.failure.empty()) return state.SkipWithError(run.failure.c_str());
  engine::Renderer& renderer = run.renderer();
  for (auto _ : state) {
    renderer.invalidate();
    renderer.drawFrame();
    SDL_RenderFlush(renderer.target());
  }
  state.counters["drawables"] = static_cast<double>(renderer.drawnCount());
}

void statePlain(benchmark::State& state, const GameState& s, bench::PlainPixels pixels) {
  StateRun& run = sharedRun(s, state);
  if (!run.failure.empty()) return state.SkipWithError(run.failure.c_str());
  bench::timePlainLoop(state, run.renderer(), pixels);
}

const bool kRegistered = [] {
  for (const GameState& s : game_states::gameStates()) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
      auto sized = [w = w, h = h](benchmark::internal::Benchmark* b) {
        b->ArgNames({"w", "h"})->Args({w, h})->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
      };
      sized(benchmark::RegisterBenchmark(("BM_State_Draw/" + s.name).c_str(), stateDraw, s)->MinTime(0.1));
      sized(benchmark::RegisterBenchmark(("BM_Baseline_PlainSdlState/" + s.name).c_str(), statePlain, s,
                                         bench::PlainPixels::Native)
                ->MinTime(0.1));
      sized(benchmark::RegisterBenchmark(("BM_Baseline_PlainSdlState_Rgba32/" + s.name).c_str(), statePlain, s,
                                         bench::PlainPixels::Rgba32)
                ->MinTime(0.1));
      if (!s.passing)  // a state of a few frames has no half second of play to time
        sized(benchmark::RegisterBenchmark(("BM_State_Whole/" + s.name).c_str(), stateWhole, s)->Iterations(kWholeFrames));
    }
  }
  return true;
}();

}  // namespace
