/*
 * Ties an SDL window, or an off-screen surface in a headless run, to the engine for the time
 * between open() and close(). Input goes one way: drain() empties SDL's queue, handle() sorts the
 * events, and passOn() turns pointer positions into reference pixels for the engine. A script's
 * steps enter at the front of that same path. Pictures go the other way: endOfFrame(), called by
 * the engine at its last stage, first serves those waiting for a read-back and then presents.
 * engine_ and renderer_ are set together once open() can no longer fail, so a non-null engine_
 * means that both can be used.
 */
#include "engine/gfx/sdl_frontend.h"

#include "engine/core/app_focus.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/process_context.h"
#include "engine/core/screen_space.h"
#include "engine/gfx/art_files.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sdl_os_services.h"
#include "engine/gfx/window_renderer.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/window_manager.h"
#include "engine/gfx/window_pixels.h"
#include "engine/input/keyboard.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/log.h"
#include "engine/runner/run_options.h"

namespace engine {

namespace {

// The touch device a script's fingers come from (SDL's own start at 0 and up).
constexpr SDL_TouchID kScriptTouchDevice = 0x5C417;

// Runs as a reader at the end of a frame, long after screenshot() has returned, so a failure can
// no longer be handed back and goes to the log.
void writeScreenshot(const std::string& file, const std::shared_ptr<Texture>& frame) {
  if (!frame) {
    logError("screenshot " + file + ": no frame could be read back");
    return;
  }
  std::vector<uint8_t> png;
  std::string why;
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  // With an error code the call does not throw. The code is not looked at, since the write below
  // gives its own reason when it fails.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  // The write is tried only if the encoding worked, so `why` holds the reason of the step that
  // failed.
  if (!encodePng(*frame, png, &why) ||
      !writeFileAtomically(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &why)) {
    logError("screenshot " + file + ": " + why);
    return;
  }
  logInfo("screenshot " + file);
}

}  // namespace

// Builds things up in the order video, window or surface, renderer, engine hooks, OS services. The
// flags and pointers set on the way tell close() how much there is to undo when a later step
// fails.
bool SdlFrontend::open(Engine& engine, const RunOptions& options, std::string& error) {
  // Opening again ends the earlier session first, so nothing it held is overwritten and lost.
  close();
  const bool headless = options.headless;
  if (headless) {
    // SDL's dummy drivers: no display, no sound card. As hints rather than
    // environment variables so programs we start (a windowed game from a
    // test) do not inherit them. The dummy video driver refuses vsync; a
    // software renderer on a plain surface needs none.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Hints outlast the video subsystem; this makes close() reset them, or a later windowed open
    // would still get the dummy drivers.
    forcedDummyDrivers_ = true;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL video: ") + SDL_GetError();
    return false;
  }
  // Set only after the start succeeded, since SDL counts starts and close() must match this one
  // with exactly one quit.
  videoStarted_ = true;
  if (!headless) {
    // With no X or Wayland display SDL falls back on its off-screen driver,
    // and the game would play unseen. Only asked for by name it is meant.
    const char* driver = SDL_GetCurrentVideoDriver();
    // Example: SDL settles on "offscreen". With SDL_VIDEODRIVER unset the open fails with the
    // message below; with SDL_VIDEODRIVER=offscreen the two names match and it goes on.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && !(asked && std::strcmp(asked, driver) == 0)) {
      error = "cannot open a display: no X server or Wayland compositor answered (is DISPLAY or "
              "WAYLAND_DISPLAY set?); --headless runs without one";
      close();
      return false;
    }
    logInfo(std::string("video: the ") + (driver ? driver : "unknown") + " driver");
  }
  // A size of zero or less becomes one pixel, as a surface or window needs some area.
  const int w = std::max(options.windowWidth, 1), h = std::max(options.windowHeight, 1);
  if (headless) {
    // XRGB8888, as a window's surface is: SDL's fast blitters target it.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    // The renderer draws into surface_ but does not own it: the surface must live longer than the
    // renderer, and close() frees it separately.
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  } else {
    openWindow(options, w, h);
    if (window_) {
      SDL_SetWindowMinimumSize(window_, 320, 180);
      // A fixed-step run steps as fast as it draws; waiting for vsync would
      // hold it to the display's rate.
      sdlRenderer_ = createWindowRenderer(window_, !options.fixedStep);
      SDL_DisableScreenSaver();
      gamepads_.start();
    }
  }
  // One test covers both kinds of run: without a window or a surface no renderer was made either,
  // so the pointer is still null.
  if (!sdlRenderer_) {
    // The message is taken before close(), whose own SDL calls may replace the last error.
    error = std::string(headless ? "off-screen surface: " : "window: ") + SDL_GetError();
    close();
    return false;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
    // Vsync is read back from the renderer rather than assumed from what was asked for, because
    // pacedThisFrame_ later rests on it.
    vsync_ = !headless && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (!headless) logInfo(std::string("drawing with ") + info.name + (vsync_ ? ", vsync" : ""));
  }

