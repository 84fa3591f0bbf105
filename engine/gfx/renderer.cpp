#include "engine/gfx/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <thread>

#include "engine/core/screen_space.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/frame_record.h"
#include "engine/gfx/sdl_draw_context.h"
#include "engine/gfx/sdl_texture_cache.h"
#include "engine/gfx/texture.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
constexpr int64_t kSpareScreenFrames = 600;  // about ten seconds
// Clamps before rounding, so 1.2 gives 255 instead of wrapping; 0.5 gives 127.5, rounded to 128.
Uint8 toByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Renderer::Renderer(Engine& engine)
    : engine_(engine), frame_(std::make_unique<FrameRecord>()), rendered_(std::make_unique<FrameRecord>()) {
  stageHandler_ = engine_.addStageHandler(Stage::Draw, [this] { drawStage(); });
  switchListener_ = engine_.scenes().addSwitchListener([this](const std::string&) {
    if (!sceneAhead_.empty()) forgetSceneAheadAt_ = engine_.frame() + 3;
  });
}

Renderer::~Renderer() {
  engine_.removeStageHandler(stageHandler_);
  engine_.scenes().removeSwitchListener(switchListener_);
  textures_.reset();
}

void Renderer::setTarget(SDL_Renderer* target, SDL_Surface* pixels) {
  textures_.reset();
  target_ = target;
  targetPixels_ = target ? pixels : nullptr;
  keepsPixels_ = false;
  if (target_) {
    textures_ = std::make_unique<SdlTextureCache>(target_);
    textures_->setPlain(plain_);
    SDL_RendererInfo info{};
    keepsPixels_ = SDL_GetRendererInfo(target_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  stale_ = true;
  refreshOutputSize();
}

// Without a target the reference size stands; when SDL can't tell the size, the camera keeps the
// one it had.
void Renderer::refreshOutputSize() {
  int w = static_cast<int>(kReferenceWidth), h = static_cast<int>(kReferenceHeight);
  if (target_ && SDL_GetRendererOutputSize(target_, &w, &h) != 0) {
    logWarning(std::string("drawing: output size unknown: ") + SDL_GetError());
    return;
  }
  if (w != camera_.outputWidth() || h != camera_.outputHeight()) camera_.setOutputSize(w, h);
}

size_t Renderer::textureCopies() const { return textures_ ? textures_->size() : 0; }
size_t Renderer::copyBytes() const { return textures_ ? textures_->bytesHeld() : 0; }
int64_t Renderer::scaledCopiesMade() const { return textures_ ? textures_->scaledCopiesMade() : 0; }

Vec2 Renderer::screenSize() const {
  return {static_cast<float>(camera_.outputWidth()), static_cast<float>(camera_.outputHeight())};
}

// An inactive object ends the walk for its whole subtree, while a disabled component is skipped
// alone. Components come before children, which gives the hierarchy order that ties and the canvas
// rely on.
void Renderer::collect(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (const auto& owned : object.components()) {
    Component* c = owned.get();
    if (!c->enabled() || c->destroyPending()) continue;
    auto* d = dynamic_cast<Drawable*>(c);
    if (!d) continue;
    if (d->onCanvas()) canvas_.push_back({0, c, d});
    else world_.push_back({d->sortingOrder(), c, d});
  }
  for (const auto& child : object.children()) collect(*child);
}

namespace {

// Every drawable under `object`, hidden ones too, with its component.
void drawablesUnder(GameObject& object, std::vector<std::pair<Component*, Drawable*>>& out) {
  for (const auto& owned : object.components())
    if (auto* d = dynamic_cast<Drawable*>(owned.get())) out.push_back({owned.get(), d});
  for (const auto& child : object.children()) drawablesUnder(*child, out);
}

}  // namespace

void Renderer::preparePictures(GameObject& subtree) {
  if (!target_ || plain_) return;
  Preparation p;
  p.subtree = subtree.anchor();
  std::vector<std::pair<Component*, Drawable*>> drawables;
  drawablesUnder(subtree, drawables);
  for (const auto& [component, drawable] : drawables) {
    const std::string path = drawable->picturePath();
    if (path.empty()) continue;
    if (AssetCache<Texture>::isLoaded(path)) {
      AssetCache<Texture>::load(path);  // still loaded from the scene before: this one holds it now
      continue;
    }
    std::string outside;
    const auto file = contentFile(path, outside);
    if (file && std::find(p.decoding.begin(), p.decoding.end(), *file) == p.decoding.end())
      p.decoding.push_back(*file);
  }
  Texture::decodeAhead(p.decoding);
  p.nextRehearsal = engine_.frame() + 1;
  preparations_.push_back(std::move(p));
}

bool Renderer::decodingAhead() {
  if (Texture::decodedAhead(sceneAhead_)) return false;
  if (!dynamic_cast<ManualClock*>(&engine_.clock())) return true;
  while (!Texture::decodedAhead(sceneAhead_)) std::this_thread::yield();
  return false;
}

void Renderer::keepPicturesReady() {
  std::vector<std::string> ahead = engine_.scenes().takePicturesAhead();
  if (target_ && !plain_) {
    std::vector<std::filesystem::path> files;
    for (const std::string& path : ahead) {
      std::string outside;
      if (AssetCache<Texture>::isLoaded(path)) continue;
      if (const auto file = contentFile(path, outside)) files.push_back(*file);
    }
    Texture::decodeAhead(files, kSceneAheadBytes);
    sceneAhead_.insert(sceneAhead_.end(), files.begin(), files.end());
  }
  if (forgetSceneAheadAt_ >= 0 && engine_.frame() >= forgetSceneAheadAt_) {
    // Not those a prepared panel waits for.
    for (const Preparation& p : preparations_)
      std::erase_if(sceneAhead_, [&](const std::filesystem::path& f) {
        return std::find(p.decoding.begin(), p.decoding.end(), f) != p.decoding.end();
      });
    Texture::forgetDecodedAhead(sceneAhead_);
    sceneAhead_.clear();
    forgetSceneAheadAt_ = -1;
  }
  std::erase_if(preparations_, [](const Preparation& p) {
    if (p.subtree->alive()) return false;
    Texture::forgetDecodedAhead(p.decoding);  // its screen went before it showed them
    return true;
  });
  if (!textures_ || plain_) return;
  std::optional<SdlDrawContext> rehearsal;  // made on a frame something is due only
  bool firstPassDone = false;  // one first pass's share a frame
  for (Preparation& p : preparations_) {
    if (engine_.frame() < p.nextRehearsal) continue;
    if (!p.ready && firstPassDone) continue;
    // On a manual clock frames take no time: wait, so a run is the same
    // frame for frame.
    if (dynamic_cast<ManualClock*>(&engine_.clock()))
      while (!Texture::decodedAhead(p.decoding)) std::this_thread::yield();
    if (!Texture::decodedAhead(p.decoding)) continue;
    std::vector<std::pair<Component*, Drawable*>> drawables;
    drawablesUnder(*p.subtree->object, drawables);
    std::erase_if(drawables, [](const auto& d) {
      return !d.first->enabled() || d.first->gameObject().activeInHierarchy() || d.second->picturePath().empty();
    });
    // The first pass uploads and scales: a few pictures a frame, so no frame
    // of play pays for them all. Later ones only mark the copies used.
    // Each picture takes two frames, its upload and then its scaled copy.
    size_t from = 0, to = drawables.size();
    bool uploadOnly = false;
    if (!p.ready) {
      firstPassDone = true;
      from = std::min(p.next / 2, drawables.size());
      to = std::min(from + 1, drawables.size());
      uploadOnly = p.next % 2 == 0;
      ++p.next;
      if (from == drawables.size() || (to == drawables.size() && !uploadOnly)) {
        p.ready = true;
        p.decoding.clear();
      }
    }
    if (!rehearsal) {
      rehearsal.emplace(target_, *textures_, camera_);
      rehearsal->setRehearsal(true);
    }
    rehearsal->setUploadOnly(uploadOnly);
    for (size_t i = from; i < to; ++i)
      engine_.guard(drawables[i].first, "prepare", [&] { drawables[i].second->draw(*rehearsal); });
    // Often enough that the cache never finds the copies unused; a shown
    // picture is kept by its drawing anyway.
    p.nextRehearsal = p.ready ? engine_.frame() + SdlTextureCache::kScaledFramesKeptUnused / 2 : engine_.frame() + 1;
  }
}

void Renderer::drawStage() {
  keepPicturesReady();
  if (spareScreen_ && !spareHeld_ && engine_.frame() - spareReadAt_ > kSpareScreenFrames) spareScreen_.reset();
  if (onDemand_ && !frameRequested_) return;
  frameRequested_ = false;
  drawIfChanged();
}

bool Renderer::takeFrame() {
  drawnCount_ = 0;
  if (!target_) return false;
  // Set even if the frame turns out unchanged; renderedFrame_ moves only in render().
  drawnFrame_ = engine_.frame();
  refreshOutputSize();
  frame_->clear();
  drawInto(*frame_);
  return true;
}

void Renderer::drawIfChanged() {
  if (!takeFrame()) return;
  const Output output{camera_.outputWidth(), camera_.outputHeight(), background_};
  if (plain_ || stale_ || output != renderedOutput_) return render();
  const FrameRecord::Difference d = frame_->differenceFrom(*rendered_, camera_);
  if (d.none) {
    frame_->clear();
    ++framesUnchanged_;
    textures_->dropGone();
    return;
  }
  if (d.whole || !keepsPixels_ || (d.parts.empty() && d.over == frame_->size())) return render();
  std::vector<SDL_Rect> parts;
  for (const FrameRecord::Part& p : d.parts) parts.push_back({p.x, p.y, p.w, p.h});
  render(&parts, d.over);
}

void Renderer::drawFrame() {
  if (takeFrame()) render();
}

void Renderer::render(const std::vector<SDL_Rect>* parts, size_t over) {
  const Uint8 r = toByte(background_.r), g = toByte(background_.g), b = toByte(background_.b);
  const bool bars = camera_.offset().x >= 0.5f || camera_.offset().y >= 0.5f;
  const SDL_Rect shown{static_cast<int>(std::lround(camera_.offset().x)),
                       static_cast<int>(std::lround(camera_.offset().y)),
                       static_cast<int>(std::lround(kReferenceWidth * camera_.scale())),
                       static_cast<int>(std::lround(kReferenceHeight * camera_.scale()))};
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  // A software renderer draws into a surface: the one it was made on, or its
  // window's (which SDL makes again after a resize, so it is asked for now).
  SDL_Surface* pixels = targetPixels_;
  if (!pixels && keepsPixels_)
    if (SDL_Window* window = SDL_RenderGetWindow(target_)) pixels = SDL_GetWindowSurface(window);
  SdlDrawContext context(target_, *textures_, camera_, pixels);
  if (parts) {
    // Each part is drawn again as the frame is up to `over`: a clear would
    // ignore the clip, so the part is filled instead. The bars outside the
    // picture already show from the last whole frame.
    ++framesInPart_;
    for (const SDL_Rect& area : *parts) {
      SDL_Rect part{};
      if (SDL_IntersectRect(&area, &shown, &part) == SDL_FALSE) continue;
      SDL_RenderSetClipRect(target_, &part);
      SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(target_, r, g, b, 255);
      SDL_RenderFillRect(target_, &part);
      SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
      frame_->replay(context, 0, over);
      context.flush();
    }
    // The new quads over it all, over what shows.
    if (over < frame_->size()) {
      SDL_RenderSetClipRect(target_, &shown);
      frame_->replay(context, over, frame_->size());
      context.flush();
    }
    SDL_RenderSetClipRect(target_, nullptr);
  } else {
    if (!bars) {
      SDL_SetRenderDrawColor(target_, r, g, b, 255);  // one clear does it
      SDL_RenderClear(target_);
    } else {
      SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
      SDL_RenderClear(target_);
      // Nothing drawn may spill onto the bars.
      SDL_RenderSetClipRect(target_, &shown);
      SDL_SetRenderDrawColor(target_, r, g, b, 255);
      SDL_RenderFillRect(target_, &shown);
    }
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    frame_->replay(context, 0, frame_->size());
    context.flush();
    if (bars) SDL_RenderSetClipRect(target_, nullptr);
  }
  ++framesRendered_;
  renderedFrame_ = engine_.frame();
  textures_->endFrame();
  std::swap(frame_, rendered_);
  rendered_->releasePictures();
  frame_->clear();
  renderedOutput_ = {camera_.outputWidth(), camera_.outputHeight(), background_};
  stale_ = false;
}

void Renderer::drawInto(DrawContext& context) {
  world_.clear();
  canvas_.clear();
  for (Scene* scene : {&engine_.activeScene(), &engine_.persistentScene()})
    for (const auto& root : scene->roots()) collect(*root);
  std::stable_sort(world_.begin(), world_.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  for (const auto* list : {&world_, &canvas_}) {
    for (const Entry& e : *list) {
      engine_.guard(e.component, "draw", [&] { e.drawable->draw(context); });
    }
  }
  // A copy: an overlay may remove itself while drawing.
  const auto overlays = overlays_;
  for (const auto& [id, overlay] : overlays) overlay(context);
  drawnCount_ = world_.size() + canvas_.size();
}

int Renderer::addOverlay(std::function<void(DrawContext&)> overlay) {
  overlays_[nextOverlay_] = std::move(overlay);
  return nextOverlay_++;
}

void Renderer::removeOverlay(int id) { overlays_.erase(id); }

void Renderer::setPlainDrawing(bool plain) {
  if (plain == plain_) return;
  plain_ = plain;
  if (textures_) textures_->setPlain(plain);
  // A frame drawn in the other mode must not be kept as unchanged.
  stale_ = true;
}

bool Renderer::readyToRead() {
  if (!target_) {
    logError("screen read-back: nothing is drawn in this run");
    return false;
  }
  if (!drawnThisFrame()) drawIfChanged();
  // A frame left as it was is still in a software target's pixels; others
  // may have handed theirs to the display.
  if (!renderedThisFrame() && !keepsPixels_) drawFrame();
  return true;
}

std::shared_ptr<Texture> Renderer::readScreen() {
  if (!readyToRead()) return nullptr;
  auto screen = std::make_shared<Texture>(camera_.outputWidth(), camera_.outputHeight());
  if (SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGBA32, screen->pixels(), screen->width() * 4) != 0) {
    logError(std::string("screen read-back: ") + SDL_GetError());
    return nullptr;
  }
  screen->markChanged();
  return screen;
}

void Renderer::prepareScreenRead() {
  if (!target_) return;
  refreshOutputSize();
  if (!spareScreen_ || spareScreen_.use_count() != 1) spareScreen_ = std::make_shared<ScreenPixels>();
  else std::atomic_thread_fence(std::memory_order_acquire);  // its last reader is done
  spareScreen_->xrgb.assign(static_cast<size_t>(camera_.outputWidth()) * camera_.outputHeight(), 0);
  spareHeld_ = true;
}

std::shared_ptr<ScreenPixels> Renderer::readScreenPixels() {
  if (!readyToRead()) return nullptr;
  // The last read-back's pixels again once no one holds them any more (the
  // photo's worker lets go of them once it has made its pictures): fresh
  // pages for a whole screen cost the frame more than the copy itself.
  std::shared_ptr<ScreenPixels> screen = spareScreen_;
  if (screen && screen.use_count() == 2) std::atomic_thread_fence(std::memory_order_acquire);  // its last reader is done
  else screen = std::make_shared<ScreenPixels>();
  spareScreen_ = screen;
  spareReadAt_ = engine_.frame();
  spareHeld_ = false;
  screen->width = camera_.outputWidth();
  screen->height = camera_.outputHeight();
  screen->xrgb.resize(static_cast<size_t>(screen->width) * screen->height);
  // XRGB8888 is what the engine draws into: for those targets a plain copy.
  if (SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGB888, screen->xrgb.data(), screen->width * 4) != 0) {
    logError(std::string("screen read-back: ") + SDL_GetError());
    return nullptr;
  }
  return screen;
}

}  // namespace engine
