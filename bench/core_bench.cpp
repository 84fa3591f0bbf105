// Engine core benchmarks: per-frame update dispatch, routine resumes and
// scene loading. Each engine figure has a baseline timed in the same run (the
// least the same work could cost without the engine), so bench/RESULTS.md can
// show how much the engine adds on top.
//
// Every benchmark reports `time_per_item`: the time per component updated,
// per routine resumed, or per scene loaded.
//
// This file holds the one main() of the benchmarks executable; other bench/
// files only register benchmarks.

#include <benchmark/benchmark.h>

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/platform/log.h"
#include "engine/serial/scene_loader.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kComponentsPerObject = 10;
constexpr int kComponents = kObjects * kComponentsPerObject;

// Owners of the routines; disabled after starting them so the step times
// routine resumes, not update dispatch as well.
constexpr int kRoutineOwners = 1000;
constexpr int kRoutinesPerOwner = 10;
constexpr int kRoutines = kRoutineOwners * kRoutinesPerOwner;

constexpr int kSceneRoots = 10;
constexpr int kChildrenPerRoot = 99;  // 10 roots + 990 children = 1000 objects

// Seconds per item (shown as "2.8ns"), whatever an iteration's item count is.
void reportTimePerItem(benchmark::State& state, double itemsPerIteration) {
  state.SetItemsProcessed(static_cast<int64_t>(itemsPerIteration) * state.iterations());
  state.counters["time_per_item"] = benchmark::Counter(
      itemsPerIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void stepFrame(engine::Engine& e) {
  static_cast<engine::ManualClock&>(e.clock()).advance(1.0 / 60);
  e.step();
}

// The cheapest update a component can have that still touches its own state.
class Ticker : public engine::Component {
  ENGINE_COMPONENT(Ticker)
  int64_t ticks = 0;
  void update() override { ++ticks; }
};

class RoutineOwner : public engine::Component {
  ENGINE_COMPONENT(RoutineOwner)
};

// A simple component for the scene file, with a couple of fields to read.
class BenchSwatch : public engine::Component {
  ENGINE_COMPONENT(BenchSwatch)
  float hue = 0;
  int32_t shade = 0;
  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, hue, shade); }
};

// Builds kObjects objects with kComponentsPerObject Tickers each and runs one
// frame so every Ticker has started and sits in the update list.
std::vector<Ticker*> populateTickers(engine::Engine& e) {
  std::vector<Ticker*> tickers;
  tickers.reserve(kComponents);
  for (int o = 0; o < kObjects; ++o) {
    engine::GameObject& obj = e.createObject("Object" + std::to_string(o));
    for (int c = 0; c < kComponentsPerObject; ++c) tickers.push_back(&obj.addComponent<Ticker>());
  }
  stepFrame(e);
  return tickers;
}

bool allTicked(const std::vector<Ticker*>& tickers, int64_t atLeast) {
  for (const Ticker* t : tickers)
    if (t->ticks < atLeast) return false;
  return true;
}

// ---------------------------------------------------------------- 1. update dispatch

void BM_EngineStep_UpdateDispatch(benchmark::State& state) {
  engine::Engine e;
  const std::vector<Ticker*> tickers = populateTickers(e);
  if (e.updateListSize() != kComponents) {
    state.SkipWithError("update list does not hold every Ticker");
    return;
  }
  for (auto _ : state) stepFrame(e);
  if (!allTicked(tickers, static_cast<int64_t>(state.iterations()))) state.SkipWithError("a Ticker missed frames");
  reportTimePerItem(state, kComponents);
}
BENCHMARK(BM_EngineStep_UpdateDispatch);

// Baseline: the same virtual update() on the same components, in a bare loop.
void BM_Baseline_VirtualUpdateLoop(benchmark::State& state) {
  engine::Engine e;
  const std::vector<Ticker*> tickers = populateTickers(e);
  const std::vector<engine::Component*> components(tickers.begin(), tickers.end());
  for (auto _ : state) {
    for (engine::Component* c : components) c->update();
    benchmark::ClobberMemory();
  }
  reportTimePerItem(state, kComponents);
}
BENCHMARK(BM_Baseline_VirtualUpdateLoop);

// ---------------------------------------------------------------- 2. routine resumes

engine::Routine spinForever() {
  for (;;) co_await engine::nextFrame();
}