  engine_ = &engine;
  renderer_ = &engine.service<Renderer>();
  renderer_->setTarget(sdlRenderer_, surface_);
  renderer_->setDrawOnDemand(headless);
  renderer_->setPlainDrawing(options.plainDrawing);
  // The handler holds `this`, so its number is kept and close() must remove it before the frontend
  // goes away.
  endOfFrameHandler_ = engine.addStageHandler(Stage::EndOfFrame, [this] { endOfFrame(); });
  auto services = std::make_unique<SdlOsServices>(window_);
  // The state has to be carried over before setOs(), while os() still returns the services being
  // replaced.
  carryOsState(os(), *services);
  setOs(std::move(services));
  installedOs_ = true;
  return true;
}

// Undoes open() from any point it reached, and does nothing harmful when called twice: each step
// tests its own flag or pointer, and all of them are reset at the end. The destructor relies on
// this too.
void SdlFrontend::close() {
  // If something else has installed other services since, the cast gives null and those are left
  // in force.
  if (installedOs_ && dynamic_cast<SdlOsServices*>(&os())) {
    auto plain = std::make_unique<OsServices>();
    carryOsState(os(), *plain);
    setOs(std::move(plain));
  }
  installedOs_ = false;
  // Whoever still waits for a frame is told with null that none will come. The list is moved out
  // first, so a reader that calls readNextFrame() does not change the vector being walked.
  auto readers = std::move(readers_);
  readers_.clear();
  for (auto& reader : readers) reader(nullptr);
  // Still null when open() failed part way, in which case no handler was added and no target was
  // set.
  if (engine_) {
    engine_->removeStageHandler(endOfFrameHandler_);
    renderer_->setTarget(nullptr);
  }
  engine_ = nullptr;
  renderer_ = nullptr;
  // Must come before the window is destroyed, as it asks SDL for the window's size, place and
  // display.
  saveWindowState();
  gamepads_.stop();
  // The renderer goes first: it still refers to the surface or the window it draws on.
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  sdlRenderer_ = nullptr;
  surface_ = nullptr;
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
  if (forcedDummyDrivers_) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  forcedDummyDrivers_ = false;
  pressPassedOn_ = false;
  closeAsked_ = false;
  scriptedButtonDown_ = false;
  finger_.reset();
  fullScreen_ = false;
  managed_ = false;
  frameLeft_ = frameTop_ = 0;
  vsync_ = false;
  pacedThisFrame_ = false;
  windowFile_.clear();
}

