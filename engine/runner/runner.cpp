/*
 * Plays one run of the game from parsed options to exit status. start() prepares the data folder,
 * log, engine, script, window and first scene in an order where later steps lean on earlier ones;
 * frame() then takes input, moves the clock, plays due script steps, steps the engine and decides
 * whether to go on; finish() writes the closing records. The desktop loops over frame() in run(),
 * while the browser calls the same three from its page callbacks. Whatever ends the run sets a
 * shared flag, which the next look at it in frame() turns into false.
 */
#include "engine/runner/runner.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iostream>

#include "engine/adnet/ad_network.h"
#include "engine/audio/audio.h"
#include "engine/core/app_focus.h"
#include "engine/core/asset.h"
#include "engine/core/process_context.h"
#include "engine/engine_types.h"
#include "engine/gfx/renderer.h"
#include "engine/input/keyboard.h"
#include "engine/input/pad_buttons.h"
#include "engine/input/quit_request.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/installed_content.h"
#include "engine/i18n/language_choice.h"
#include "engine/platform/log.h"
#include "engine/platform/off_thread.h"
#include "engine/platform/os_services.h"
#include "engine/platform/pictures_folder.h"
#include "engine/platform/random.h"
#include "engine/runner/frame_wait.h"
#include "engine/serial/json_input.h"
#include "engine/serial/scene_dump.h"