void BM_EngineStep_RoutineResume(benchmark::State& state) {
  engine::Engine e;
  for (int o = 0; o < kRoutineOwners; ++o) {
    engine::GameObject& obj = e.createObject("Owner" + std::to_string(o));
    auto& owner = obj.addComponent<RoutineOwner>();
    for (int r = 0; r < kRoutinesPerOwner; ++r) owner.startRoutine(spinForever());
    owner.setEnabled(false);  // its routines go on; its update is out of the frame
  }
  stepFrame(e);
  if (e.routines().count() != kRoutines || e.updateListSize() != 0) {
    state.SkipWithError("routines not all running, or owners still updating");
    return;
  }
  for (auto _ : state) stepFrame(e);
  reportTimePerItem(state, kRoutines);
}
BENCHMARK(BM_EngineStep_RoutineResume);

// Baseline: the least a coroutine resume costs, a frame that only suspends.
struct BareCoroutine {
  struct promise_type {
    BareCoroutine get_return_object() {
      return {std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  std::coroutine_handle<promise_type> handle;
};

BareCoroutine bareSpin() {
  for (;;) co_await std::suspend_always{};
}

void BM_Baseline_BareCoroutineResume(benchmark::State& state) {
  std::vector<std::coroutine_handle<>> frames;
  frames.reserve(kRoutines);
  for (int i = 0; i < kRoutines; ++i) frames.push_back(bareSpin().handle);
  for (auto _ : state) {
    for (std::coroutine_handle<> h : frames) h.resume();
    benchmark::ClobberMemory();
  }
  for (std::coroutine_handle<> h : frames) h.destroy();
  reportTimePerItem(state, kRoutines);
}
BENCHMARK(BM_Baseline_BareCoroutineResume);

// ---------------------------------------------------------------- 3. scene loading

// 10 roots × 99 children, every object placed, every other one with a swatch.
std::string makeSceneText() {
  using nlohmann::json;
  int n = 0;
  auto makeObject = [&n](const std::string& name) {
    json o = {{"name", name}, {"position", {n % 37 * 4.5, n % 23 * -2.0}}};
    if (n % 2 == 0)
      o["components"] = json::array({{{"type", "BenchSwatch"}, {"fields", {{"hue", n * 0.25}, {"shade", n % 7}}}}});
    ++n;
    return o;
  };
  json objects = json::array();
  for (int r = 0; r < kSceneRoots; ++r) {
    json root = makeObject("Root" + std::to_string(r));
    json children = json::array();
    for (int c = 0; c < kChildrenPerRoot; ++c) children.push_back(makeObject("Item" + std::to_string(c)));
    root["children"] = std::move(children);
    objects.push_back(std::move(root));
  }
  return json{{"objects", std::move(objects)}}.dump();
}

size_t countObjects(const engine::GameObject& o) {
  size_t n = 1;
  for (const auto& c : o.children()) n += countObjects(*c);
  return n;
}

void BM_BuildScene_1000Objects(benchmark::State& state) {
  const std::string text = makeSceneText();
  {
    engine::SceneBuildResult check = engine::buildScene(text, "bench.json", "Bench", 0);
    size_t objects = 0;
    if (check.scene)
      for (const auto& root : check.scene->roots()) objects += countObjects(*root);
    if (objects != kSceneRoots * (1 + kChildrenPerRoot)) {
      state.SkipWithError(check.errors.empty() ? "wrong object count" : check.errors.front().c_str());
      return;
    }
  }
  for (auto _ : state) {
    engine::SceneBuildResult result = engine::buildScene(text, "bench.json", "Bench", 0);
    benchmark::DoNotOptimize(result.scene.get());
    // Tearing the scene down does not count as loading it.
    state.PauseTiming();
    result = {};
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
  reportTimePerItem(state, 1);
}
BENCHMARK(BM_BuildScene_1000Objects)->Unit(benchmark::kMillisecond);

// Baseline: parsing the same text, which buildScene has to do first anyway.
void BM_Baseline_JsonParse(benchmark::State& state) {
  const std::string text = makeSceneText();
  for (auto _ : state) {
    nlohmann::json doc = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(doc.size());
    state.PauseTiming();
    doc = nullptr;
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
  reportTimePerItem(state, 1);
}
BENCHMARK(BM_Baseline_JsonParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // A skipped check should say why on stderr, but per-frame chatter would only cost time.
  engine::setLogStderrLevel(engine::LogLevel::Warning);
  engine::registry().add<BenchSwatch>();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