// Leaves window_ null when SDL cannot make the window, and open() then reports SDL's error.
void SdlFrontend::openWindow(const RunOptions& options, int width, int height) {
  const std::filesystem::path& data = ProcessContext::current().dataFolder();
  // An empty path stands for "nothing to read or write"; saveWindowState() returns at once on it.
  windowFile_ = data.empty() ? std::filesystem::path() : data / "window.json";
  std::optional<WindowState> saved;
  if (!windowFile_.empty()) saved = readWindowStateFile(windowFile_);
  if (ProcessContext::current().savesOff()) windowFile_.clear();  // read, never written
  std::vector<DisplayBounds> displays;
  // The display count is negative when SDL fails; the loop then does not run and the list stays
  // empty.
  for (int i = 0, n = std::min(SDL_GetNumVideoDisplays(), kMaxDisplays); i < n; ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
  }
  WindowState wanted = saved.value_or(WindowState{});
  if (!saved || options.windowSizeGiven) {
    // A first start, or a size asked for: that size, centred, in a window.
    wanted.width = width;
    wanted.height = height;
    wanted.fullScreen = false;
    wanted.x = wanted.y = -kMaxWindowCoordinate;  // off every display: centred
  }
  const WindowPlacement at = placeWindow(wanted, displays);
  if (saved && saved->display != at.display)
    logInfo("window: display " + std::to_string(saved->display) + " is gone; opening on display " +
            std::to_string(at.display));
  // A missing x or y means centred. SDL packs the display's number into that special position
  // value, so the window is centred on the chosen display and not just on the first.
  const int x = at.x ? *at.x : static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(at.display));
  const int y = at.y ? *at.y : static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(at.display));
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow("Snip & Style", x, y, at.width, at.height, flags);
  if (!window_) return;
  setWindowIcon();
  std::string manager;
  // Needed before the first setFullScreen() below, which picks its method by managed_.
  managed_ = windowManagerRuns(window_, &manager);
  logInfo(managed_ ? "window manager: " + (manager.empty() ? std::string("running") : manager)
                   : std::string("window manager: none; full screen covers the display by hand"));
  // The place is filled in by the next call, since a centred window only has real coordinates once
  // SDL has put it somewhere. All this is done before going full screen, so there is a size to
  // come back to.
  windowed_ = {at.width, at.height, 0, 0, at.display, false};
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  if (wanted.fullScreen) setFullScreen(true);
  logInfo("window: " + std::to_string(at.width) + "x" + std::to_string(at.height) + " on display " +
          std::to_string(at.display) + (wanted.fullScreen ? ", full screen" : "") +
          (saved && !options.windowSizeGiven ? " (as it was closed)" : ""));
}

// The icon is optional: a file that cannot be read or decoded costs a warning and the window stays
// as it is. Reading stops at 16 MiB.
void SdlFrontend::setWindowIcon() {
  const std::filesystem::path file = resolvePictureFile(contentRoot() / "art/app/icon.png");
  std::string why;
  std::optional<std::string> bytes = readWholeFile(file, &why, 16 * 1024 * 1024);
  std::shared_ptr<Texture> icon;
  if (bytes)
    icon = decodePng(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), &why);
  if (!icon) {
    logWarning("window: no icon of its own (" + file.string() + ": " + why + ")");
    return;
  }
  // The surface borrows the decoded pixels instead of copying them, so `icon` must stay alive
  // until the surface is freed. A row is four bytes a pixel: 64 pixels wide gives a pitch of 256.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels(), icon->width(), icon->height(), 32,
                                                            icon->width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    logWarning(std::string("window: no icon of its own: ") + SDL_GetError());
    return;
  }
  // SDL keeps its own copy of the icon, so the surface can be freed right after.
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

// The qualifier is needed: inside the class the bare name finds this member, not the free function
// that takes a window.
std::optional<ScreenRect> SdlFrontend::windowOnScreen() const { return engine::windowOnScreen(window_); }

// fullScreen_ changes only at the end of a path that worked. When the request fails or the
// display's size is unknown, the window still counts as windowed and a later call can try again.
void SdlFrontend::setFullScreen(bool on) {
  if (!window_ || on == fullScreen_) return;
  if (managed_) {
    // Has to come before the switch: once fullScreen_ is set, rememberWindowedGeometry() returns
    // without recording anything.
    if (on) rememberWindowedGeometry();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      logWarning(std::string("full screen: ") + SDL_GetError());
      return;
    }
    fullScreen_ = on;
    return;
  }
  if (on) {
    rememberWindowedGeometry();
    // SDL gives a negative index when it cannot tell the display; the first one is used then.
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(display, &bounds) != 0) {
      logWarning(std::string("full screen: the display's size is unknown: ") + SDL_GetError());
      return;
    }
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    SDL_RaiseWindow(window_);
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  fullScreen_ = on;
}

void SdlFrontend::rememberWindowedGeometry() {
  // Full screen made by hand sets no full-screen flag in SDL, so the flag test below would miss it
  // and the display's size would be kept as the window's own.
  if (!window_ || fullScreen()) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  // A minimised, maximised or full-screen window's size is not the one to
  // come back to.
  if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  int top = 0, left = 0;
  // Bottom and right borders are not needed, as only the top-left corner is shifted when saving.
  // If SDL cannot tell, the last known sizes stay.
  if (managed_ && SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
    frameLeft_ = left;
    frameTop_ = top;
  }
}

