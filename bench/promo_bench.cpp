// The main menu while its cross-promotion feed and the four icons download
// from a local HTTPS server (content/promo-sample through
// scripts/promo-server), against the same menu with no feed configured.
// Headless and update only: drawing is the same either way (render_bench
// times it), so what differs is what the download costs the main loop —
// starting the client, handing answers over, storing the icons.
//
// Two questions: is the menu's first frame held up by starting the download
// (the transfers run on the client's own thread), and are the frames while
// it runs slower than frames without it? The frames are paced 2 ms apart
// (not timed), so a download of a few hundred milliseconds spans a hundred
// or so frames, as it would span a few dozen at 60 fps.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/platform/log.h"
#include "engine/runner/runner.h"
#include "game/game_types.h"
#include "game/promo/games_info.h"
#include "tests/support/https_server.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kPace = std::chrono::milliseconds(2);
constexpr int kQuietFrames = 150;  // the baseline's frames, about as many as a download spans

fs::path benchFolder() {
  return fs::temp_directory_path() / ("promo-bench-" + std::to_string(::getpid()));
}

// The sample feed's server, started on first use and kept for the whole
// run; its folder (the request log) goes with it.
struct FeedServer {
  static fs::path logFile() {
    fs::create_directories(benchFolder());
    return benchFolder() / "server.log";
  }
  testing_support::ServerProcess process{
      testing_support::promoServerCommand(fs::path(SALON_SOURCE_DIR) / "content/promo-sample"), logFile()};
  ~FeedServer() {
    std::error_code ec;
    fs::remove_all(benchFolder(), ec);
  }
};

testing_support::ServerProcess* feedServer() {
  static FeedServer server;
  return server.process.ready() ? &server.process : nullptr;
}

// A headless run of the game's main menu, the feed set as --feed-base would.
struct MenuRun {
  fs::path dataDir;
  std::unique_ptr<engine::Runner> runner;
  bool loaded = false;

  explicit MenuRun(const testing_support::ServerProcess* server) {
    engine::setLogStderrLevel(engine::LogLevel::Warning);
    dataDir = fs::temp_directory_path() / ("promo-bench-data-" + std::to_string(::getpid()));
    fs::create_directories(dataDir);
    engine::RunOptions o;
    o.headless = true;
    o.dataDir = dataDir.string();
    o.scene = "MyMainMenu";
    if (server) {
      o.feedBase = server->url;
      o.feedCa = server->ca;
    }
    engine::GameSetup setup;
    setup.gameId = "snip-and-style-bench";
    setup.registerTypes = registerGameTypes;
    runner = std::make_unique<engine::Runner>(o, std::move(setup));
    loaded = runner->start();
  }
  ~MenuRun() {
    runner.reset();
    std::error_code ec;
    fs::remove_all(dataDir, ec);
  }

  size_t pending() {
    auto* http = runner->engine().findService<engine::net::HttpClient>();
    return http ? http->pendingCount() : 0;
  }
  size_t icons() const {
    size_t n = 0;
    for (const GamesData& g : GamesInfo::Instance().gamesData) n += g.appIcon != nullptr;
    return n;
  }
  // One frame, timed.
  double frameSeconds() {
    const auto began = Clock::now();
    runner->frame();
    return std::chrono::duration<double>(Clock::now() - began).count();
  }
};

// The first frame of the menu (every component's start, the feed's request
// among them), with the feed (argument 1) and without (0).
void BM_MenuFirstFrame(benchmark::State& state) {
  const bool withFeed = state.range(0) == 1;
  testing_support::ServerProcess* server = withFeed ? feedServer() : nullptr;
  if (withFeed && !server) return state.SkipWithError("scripts/promo-server did not start (is openssl installed?)");
  for (auto _ : state) {
    state.PauseTiming();
    {
      MenuRun run(server);
      if (!run.loaded) {
        state.SkipWithError("the menu did not load");
        break;
      }
      state.ResumeTiming();
      run.runner->frame();
      state.PauseTiming();
      if (withFeed && run.pending() == 0) {
        state.SkipWithError("the menu asked for no feed");
        break;
      }
      // The download finishes untimed, so the next visit starts alone.
      const auto deadline = Clock::now() + std::chrono::seconds(20);
      while (run.pending() > 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(kPace);
        run.runner->frame();
      }
    }
    state.ResumeTiming();
  }
}

// Every frame from the first one after the menu opened until the feed and
// the four icons are in; the iteration's time is the mean frame.
void BM_MenuFramesWhileDownloading(benchmark::State& state) {
  testing_support::ServerProcess* server = feedServer();
  if (!server) return state.SkipWithError("scripts/promo-server did not start (is openssl installed?)");
  double slowest = 0, frames = 0, downloadSeconds = 0;
  for (auto _ : state) {
    MenuRun run(server);
    if (!run.loaded) return state.SkipWithError("the menu did not load");
    run.runner->frame();
    const auto began = Clock::now();
    const auto deadline = began + std::chrono::seconds(20);
    double total = 0;
    int n = 0;
    while ((run.pending() > 0 || run.icons() < 4) && Clock::now() < deadline) {
      std::this_thread::sleep_for(kPace);
      const double t = run.frameSeconds();
      total += t;
      slowest = std::max(slowest, t);
      ++n;
    }
    if (run.icons() != 4) return state.SkipWithError("the four icons did not come within 20 s");
    downloadSeconds += std::chrono::duration<double>(Clock::now() - began).count();
    frames += n;
    state.SetIterationTime(total / std::max(n, 1));
  }
  const double visits = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["frames"] = frames / visits;
  state.counters["download_ms"] = downloadSeconds / visits * 1000;
  state.counters["slowest_us"] = slowest * 1e6;
}

// The baseline: the same menu with no feed, as many frames paced alike.
void BM_Baseline_MenuFramesWithoutFeed(benchmark::State& state) {
  double slowest = 0;
  for (auto _ : state) {
    MenuRun run(nullptr);
    if (!run.loaded) return state.SkipWithError("the menu did not load");
    run.runner->frame();
    double total = 0;
    for (int i = 0; i < kQuietFrames; ++i) {
      std::this_thread::sleep_for(kPace);
      const double t = run.frameSeconds();
      total += t;
      slowest = std::max(slowest, t);
    }
    if (run.pending() != 0) return state.SkipWithError("a request without a feed");
    state.SetIterationTime(total / kQuietFrames);
  }
  state.counters["frames"] = kQuietFrames;
  state.counters["slowest_us"] = slowest * 1e6;
}

BENCHMARK(BM_MenuFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(40);
BENCHMARK(BM_MenuFramesWhileDownloading)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(BM_Baseline_MenuFramesWithoutFeed)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
