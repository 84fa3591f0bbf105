// The runner: one run of the game, used by the `salon` executable and by the
// in-process test host alike. It sets up the process context (data folder,
// settings, log file), the engine and its frontend, loads the first scene of
// the build, then steps frames, feeding script steps in through the pointer
// and writing the trace, until the run ends. In a window, the script's
// pointer steps go in as the window's own mouse events, so they take the
// player's path; headless, straight into the Pointer.
//
// A window run on the wall clock is paced to --fps (frame_pacer.h), and its
// trace tells how the frames went: "first-frame" once the renderer has drawn
// a frame, with "monotonic" (steady_clock seconds); "frame-over" for each
// frame whose work (from its start through the present, without the pacing
// sleep) took longer than the frame interval, with "workMs"; and on "end",
// "slowestFrameMs", "slowestFrame" and "framesOver"; "window" with x, y, w, h
// whenever the window's drawing area moves or changes size on the screen.
//
// Exit status: 0 at a normal end, 1 when the game cannot start (no display
// for a window run, no scene list, its first scene is broken), 2 for bad
// options or a bad script, 3 when a script step's selector finds nothing.
// Each error is told once, on standard error through the log.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/runner/frame_pacer.h"
#include "engine/platform/instance_lock.h"
#include "engine/runner/frame_work.h"
#include "engine/runner/frontend.h"
#include "engine/runner/run_options.h"
#include "engine/runner/script.h"
#include "engine/runner/trace.h"

namespace engine {

struct GameSetup {
  std::string gameId;                  // names the data folder
  std::function<void()> registerTypes; // one line per component type
  std::function<std::unique_ptr<Frontend>(const RunOptions&)> makeFrontend;  // null: draw nothing
  std::string picturesSubfolder;       // the game's folder among the player's pictures; empty: gameId
  std::string displayName;             // the game's name for people (--version); empty: gameId
  std::string version;                 // --version and the log's run header
  // Tells the player something before any window opens (a message box);
  // null or headless: standard error only.
  std::function<void(const std::string& text)> tellPlayer;
};

class Runner {
 public:
  Runner(RunOptions options, GameSetup setup);
  ~Runner();

  // Sets up and loads the first scene. False when the run is already over
  // (see status()): bad script, empty build, broken first scene.
  bool start();
  // One frame. False once the run is over.
  bool frame();
  // Writes the end of the trace and the dump; returns the exit status.
  int finish();
  // start, frames until the end, finish.
  int run();

  Engine& engine() { return *engine_; }
  Pointer& pointer() { return engine_->service<Pointer>(); }
  Frontend* frontend() { return frontend_.get(); }
  const RunOptions& options() const { return options_; }
  int status() const { return status_; }
  bool over() const { return over_; }

 private:
  void runDueSteps(double now);
  // A scripted pointer event: through the window's mouse when there is one.
  void sendPointer(PointerEvent::Kind kind, Vec2 screen);
  void sendTouch(PointerEvent::Kind kind, Vec2 screen);
  void endWith(int status, const std::string& why);
  // The "first-frame" trace line, once the renderer has drawn a frame.
  void noteFirstFrame();
  // A "window" trace line whenever the window's area on the screen changes
  // (as the window system has it: where the player sees it).
  void traceWindowArea();
  // A window run on the wall clock: records the frame's work and sleeps
  // until the next frame is due.
  void pace(FramePacer::Clock::time_point began, FramePacer::Clock::time_point worked);
  void hookTrace();
  // Full screen (F11, Alt+Return) and quit (Ctrl+Q), whatever the screen.
  void hookAppKeys();
  // The lines that open each run's part of the log.
  void logRunHeader();

  RunOptions options_;
  GameSetup setup_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Frontend> frontend_;
  Trace trace_;
  std::vector<ScriptStep> steps_;
  size_t nextStep_ = 0;
  struct Drag { Vec2 from, to; double start, seconds; };
  std::vector<Drag> drags_;
  std::optional<Vec2> releaseNextFrame_;
  std::optional<Vec2> liftNextFrame_;  // a scripted touch's lift
  bool fingerDown_ = false;            // a scripted touch is on the glass
  std::optional<FramePacer> pacer_;  // set for window runs on the wall clock
  FrameWork work_;
  bool firstFrameWritten_ = false;
  std::optional<ScreenRect> windowArea_;
  int logListener_ = 0;
  InstanceLock lock_;  // held for the whole run
  int status_ = 0;
  bool over_ = false;
  bool finished_ = false;
};

// The run options of a command line. Nothing when the run ends here, with
// its exit status: a bad command line says why on stderr (2); --help and
// --version answer on stdout (0).
std::optional<RunOptions> parseCommandLine(int argc, char** argv, const GameSetup& setup, int& status);

// Parses the command line and runs. The body of `main`. On the desktop it
// returns the exit status at the end of the run; in the browser it sets the
// run going on the page's animation frames and returns at once
// (command_line_native.cpp, command_line_web.cpp).
int runFromCommandLine(int argc, char** argv, GameSetup setup);

}  // namespace engine