void SdlFrontend::saveWindowState() {
  if (!window_ || windowFile_.empty()) return;
  // In full screen this changes nothing, so the size and place from before the switch are what
  // gets written.
  rememberWindowedGeometry();
  WindowState state = windowed_;
  // A window manager places a new window by its frame: the place kept is
  // the frame's, or each start would open a title bar's height lower.
  state.x -= frameLeft_;
  // Example: the window's contents start at y 137 under a title bar 37 high, so 100 is saved, the
  // top of the frame.
  state.y -= frameTop_;
  state.fullScreen = fullScreen();
  const int display = SDL_GetWindowDisplayIndex(window_);
  // An unknown display, or one past the number openWindow() looks at, is saved as the first.
  state.display = display >= 0 && display < kMaxDisplays ? display : 0;
  state.width = std::clamp(state.width, kMinWindowWidth, kMaxWindowSide);
  state.height = std::clamp(state.height, kMinWindowHeight, kMaxWindowSide);
  state.x = std::clamp(state.x, -kMaxWindowCoordinate, kMaxWindowCoordinate);
  state.y = std::clamp(state.y, -kMaxWindowCoordinate, kMaxWindowCoordinate);
  writeWindowStateFile(windowFile_, state);
}

bool SdlFrontend::toggleFullScreen() {
  if (!window_) return false;
  setFullScreen(!fullScreen_);
  logInfo(fullScreen_ ? "window: full screen" : "window: back to its own size");
  // The viewport is set back to the whole output before the renderer looks at its size. handle()
  // does the same when the size change arrives later as an event.
  SDL_RenderSetViewport(sdlRenderer_, nullptr);
  if (renderer_) renderer_->refreshOutputSize();
  return true;
}

// False means that the key did not go through SDL: there is no window, SDL does not know the name,
// or the queue refused it.
bool SdlFrontend::sendKey(const KeyChord& chord) {
  if (!window_ || !engine_) return false;
  const SDL_Keycode key = SDL_GetKeyFromName(chord.key.c_str());
  if (key == SDLK_UNKNOWN) return false;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = SDL_GetWindowID(window_);
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  // The left-hand modifiers are enough, because handle() tests masks that cover both sides:
  // KMOD_LCTRL comes out as ctrl.
  e.key.keysym.mod = static_cast<Uint16>((chord.ctrl ? KMOD_LCTRL : 0) | (chord.alt ? KMOD_LALT : 0) |
                                         (chord.shift ? KMOD_LSHIFT : 0));
  // SDL returns 1 for a queued event, 0 for one that was filtered out and a negative number for an
  // error, so anything but 1 is a failure.
  if (SDL_PushEvent(&e) != 1) {
    logWarning(std::string("a scripted key could not be queued (") + SDL_GetError() + "); it goes to the keyboard directly");
    return false;
  }
  drain();
  return true;
}

bool SdlFrontend::sendTouch(const PointerEvent& ev) {
  if (!window_ || !engine_) return false;
  const Vec2 at = referenceToWindow(ev.screen);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_Event e{};
  e.type = ev.kind == PointerEvent::Kind::Press     ? SDL_FINGERDOWN
           : ev.kind == PointerEvent::Kind::Release ? SDL_FINGERUP
                                                    : SDL_FINGERMOTION;
  e.tfinger.touchId = kScriptTouchDevice;
  e.tfinger.fingerId = 0;
  // SDL's finger positions are fractions of the window: 320 in a window 1280 wide is sent as 0.25,
  // and handle() multiplies it by the output width again.
  e.tfinger.x = w > 0 ? at.x / w : 0;
  e.tfinger.y = h > 0 ? at.y / h : 0;
  e.tfinger.pressure = ev.kind == PointerEvent::Kind::Release ? 0 : 1;
  e.tfinger.windowID = SDL_GetWindowID(window_);
  if (SDL_PushEvent(&e) != 1) {
    logWarning(std::string("a scripted touch could not be queued (") + SDL_GetError() + "); it goes to the pointer directly");
    return false;
  }
  drain();
  return true;
}

