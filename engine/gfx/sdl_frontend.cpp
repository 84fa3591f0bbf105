#include "engine/gfx/sdl_frontend.h"

#include "engine/core/app_focus.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/screen_space.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sdl_os_services.h"
#include "engine/gfx/texture.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/log.h"
#include "engine/runner/run_options.h"

namespace engine {

namespace {

void writeScreenshot(const std::string& file, const std::shared_ptr<Texture>& frame) {
  if (!frame) {
    logError("screenshot " + file + ": no frame could be read back");
    return;
  }
  std::vector<uint8_t> png;
  std::string why;
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (!encodePng(*frame, png, &why) ||
      !writeFileAtomically(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &why)) {
    logError("screenshot " + file + ": " + why);
    return;
  }
  logInfo("screenshot " + file);
}

}  // namespace

bool SdlFrontend::open(Engine& engine, const RunOptions& options, std::string& error) {
  close();
  const bool headless = options.headless;
  if (headless) {
    // SDL's dummy drivers: no display, no sound card. As hints rather than
    // environment variables so programs we start (a windowed game from a
    // test) do not inherit them. The dummy video driver refuses vsync; a
    // software renderer on a plain surface needs none.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    forcedDummyDrivers_ = true;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL video: ") + SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  const int w = std::max(options.windowWidth, 1), h = std::max(options.windowHeight, 1);
  if (headless) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  } else {
    window_ = SDL_CreateWindow("Snip & Style", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) {
      SDL_SetWindowMinimumSize(window_, 320, 180);
      // A fixed-step run steps as fast as it draws; waiting for vsync would
      // hold it to the display's rate.
      const Uint32 vsync = options.fixedStep ? 0 : SDL_RENDERER_PRESENTVSYNC;
      sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
      if (!sdlRenderer_) {
        logWarning(std::string("no accelerated drawing (") + SDL_GetError() + "); drawing in software");
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      }
      SDL_DisableScreenSaver();
    }
  }
  if (!sdlRenderer_) {
    error = std::string(headless ? "off-screen surface: " : "window: ") + SDL_GetError();
    close();
    return false;
  }
  SDL_RendererInfo info{};
  if (!headless && SDL_GetRendererInfo(sdlRenderer_, &info) == 0) logInfo(std::string("drawing with ") + info.name);

  engine_ = &engine;
  renderer_ = &engine.service<Renderer>();
  renderer_->setTarget(sdlRenderer_);
  renderer_->setDrawOnDemand(headless);
  endOfFrameHandler_ = engine.addStageHandler(Stage::EndOfFrame, [this] { endOfFrame(); });
  auto services = std::make_unique<SdlOsServices>(window_);
  carryOsState(os(), *services);
  setOs(std::move(services));
  installedOs_ = true;
  return true;
}

void SdlFrontend::close() {
  if (installedOs_ && dynamic_cast<SdlOsServices*>(&os())) {
    auto plain = std::make_unique<OsServices>();
    carryOsState(os(), *plain);
    setOs(std::move(plain));
  }
  installedOs_ = false;
  auto readers = std::move(readers_);
  readers_.clear();
  for (auto& reader : readers) reader(nullptr);
  if (engine_) {
    engine_->removeStageHandler(endOfFrameHandler_);
    renderer_->setTarget(nullptr);
  }
  engine_ = nullptr;
  renderer_ = nullptr;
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
}

bool SdlFrontend::screenshot(const std::string& file, std::string& error) {
  if (file.empty()) {
    error = "no file name";
    return false;
  }
  if (!engine_) {
    error = "nothing is drawn";
    return false;
  }
  readNextFrame([file](std::shared_ptr<Texture> frame) { writeScreenshot(file, frame); });
  return true;
}

void SdlFrontend::readNextFrame(std::function<void(std::shared_ptr<Texture>)> reader) {
  if (!engine_) {
    reader(nullptr);
    return;
  }
  readers_.push_back(std::move(reader));
  renderer_->requestFrame();
}

void SdlFrontend::endOfFrame() {
  if (!readers_.empty()) {
    const std::shared_ptr<Texture> frame = renderer_->readScreen();
    auto readers = std::move(readers_);
    readers_.clear();
    for (auto& reader : readers) reader(frame);
  }
  if (renderer_->drawnThisFrame()) SDL_RenderPresent(sdlRenderer_);
}

bool SdlFrontend::pumpEvents() {
  drain();
  return !closeAsked_;
}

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
  SDL_Event e{};
  if (ev.kind == PointerEvent::Kind::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window_);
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

Vec2 SdlFrontend::windowToOutput(float x, float y) const {
  if (!window_) return {x, y};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Vec2 out = renderer_->screenSize();
  // Window points and output pixels differ on high-density displays.
  return {w > 0 ? x * out.x / w : x, h > 0 ? y * out.y / h : y};
}

Vec2 SdlFrontend::referenceToWindow(Vec2 reference) const {
  const Camera& camera = renderer_->camera();
  const Vec2 output = camera.offset() + reference * camera.scale();
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Vec2 out = renderer_->screenSize();
  return {out.x > 0 ? output.x * w / out.x : output.x, out.y > 0 ? output.y * h / out.y : output.y};
}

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
  r.x = std::clamp(r.x, 0.0f, kReferenceWidth - 1);
  r.y = std::clamp(r.y, 0.0f, kReferenceHeight - 1);
  engine_->service<Pointer>().inject({kind, r});
}

void SdlFrontend::handle(const SDL_Event& event) {
  using Kind = PointerEvent::Kind;
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) renderer_->refreshOutputSize();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        engine_->service<AppFocus>().set(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED)
        engine_->service<AppFocus>().set(true);
      break;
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
      break;
  }
}

}  // namespace engine
