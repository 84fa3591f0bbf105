// The browser's side of runFromCommandLine. The page's main thread must never
// block, so the run is set going and main returns: first the data folder is
// taken (one tab of the game at a time, through the Web Locks API) and its
// stored files are read from IndexedDB, then the runner starts and its
// frames run as the page's animation callback, paced as on the desktop.
#include <SDL.h>
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/runner/runner.h"

namespace engine {

namespace {

struct WebRun {
  RunOptions options;
  GameSetup setup;
  std::unique_ptr<Runner> runner;
  // The page's animation callbacks come at the display's rate (60, 90,
  // 120 Hz...), each after a vsync: frames are kept to --fps on the clock's
  // grid, whatever the display says of its presents.
  std::optional<FramePacer> pacer;
  FramePacer::Clock::time_point due{};
};
WebRun* g_run = nullptr;  // lives as long as the page

// Where the game's files go in the browser's file system: the data folder is
// an IndexedDB mount, the content is preloaded, photos are handed out.
constexpr const char* kDataFolder = "/data";
constexpr const char* kContentFolder = "/content";
constexpr const char* kPicturesFolder = "/pictures";

void endRun() {
  if (!g_run || !g_run->runner) return;
  emscripten_cancel_main_loop();
  const int status = g_run->runner->finish();
  EM_ASM({ if (Module.onGameEnded) Module.onGameEnded($0); }, status);
}

void frameCallback() {
  Runner& runner = *g_run->runner;
  // A run on the manual clock (--fixed-step) steps once a callback.
  if (!g_run->pacer) {
    if (!runner.frame()) endRun();
    return;
  }
  // The display's refresh and the frame grid drift against each other by a
  // fraction of a frame: a callback up to a quarter of an interval early
  // runs the frame rather than waiting a whole refresh more (at 120 Hz the
  // callbacks in between come half an interval early and wait).
  if (g_run->due - FramePacer::Clock::now() > g_run->pacer->interval() / 4) return;
  if (!runner.frame()) {
    endRun();
    return;
  }
  g_run->due = g_run->pacer->nextFrameAt(FramePacer::Clock::now());
}

// Takes the lock of the data folder, mounts it and reads it, then calls back
// salonWebStart(1); salonWebStart(0) when another tab holds the lock.
EM_JS(void, openDataFolder, (const char* folder), {
  var path = UTF8ToString(folder);
  function mountAndRead() {
    try { FS.mkdirTree(path); } catch (e) {}
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(err) {
      if (err) console.error('data folder: the stored files cannot be read (' + err + '); playing without them');
      Module['_salonWebStart'](1);
    });
  }
  if (typeof navigator !== 'undefined' && navigator.locks && navigator.locks.request) {
    navigator.locks.request('snip-and-style-data', {ifAvailable: true}, function(lock) {
      if (!lock) { Module['_salonWebStart'](0); return; }
      mountAndRead();
      return new Promise(function() {});  // held as long as the page lives
    });
  } else {
    mountAndRead();  // no Web Locks: a browser of one tab at a time
  }
});

}  // namespace

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void salonWebStart(int ownsDataFolder) {
  using namespace engine;
  if (!ownsDataFolder) {
    std::cerr << "salon: the game is open in another tab; this one does not start\n";
    EM_ASM({ if (Module.onOpenElsewhere) Module.onOpenElsewhere(); });
    return;
  }
  g_run->runner = std::make_unique<Runner>(g_run->options, std::move(g_run->setup));
  if (!g_run->runner->start()) {
    endRun();
    return;
  }
  EM_ASM({ if (Module.onGameStarted) Module.onGameStarted(); });
  if (!g_run->options.headless && !g_run->options.fixedStep) g_run->pacer.emplace(g_run->options.fps);
  emscripten_set_main_loop(frameCallback, 0, false);
}

namespace engine {

int runFromCommandLine(int argc, char** argv, GameSetup setup) {
  // The page's argv[0] is emscripten's "this.program": messages carry the
  // game's own name instead.
  std::string program = setup.gameId;
  std::vector<char*> args(argv, argv + argc);
  if (args.empty()) args.push_back(nullptr);
  args[0] = program.data();
  int status = 0;
  std::optional<RunOptions> options = parseCommandLine(static_cast<int>(args.size()), args.data(), setup, status);
  if (!options) return status;
  if (options->dataDir.empty()) options->dataDir = kDataFolder;
  if (options->content.empty()) options->content = kContentFolder;
  if (options->picturesDir.empty()) options->picturesDir = kPicturesFolder;
  // The page draws through WebGL, the browser's graphics card (no /dev/dri
  // to find here); SDL_RENDER_DRIVER from the page still wins.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  g_run = new WebRun{std::move(*options), std::move(setup), nullptr};
  openDataFolder(g_run->options.dataDir.c_str());
  return 0;
}

}  // namespace engine