// gamepads_ makes the events here rather than this method. drain() brings them back to gamepads_
// through the default case of handle().
bool SdlFrontend::sendPad(const std::string& button) {
  if (!window_ || !engine_ || !gamepads_.plugVirtual()) return false;
  drain();  // the pad is opened as it comes, before its first button
  if (!gamepads_.press(button)) return false;
  drain();
  return true;
}

// True means that the request is queued, not that the file exists; the file is written at the end
// of the coming frame.
bool SdlFrontend::screenshot(const std::string& file, std::string& error) {
  if (file.empty()) {
    error = "no file name";
    return false;
  }
  if (!engine_) {
    error = "nothing is drawn";
    return false;
  }
  // The name is captured by value, as the caller's string may be gone by the time the reader runs.
  readNextFrame([file](std::shared_ptr<Texture> frame) { writeScreenshot(file, frame); });
  return true;
}

void SdlFrontend::readNextFrame(std::function<void(std::shared_ptr<Texture>)> reader) {
  if (!engine_) {
    // When closed, the reader is called at once, before this returns, so each caller gets its
    // answer in either case.
    reader(nullptr);
    return;
  }
  readers_.push_back(std::move(reader));
  renderer_->requestFrame();
}

void SdlFrontend::endOfFrame() {
  if (!readers_.empty()) {
    // One read-back serves all who wait, and they share the same texture. It comes before the
    // present, after which SDL no longer promises what the back buffer holds.
    const std::shared_ptr<Texture> frame = renderer_->readScreen();
    // Emptied before the readers run, so one that asks for another frame is queued for the next
    // and is not served this one again.
    auto readers = std::move(readers_);
    readers_.clear();
    for (auto& reader : readers) reader(frame);
  }
  // Cleared before the early return: a frame that is not presented did not wait for the display,
  // whatever the one before it did.
  pacedThisFrame_ = false;
  if (!renderer_->renderedThisFrame()) return;  // unchanged: the display still shows it
  SDL_RenderPresent(sdlRenderer_);
  pacedThisFrame_ = vsync_;
}

// Returns false once the player has asked to close, and goes on doing so until close() clears the
// flag.
bool SdlFrontend::pumpEvents() {
  drain();
  if (window_ && renderer_ && windowPixelsLost()) renderer_->invalidate();
  return !closeAsked_;
}

// Also called by the script methods, so a player's waiting events are handled along with theirs,
// in queue order. A quit met there is remembered for the next pumpEvents(). Without an engine,
// events other than a quit are dropped.
void SdlFrontend::drain() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) closeAsked_ = true;
    else if (engine_) handle(event);
  }
}

bool SdlFrontend::sendPointer(const PointerEvent& ev) {
  if (!window_ || !engine_) return false;
  const Vec2 at = referenceToWindow(ev.screen);
  const Sint32 x = static_cast<Sint32>(std::lround(at.x)), y = static_cast<Sint32>(std::lround(at.y));
  // Zeroing the event leaves `which` at 0, which is not SDL's touch mouse, so handle() does not
  // drop it as an echo.
  SDL_Event e{};
  if (ev.kind == PointerEvent::Kind::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window_);
    // SDL reports held buttons with each motion; the flag from the last scripted press or release
    // supplies them here.
    e.motion.state = scriptedButtonDown_ ? SDL_BUTTON_LMASK : 0;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    const bool down = ev.kind == PointerEvent::Kind::Press;
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window_);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    scriptedButtonDown_ = down;
  }
  if (SDL_PushEvent(&e) != 1) {
    logWarning(std::string("a scripted mouse event could not be queued (") + SDL_GetError() +
               "); it goes to the pointer directly");
    return false;
  }
  drain();  // the engine sees it in this frame, as a headless run would
  return true;
}

// Example: a window 1280 points wide with an output of 2560 pixels turns x 100 into 200. A window
// size of zero leaves the value as it is.
Vec2 SdlFrontend::windowToOutput(float x, float y) const {
  if (!window_) return {x, y};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Vec2 out = renderer_->screenSize();
  // Window points and output pixels differ on high-density displays.
  return {w > 0 ? x * out.x / w : x, h > 0 ? y * out.y / h : y};
}