namespace engine {

// Only stores its arguments; folders, the engine and the window wait for start(), which can report
// failure.
Runner::Runner(RunOptions options, GameSetup setup) : options_(std::move(options)), setup_(std::move(setup)) {}

// Takes things down in dependency order. Callbacks that hold this Runner are unhooked from the log
// and the OS services first, and the frontend goes while the engine it was opened with still
// exists.
Runner::~Runner() {
  // Covers a Runner dropped without finish(), so the closing trace line and the dump are still
  // written.
  if (!finished_ && engine_) finish();
  if (logListener_) removeLogListener(logListener_);
  os().onUrlOpened = nullptr;
  os().onQuit = nullptr;
  os().onShare = nullptr;
  // SDL counts its subsystems without a lock: a sound device probe still
  // running must be over before the window lets go of SDL's video.
  if (engine_)
    if (Audio* audio = engine_->findService<Audio>()) audio->waitForOpening();
  if (frontend_) frontend_->close();
  frontend_.reset();
  engine_.reset();
  waitForOffThreadJobs();  // a photo still being written is not cut short
}

// Only records the end; the caller still has to return. A status of 0 logs the reason as
// information, any other as an error.
void Runner::endWith(int status, const std::string& why) {
  if (!why.empty()) {
    if (status == 0) logInfo(why);
    else logError(why);
  }
  status_ = status;
  over_ = true;
}

// Turns what happens in the run into trace lines. It needs the engine, and comes before the first
// scene loads so that this scene's switch and errors can be recorded too. The log listener and the
// OS callbacks outlive the engine, so the destructor removes them by hand.
void Runner::hookTrace() {
  trace_.attach(engine_.get());
  logListener_ = addLogListener([this](LogLevel level, std::string_view text) {
    trace_.write({{"event", "log"}, {"level", logLevelName(level)}, {"text", std::string(text)}});
  });
  os().onUrlOpened = [this](const std::string& url) { trace_.write({{"event", "url"}, {"url", url}}); };
  os().onQuit = [this] { trace_.write({{"event", "quit"}}); };
  os().onShare = [this](const std::string& subject, const std::string& text) {
    trace_.write({{"event", "share"}, {"subject", subject}, {"text", text}});
  };
  engine_->addErrorListener([this](const CaughtError& e) {
    trace_.write({{"event", "error"},
                  {"component", e.componentType},
                  {"object", e.objectPath},
                  {"callback", e.callback},
                  {"text", e.text}});
  });
  engine_->scenes().addSwitchListener(
      [this](const std::string& name) { trace_.write({{"event", "scene"}, {"name", name}}); });
  engine_->service<adnet::AdNetwork>().addListener(
      [this](adnet::AdFormat format, const std::string& what, const nlohmann::json& details) {
        nlohmann::json line = {{"event", "ad"}, {"format", adnet::formatName(format)}, {"what", what}};
        // Details fill in further keys but cannot replace "event", "format" or "what".
        if (details.is_object())
          for (const auto& [key, value] : details.items())
            if (!line.contains(key)) line[key] = value;
        trace_.write(std::move(line));
      });
  pointer().addClickListener([this](GameObject& target) {
    trace_.write({{"event", "click"}, {"target", target.path()}});
  });
  engine_->service<Keyboard>().addListener(
      [this](const KeyChord& chord) { trace_.write({{"event", "key"}, {"key", keyChordName(chord)}}); });
}

void Runner::hookAppKeys() {
  // Above every screen's keys: no panel can keep the player from these.
  engine_->service<Keyboard>().addHandler(kAppKeyPriority, [this](const KeyChord& k) {
    // Modifiers must match exactly, so Shift+F11 or Ctrl+Alt+Q passes on to other handlers.
    const bool plain = !k.ctrl && !k.alt && !k.shift;
    if ((plain && k.key == "F11") || (k.alt && !k.ctrl && !k.shift && k.key == "Return")) {
      // The key counts as handled even when there is no window to switch, so no screen below
      // reacts to it.
      if (!frontend_ || !frontend_->toggleFullScreen())
        logInfo("full screen (" + keyChordName(k) + "): no window in this run; nothing to switch");
      return true;
    }
    if (k.ctrl && !k.alt && !k.shift && k.key == "Q") {
      // Only a request: frame() sees it after the engine's step, runs the quit handlers and ends
      // the run.
      os().quit();
      return true;
    }
    return false;
  });
}

// Returns false with the status already set when the run cannot go on; the caller should still
// call finish() for that status. Bad options, ads files and scripts give 2, while a held data
// folder, a missing window or unloadable scenes give 1.
bool Runner::start() {
  const std::filesystem::path data = resolveDataFolder(options_.dataDir, setup_.gameId);
  // One copy at a time writes the folder, or the last writer wins.
  bool savesOff = false;
  std::string lockProblem;
  if (ensureFolder(data, &lockProblem)) {
    // Another copy holding the folder ends this start unless --without-saving was given. A lock
    // that fails for some other reason only warns, so the player can still play.
    switch (lock_.take(data, &lockProblem)) {
      case InstanceLock::Outcome::Taken:
        break;
      case InstanceLock::Outcome::HeldByAnother:
        if (options_.withoutSaving) {
          savesOff = true;
          logWarning("another copy of the game is running on '" + data.string() +
                     "': playing without saving (--without-saving)");
          break;
        } else {
          logError("the game is already running on '" + data.string() +
                   "'; close the other copy first (or start this one with --without-saving to play without saving)");
          if (!options_.headless && setup_.tellPlayer)
            setup_.tellPlayer("The game is already running in another window.\nClose it first, then start the game again.");
          status_ = 1;
          over_ = true;
          return false;
        }
      case InstanceLock::Outcome::Failed:
        logWarning("instance lock: " + lockProblem + "; playing on without it");
        break;
    }
  }
  // Comes before the uses of current() below, which put the picture folder and feed options into
  // the new context.
  ProcessContext::reset(data, savesOff);
  // Headless and fixed-step runs are flagged as one case, and the game id stands in when the setup
  // names no subfolder.
  ProcessContext::current().single<PicturesFolder>().path = resolvePicturesFolder(
      {options_.picturesDir, options_.headless || options_.fixedStep, data,
       setup_.picturesSubfolder.empty() ? setup_.gameId : setup_.picturesSubfolder});
  ProcessContext::current().single<FeedOptions>() = {options_.feedBase, options_.feedCa};
  // The copy that holds the folder has its log there, so a run without saving leaves that file
  // alone.
  if (!savesOff) setLogFile(data / "log.txt");
  logRunHeader();
  // --content, else an installed copy's own content, else the build's.
  if (!options_.content.empty()) {
    setContentRoot(options_.content);
  } else if (const auto installed = installedContentFolder(runningExecutable(), setup_.gameId)) {
    setContentRoot(*installed);
    logDebug("content: the installed copy in " + installed->string());
  }
  switchLanguage(startLanguage(settings().getInt(kLanguageSetting, 0)));
  // Seeded before any scene loads, so that random draws made while loading repeat as well.
  if (options_.seed) seedRandom(*options_.seed);
  // Done before hookTrace, which sets its callbacks on the current OS services.
  setOs(nullptr);

  std::string error;
  // Opened before the engine exists, so an unwritable trace file ends the run early and hookTrace
  // finds the trace ready.
  if (!options_.trace.empty() && !trace_.open(options_.trace, error)) {
    endWith(2, error);
    return false;
  }

  registerEngineTypes();
  if (setup_.registerTypes) setup_.registerTypes();
  std::unique_ptr<Clock> clock;
  // A manual clock moves only when frame() advances it, so game time does not depend on how fast
  // the machine is.
  if (options_.headless || options_.fixedStep) clock = std::make_unique<ManualClock>();
  else clock = std::make_unique<WallClock>();
  engine_ = std::make_unique<Engine>(std::move(clock));
  // Exists only on the wall clock. frame() and finish() take its absence to mean that there is no
  // waiting and no work figures to report.
  if (!options_.headless && !options_.fixedStep) pacer_.emplace(options_.fps);
  hookTrace();
  hookAppKeys();

  if (!options_.adsConfig.empty()) {
    std::string adsError;
    std::optional<adnet::NetworkConfig> config;
    // Reading and parsing share one error string, so the single check below reports whichever of
    // them failed.
    if (std::optional<nlohmann::json> doc = readJsonFile(options_.adsConfig, adsError))
      config = adnet::parseNetworkConfig(*doc, adsError);
    if (!config) {
      endWith(2, "bad ads file " + options_.adsConfig + ": " + adsError);
      return false;
    }
    engine_->service<adnet::AdNetwork>().configure(std::move(*config));
  }

  if (!options_.script.empty()) {
    std::string scriptError;
    // A script is JSON like any other file: a huge one is refused unread.
    std::optional<std::string> text = readWholeFile(options_.script, &scriptError, JsonLimits{}.maxBytes);
    std::optional<std::vector<ScriptStep>> steps;
    // An unread file leaves the steps empty with the read error in place, so the check below
    // covers both failures.
    if (text) steps = parseScript(*text, scriptError);
    if (!steps) {
      endWith(2, "bad script " + options_.script + ": " + scriptError);
      return false;
    }
    steps_ = std::move(*steps);
  }

  if (setup_.makeFrontend) frontend_ = setup_.makeFrontend(options_);
  // A run may have no frontend at all and then goes on undrawn. One that fails to open is dropped
  // here, so the destructor does not close it.
  if (frontend_ && !frontend_->open(*engine_, options_, error)) {
    // A player's run with nothing to show it on ends, rather than playing
    // unseen until killed.
    frontend_.reset();
    endWith(1, error);
    return false;
  }

  const std::string buildFile = (contentRoot() / "scenes" / "build.json").string();
  // Tested from left to right: the file is there, it loads, and it names at least one scene.
  if (!std::filesystem::exists(buildFile) || !engine_->scenes().loadBuildList(buildFile) ||
      engine_->scenes().buildList().empty()) {
    endWith(1, "no scene to show: no scene list in " + buildFile + " (is the content folder right?)");
    return false;
  }
  if (!options_.scene.empty()) {
    // A name missing from the build is a bad option, status 2; a listed scene that will not load
    // is a broken game, status 1.
    if (engine_->scenes().buildIndexOf(options_.scene) < 0) {
      endWith(2, "--scene: '" + options_.scene + "' is not in the build");
      return false;
    }
    if (!engine_->scenes().loadScene(options_.scene)) {
      endWith(1, "the start scene '" + options_.scene + "' cannot be loaded");
      return false;
    }
  } else if (!engine_->scenes().loadScene(0)) {
    endWith(1, "the first scene of the build cannot be loaded");
    return false;
  }
  // Wake the first scene before the first frame, as a fresh start would.
  engine_->scenes().applyPendingSwitch();
  return true;
}

// Tries the window's own input path first, so a scripted press travels the way a player's does;
// injecting is the fallback.
void Runner::sendPointer(PointerEvent::Kind kind, Vec2 screen) {
  const PointerEvent event{kind, screen};
  if (!frontend_ || !frontend_->sendPointer(event)) pointer().inject(event);
}

void Runner::sendTouch(PointerEvent::Kind kind, Vec2 screen) {
  const PointerEvent event{kind, screen};
  if (!frontend_ || !frontend_->sendTouch(event)) pointer().inject(event);
}

// Plays the script up to this moment. Releases owed from the last frame go first, then running
// drags, then newly due steps, so a click begun now stays down through a whole engine step. A
// selector that finds nothing ends the run and leaves the remaining steps unplayed.
void Runner::runDueSteps(double now) {
  using Kind = PointerEvent::Kind;
  Pointer& p = pointer();
  if (releaseNextFrame_) {
    sendPointer(Kind::Release, *releaseNextFrame_);
    releaseNextFrame_.reset();
  }
  if (liftNextFrame_) {
    sendTouch(Kind::Release, *liftNextFrame_);
    liftNextFrame_.reset();
    fingerDown_ = false;
  }
  // The index moves on only when a drag stays; erasing one brings the next into its place.
  for (size_t i = 0; i < drags_.size();) {
    Drag& d = drags_[i];
    // The share of the way covered: a drag begun at 2.0 and lasting 0.5 s is halfway at 2.25. A
    // length of zero counts as done and avoids dividing by zero.
    const double f = d.seconds <= 0 ? 1 : (now - d.start) / d.seconds;
    if (f >= 1) {
      // The last move lands exactly on the target, since the frame before may have stopped short
      // of it.
      sendPointer(Kind::Move, d.to);
      sendPointer(Kind::Release, d.to);
      drags_.erase(drags_.begin() + static_cast<long>(i));
      continue;
    }
    sendPointer(Kind::Move, d.from + (d.to - d.from) * static_cast<float>(f));
    ++i;
  }
  // The small allowance lets a step at 1.0 play in its frame when the added-up frame times come
  // out a hair below 1.0. Steps go in list order, so one not yet due holds back those behind it.
  while (nextStep_ < steps_.size() && steps_[nextStep_].at <= now + 1e-9) {
    const ScriptStep& s = steps_[nextStep_++];
    std::string why;
    // Finds the screen point of a selector; when there is none, it traces the reason and ends the
    // run with status 3, and the step must return.
    auto point = [&](const nlohmann::json& sel) {
      std::optional<Vec2> pt = resolveSelector(*engine_, p, sel, why);
      if (!pt) {
        trace_.write({{"event", "error"}, {"text", "script step '" + s.action + "': " + why}});
        endWith(3, "script step '" + s.action + "': " + why);
      }
      return pt;
    };
    if (s.action == "click") {
      auto pt = point(s.target);
      if (!pt) return;
      sendPointer(Kind::Press, *pt);
      releaseNextFrame_ = *pt;
    } else if (s.action == "press" || s.action == "move") {
      auto pt = point(s.target);
      if (!pt) return;
      sendPointer(s.action == "press" ? Kind::Press : Kind::Move, *pt);
    } else if (s.action == "release") {
      // Where this frame's moves leave the finger, not where the last
      // frame's did: a move and a release may come in the same frame.
      sendPointer(Kind::Release, p.pendingScreenPosition());
    } else if (s.action == "drag") {
      // Both ends are found before the press, so a bad target leaves no button held down.
      auto from = point(s.target["from"]);
      if (!from) return;
      auto to = point(s.target["to"]);
      if (!to) return;
      sendPointer(Kind::Press, *from);
      // Queued after this frame's drags were handled, so even a drag of zero seconds makes its
      // move and release in the next frame.
      drags_.push_back({*from, *to, now, s.target["seconds"].get<double>()});
    } else if (s.action == "screenshot") {
      const std::string file = s.target.get<std::string>();
      std::string error;
      // This frame is not drawn yet, so the picture shows the one before. A failure is logged and
      // the play goes on.
      if (!frontend_) logError("screenshot " + file + ": nothing is drawn in this run");
      else if (!frontend_->screenshot(file, error)) logError("screenshot " + file + ": " + error);
    } else if (s.action == "quit") {
      os().quit();
    } else if (s.action == "focus") {
      engine_->service<AppFocus>().set(s.target.get<bool>());
    } else if (s.action == "touch") {
      // Down where it points (or, a finger already down, moved there); lifted
      // there a frame later unless "up" is false.
      auto pt = point(s.target);
      if (!pt) return;
      // With "up" false the finger stays down: a touch at A and then one at B give a press at A
      // and a move to B, and the lift follows a frame after the first touch that allows it.
      sendTouch(fingerDown_ ? Kind::Move : Kind::Press, *pt);
      fingerDown_ = true;
      if (s.up) liftNextFrame_ = *pt;
    } else if (s.action == "pad") {
      // Checked when the script was read.
      const std::string button = canonicalPadButton(s.target.get<std::string>()).value_or("");
      // Without a virtual pad the button becomes the key it stands for; a button with no such key
      // does nothing.
      if (!frontend_ || !frontend_->sendPad(button))
        if (std::optional<KeyChord> chord = padButtonKey(button)) engine_->service<Keyboard>().inject(*chord);
    } else if (s.action == "key") {
      // Checked when the script was read.
      if (std::optional<KeyChord> chord = parseKeyChord(s.target.get<std::string>()))
        if (!frontend_ || !frontend_->sendKey(*chord)) engine_->service<Keyboard>().inject(*chord);
    }
  }
}

// One frame, and whether another should follow. Input and script steps go in before the engine's
// step so that the step can act on them, and the reasons to stop are looked at after it.
bool Runner::frame() {
  if (over_) return false;
  const auto began = FramePacer::Clock::now();
  if (frontend_ && !frontend_->pumpEvents()) {
    // A closed window only asks to quit: this frame is still played, and the quit handlers get
    // their turn.
    os().quit();
  }
  // Moves game time by exactly one frame, 1/60 s at the default rate; on a wall clock the cast
  // gives null and nothing is done.
  if (auto* manual = dynamic_cast<ManualClock*>(&engine_->clock())) manual->advance(1.0 / options_.fps);
  const double now = engine_->realNow();
  runDueSteps(now);
  // A failed script step ends the run here, before the engine steps.
  if (over_) return false;
  engine_->step();  // presents the frame at its end
  // Taken before the tracing and quit handlers below, so their time does not count as the frame's
  // work.
  const auto worked = FramePacer::Clock::now();
  noteFirstFrame();
  traceWindowArea();
  if (os().quitRequested()) {
    // The player asked to quit (window closed, Ctrl+Q, a menu's Exit): the
    // game saves what it holds before the run ends.
    runQuitHandlers();
    over_ = true;
  }
  // Tested after the step, so --frames 0 still plays one frame. Reaching a limit does not run the
  // quit handlers.
  if (options_.frames && engine_->frame() >= *options_.frames) over_ = true;
  // The same small allowance as for script steps, so rounding does not add an extra frame.
  if (options_.seconds && engine_->time().realtimeSinceStartup + 1e-9 >= *options_.seconds) over_ = true;
  // Called for the last frame too, so its work is counted; pace() then returns without waiting.
  if (pacer_) pace(began, worked);
  return !over_;
}

void Runner::pace(FramePacer::Clock::time_point began, FramePacer::Clock::time_point worked) {
  const auto work = worked - began;
  work_.add(engine_->frame(), work, pacer_->interval());
  if (work > pacer_->interval()) {
    // Each frame that showed late, and in which scene, so any scripted play
    // can be checked for hitches (and a scene's loading told from its play).
    const double ms = std::chrono::duration<double, std::milli>(work).count();
    trace_.write({{"event", "late-frame"},
                  {"ms", std::round(ms * 1000) / 1000},
                  {"scene", engine_->scenes().activeSceneName()}});
  }
  if (over_) return;
  // Compared with the answer after nextFrameAt, so the message appears only in the frame where the
  // pacer gives up on the display.
  const bool trusted = pacer_->trustsDisplay();
  // Reads the clock afresh, so time spent on tracing since the frame's work ended shortens the
  // wait.
  const auto next = pacer_->nextFrameAt(FramePacer::Clock::now(), frontend_ && frontend_->pacedThisFrame());
  if (trusted && !pacer_->trustsDisplay())
    logInfo("frame pacing: the display's vsync does not hold frames back; the clock paces them");
  waitForNextFrame(next);
}

// Asks for the window's place only when a trace is written, and writes a line for the first known
// place and after each change.
void Runner::traceWindowArea() {
  if (!trace_.enabled() || !frontend_) return;
  const std::optional<ScreenRect> area = frontend_->windowOnScreen();
  if (!area || area == windowArea_) return;
  windowArea_ = area;
  trace_.write({{"event", "window"}, {"x", area->x}, {"y", area->y}, {"w", area->w}, {"h", area->h}});
}

void Runner::noteFirstFrame() {
  if (firstFrameWritten_) return;
  const Renderer* renderer = engine_->findService<Renderer>();
  // Frames drawn by a run without a renderer, or before its first picture, leave the flag unset,
  // so the next frame looks again.
  if (!renderer || renderer->framesRendered() == 0) return;
  firstFrameWritten_ = true;
  // steady_clock is CLOCK_MONOTONIC on Linux, the clock of Python's
  // time.monotonic(): a script that notes the time before it starts the game
  // can tell how long the first picture took.
  const double seconds =
      std::chrono::duration<double>(FramePacer::Clock::now().time_since_epoch()).count();
  trace_.write({{"event", "first-frame"}, {"monotonic", std::round(seconds * 1e6) / 1e6}});
}

// Can be called more than once, as the destructor relies on: later calls only return the status. A
// start that failed before the engine was made has nothing to write.
int Runner::finish() {
  if (finished_) return status_;
  finished_ = true;
  if (engine_) {
    nlohmann::json end = {{"event", "end"}, {"scene", engine_->scenes().activeSceneName()}, {"frames", engine_->frame()}};
    if (pacer_) {
      end["slowestFrameMs"] = std::round(work_.slowestMs() * 1000) / 1000;
      end["slowestFrame"] = work_.slowestFrame();
      end["framesOver"] = work_.framesOver();
    }
    trace_.write(std::move(end));
    if (!options_.dump.empty()) {
      std::string error;
      // Holds the active scene together with the persistent one. A dump that cannot be written is
      // logged and leaves the exit status alone.
      const std::string text = dumpScene(engine_->activeScene(), &engine_->persistentScene()).dump(2);
      if (!writeFileAtomically(options_.dump, text + "\n", &error)) logError("dump: " + error);
    }
  }
  return status_;
}

// finish() is called after a failed start too, as it returns the status that start() set.
int Runner::run() {
  if (start()) {
    while (frame()) {
    }
  }
  return finish();
}

void Runner::logRunHeader() {
  const std::string name = setup_.gameId.empty() ? std::string("game") : setup_.gameId;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[64];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S %z", &local);
  // Headless is named first when both modes are on, since it already brings the manual clock.
  logInfo("---- " + name + " " + (setup_.version.empty() ? std::string("(no version)") : setup_.version) +
          ", run started " + date + (options_.headless ? ", headless" : options_.fixedStep ? ", fixed step" : "") +
          " ----");
}

// Returns nothing when the run is over before it began, with the exit status in `status`: 2 for
// bad options, 0 after the help or the version.
std::optional<RunOptions> parseCommandLine(int argc, char** argv, const GameSetup& setup, int& status) {
  // Messages carry the name the program was started by: snip-and-style
  // when installed, salon in the build folder.
  std::string program = argc > 0 && argv[0] && *argv[0] ? std::filesystem::path(argv[0]).filename().string() : "";
  // An empty or missing argv[0] falls back to the game id, so messages still carry a name.
  if (program.empty()) program = setup.gameId;
  setLogProgramName(program);
  std::vector<std::string> args(argc > 1 ? argv + 1 : argv, argv + argc);
  std::string error;
  std::optional<RunOptions> options = parseRunOptions(args, error);
  if (!options) {
    std::cerr << program << ": " << error << "\nTry '" << program << " --help' for the options.\n";
    status = 2;
    return std::nullopt;
  }
  if (options->help) {
    std::cout << usageText(program);
    // Flushing shows whether the text really got out: a full disk or a closed output gives status
    // 1.
    status = std::cout.flush() ? 0 : 1;
    return std::nullopt;
  }
  if (options->version) {
    std::cout << (setup.displayName.empty() ? setup.gameId : setup.displayName) << " "
              << (setup.version.empty() ? "(no version)" : setup.version) << "\n";
    status = std::cout.flush() ? 0 : 1;
    return std::nullopt;
  }
  status = 0;
  return options;
}

}  // namespace engine