// The way back from passOn() and windowToOutput(). Example: offset 0 and scale 2 take reference
// 300 to output pixel 600, which is window point 300 when the output is twice the window. Uses
// renderer_ unchecked, so callers test engine_ first.
Vec2 SdlFrontend::referenceToWindow(Vec2 reference) const {
  const Camera& camera = renderer_->camera();
  const Vec2 output = camera.offset() + reference * camera.scale();
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Vec2 out = renderer_->screenSize();
  return {out.x > 0 ? output.x * w / out.x : output.x, out.y > 0 ? output.y * h / out.y : output.y};
}

// A press on a bar is dropped without setting pressPassedOn_, so its release is dropped as well
// and the engine does not see a release without a press. Moves need no press.
void SdlFrontend::passOn(PointerEvent::Kind kind, Vec2 outputPixel) {
  const Camera& camera = renderer_->camera();
  if (kind == PointerEvent::Kind::Press) {
    if (!camera.showsReference(outputPixel)) return;
    pressPassedOn_ = true;
  } else if (kind == PointerEvent::Kind::Release) {
    if (!pressPassedOn_) return;
    pressPassedOn_ = false;
  }
  Vec2 r = camera.outputToReference(outputPixel);
  // The largest value is one less than the size, so a point past the right or bottom edge lands on
  // the last pixel and not just outside the picture.
  r.x = std::clamp(r.x, 0.0f, kReferenceWidth - 1);
  r.y = std::clamp(r.y, 0.0f, kReferenceHeight - 1);
  engine_->service<Pointer>().inject({kind, r});
}

// Needs engine_ and renderer_ to be set; drain() sees to that.
void SdlFrontend::handle(const SDL_Event& event) {
  using Kind = PointerEvent::Kind;
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // The drawing area follows the window: a switch to full screen can
        // leave the renderer's viewport at the old size.
        SDL_RenderSetViewport(sdlRenderer_, nullptr);
        renderer_->refreshOutputSize();
        renderer_->invalidate();
      }
      // What the window showed is gone: draw it again, changed or not.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESTORED ||
          event.window.event == SDL_WINDOWEVENT_SHOWN)
        renderer_->invalidate();
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_MOVED)
        rememberWindowedGeometry();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        engine_->service<AppFocus>().set(false);
        engine_->service<Keyboard>().releaseAll();  // their key-up events go to another window
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED)
        engine_->service<AppFocus>().set(true);
      break;
    case SDL_KEYUP: {
      // The keypad's Enter is treated as Return here and in the key-down case alike. If only one
      // did so, the key would be held under one name and released under another.
      const SDL_Keycode sym = event.key.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.key.keysym.sym;
      if (std::optional<std::string> name = canonicalKeyName(SDL_GetKeyName(sym)))
        engine_->service<Keyboard>().setHeld(*name, false);
      break;
    }
    case SDL_KEYDOWN: {
      if (event.key.repeat) break;  // a held key is one press
      const SDL_Keycode sym = event.key.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.key.keysym.sym;
      std::optional<std::string> name = canonicalKeyName(SDL_GetKeyName(sym));
      if (!name) break;  // a key the game has no name for
      // Comes before inject(), which moves the name away.
      engine_->service<Keyboard>().setHeld(*name, true);
      const Uint16 mod = event.key.keysym.mod;
      engine_->service<Keyboard>().inject(
          {std::move(*name), (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0, (mod & KMOD_SHIFT) != 0});
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches come as finger events; their mouse echoes would press twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      passOn(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
             windowToOutput(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      passOn(Kind::Move, windowToOutput(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      // Without multi-touch the first finger down owns the pointer. Example: finger 3 goes down
      // and is kept, finger 5's events are ignored, and finger 3's lift clears finger_ and is
      // still passed on as the release. An empty finger_ equals no id, so stray motions are
      // ignored too.
      if (!os().multiTouch()) {
        if (event.type == SDL_FINGERDOWN) {
          if (finger_) break;
          finger_ = f.fingerId;
        } else if (finger_ != f.fingerId) {
          break;
        }
        if (event.type == SDL_FINGERUP) finger_.reset();
      }
      const Vec2 out = renderer_->screenSize();
      const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Press
                        : event.type == SDL_FINGERUP ? Kind::Release
                                                     : Kind::Move;
      passOn(kind, {f.x * out.x, f.y * out.y});
      break;
    }
    default:
      gamepads_.handle(event, engine_->service<Keyboard>());
      break;
  }
}

}  // namespace engine
