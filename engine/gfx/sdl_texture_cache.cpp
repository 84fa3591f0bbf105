#include "engine/gfx/sdl_texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/gfx/texture.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

constexpr Uint32 kCopyFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kAlphaByte = 3;  // in RGBA bytes and in ARGB8888 words alike (little-endian)
constexpr int kLargestScaledSide = 8192;

std::string describe(const Texture& texture) {
  return std::to_string(texture.width()) + "x" + std::to_string(texture.height()) + " picture";
}

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

const SdlTextureCache::Copy* SdlTextureCache::get(const Texture& texture) {
  auto [it, added] = entries_.try_emplace(texture.serial());
  Entry& entry = it->second;
  if (added) {
    entry.source = texture.weak_from_this();
    entry.shared = !entry.source.expired();
  }
  if (added || entry.revision != texture.revision()) upload(texture, entry);
  entry.lastUsed = frame_;
  return entry.failed ? nullptr : &entry.copy;
}

void SdlTextureCache::upload(const Texture& texture, Entry& entry) {
  entry.revision = texture.revision();
  entry.failed = false;
  dropScaled(entry);
  if (texture.width() == 0 || texture.height() == 0) {
    logWarning("drawing: an empty " + describe(texture) + " is not drawn");
    entry.failed = true;
    return;
  }
  const PixelView whole{texture.pixels(), texture.width(), texture.height(), texture.width() * 4};
  const PixelRect all{0, 0, whole.width, whole.height};
  const bool opaque = texture.knownOpaque();  // no margins and nothing to look for
  const PixelRect content = plain_ || opaque ? all : contentBounds(whole, kAlphaByte);
  Copy& copy = entry.copy;
  copy.fullWidth = texture.width();
  copy.fullHeight = texture.height();
  copy.opaque = !plain_ && content == all && (opaque || everyPixelOpaque(whole, kAlphaByte));
  if (copy.texture && (content.w != copy.content.w || content.h != copy.content.h)) {
    SDL_DestroyTexture(copy.texture);
    copy.texture = nullptr;
  }
  copy.content = content;
  if (content.empty()) {
    if (copy.texture) SDL_DestroyTexture(copy.texture);
    copy.texture = nullptr;  // nothing to show: nothing is drawn
    texture.releasePixels();
    return;
  }
  fill(texture, entry);
}

void SdlTextureCache::fill(const Texture& texture, Entry& entry) {
  Copy& copy = entry.copy;
  const PixelRect& content = copy.content;
  entry.sourceUsed = frame_;
  if (!copy.texture) {
    // Software copies are locked to read them when a scaled copy is made;
    // for SDL's own surfaces that costs nothing.
    const int access = software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    copy.texture = SDL_CreateTexture(renderer_, kCopyFormat, access, content.w, content.h);
    if (!copy.texture) {
      logError("drawing: cannot make a GPU copy of a " + describe(texture) + ": " + SDL_GetError());
      entry.failed = true;
      return;
    }
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeLinear);
  }
  const int pitch = texture.width() * 4;
  const uint8_t* first = texture.pixels() + static_cast<size_t>(content.y) * pitch + static_cast<size_t>(content.x) * 4;
  int converted = -1;
  if (software_) {
    void* to = nullptr;
    int toPitch = 0;
    if (SDL_LockTexture(copy.texture, nullptr, &to, &toPitch) == 0) {
      converted = SDL_ConvertPixels(content.w, content.h, SDL_PIXELFORMAT_RGBA32, first, pitch, kCopyFormat, to,
                                    toPitch);
      SDL_UnlockTexture(copy.texture);
    }
  } else {
    std::vector<uint8_t> staged(static_cast<size_t>(content.w) * content.h * 4);
    converted = SDL_ConvertPixels(content.w, content.h, SDL_PIXELFORMAT_RGBA32, first, pitch, kCopyFormat,
                                  staged.data(), content.w * 4);
    if (converted == 0) converted = SDL_UpdateTexture(copy.texture, nullptr, staged.data(), content.w * 4);
  }
  if (converted != 0) {
    logError("drawing: cannot refresh the GPU copy of a " + describe(texture) + ": " + SDL_GetError());
    entry.failed = true;
    return;
  }
  texture.releasePixels();
}

SDL_Texture* SdlTextureCache::source(const Texture& texture) {
  auto it = entries_.find(texture.serial());
  if (it == entries_.end() || it->second.failed || it->second.copy.content.empty()) return nullptr;
  Entry& entry = it->second;
  entry.sourceUsed = frame_;
  if (!entry.copy.texture) fill(texture, entry);  // let go of while only scaled copies were drawn
  return entry.failed ? nullptr : entry.copy.texture;
}

const SdlTextureCache::ScaledCopy* SdlTextureCache::scaled(const Texture& texture, int width, int height, bool mirrorX,
                                                           bool mirrorY) {
  if (!scales() || width <= 0 || height <= 0 || width > kLargestScaledSide || height > kLargestScaledSide)
    return nullptr;
  auto it = entries_.find(texture.serial());
  if (it == entries_.end() || it->second.failed || it->second.copy.content.empty()) return nullptr;
  Entry& entry = it->second;
  auto found = std::find_if(entry.scaled.begin(), entry.scaled.end(), [&](const Scaled& s) {
    return s.width == width && s.height == height && s.mirrorX == mirrorX && s.mirrorY == mirrorY;
  });
  if (found == entry.scaled.end()) {
    // A picture's first size is made at once: most pictures keep it. Sizes
    // made ahead for a hidden panel do not count.
    if (std::all_of(entry.scaled.begin(), entry.scaled.end(), [](const Scaled& s) { return s.kept; })) {
      makeRoom(entry);
      entry.scaled.push_back({width, height, mirrorX, mirrorY, {}, frame_, frame_});
      return makeScaled(texture, entry, entry.scaled.back()) ? &entry.scaled.back().copy : nullptr;
    }
    makeRoom(entry);
    entry.scaled.push_back({width, height, mirrorX, mirrorY, {}, frame_, frame_});
    return nullptr;
  }
  Scaled& s = *found;
  const int64_t askedBefore = s.lastUsed;
  s.lastUsed = frame_;
  if (s.copy.texture || s.empty) return &s.copy;
  if (askedBefore < frame_ - 1) s.steadyFrom = frame_;  // a gap: the run starts again
  const int64_t steady =
      int64_t{width} * height >= kLargeCopyPixels ? kSteadyFramesForCopy : kSteadyFramesForSmallCopy;
  if (frame_ - s.steadyFrom + 1 < steady || !makeScaled(texture, entry, s)) return nullptr;
  return &s.copy;
}

// The least used size goes; a prepared one only when all are.
void SdlTextureCache::makeRoom(Entry& entry) {
  if (entry.scaled.size() < kScaledSizesKept) return;
  auto oldest = std::min_element(entry.scaled.begin(), entry.scaled.end(), [](const Scaled& a, const Scaled& b) {
    return a.kept != b.kept ? !a.kept : a.lastUsed < b.lastUsed;
  });
  if (oldest->copy.texture) SDL_DestroyTexture(oldest->copy.texture);
  entry.scaled.erase(oldest);
}

void SdlTextureCache::prepare(const Texture& texture) {
  if (!get(texture)) return;
  entries_[texture.serial()].kept = true;
}

void SdlTextureCache::prepareScaled(const Texture& texture, int width, int height, bool mirrorX, bool mirrorY) {
  if (!scales() || width <= 0 || height <= 0 || width > kLargestScaledSide || height > kLargestScaledSide) return;
  auto it = entries_.find(texture.serial());
  if (it == entries_.end() || it->second.failed || it->second.copy.content.empty()) return;
  Entry& entry = it->second;
  auto found = std::find_if(entry.scaled.begin(), entry.scaled.end(), [&](const Scaled& s) {
    return s.width == width && s.height == height && s.mirrorX == mirrorX && s.mirrorY == mirrorY;
  });
  if (found == entry.scaled.end()) {
    makeRoom(entry);
    entry.scaled.push_back({width, height, mirrorX, mirrorY, {}, frame_, frame_});
    found = entry.scaled.end() - 1;
  }
  found->lastUsed = frame_;
  found->kept = true;
  if (!found->copy.texture && !found->empty) makeScaled(texture, entry, *found);
}

// Scaled as SDL stretches a picture as it draws it (its own linear
// stretch, of the whole picture, margins included), so the copy holds the
// very pixels a stretched drawing would; then trimmed and mirrored.
bool SdlTextureCache::makeScaled(const Texture& texture, Entry& entry, Scaled& scaled) {
  const Copy& copy = entry.copy;
  SDL_Texture* from = source(texture);
  if (!from) return false;
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, copy.fullWidth, copy.fullHeight, 32, kCopyFormat);
  SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, scaled.width, scaled.height, 32, kCopyFormat);
  SDL_Texture* made = nullptr;
  auto done = [&](bool ok) {
    if (!ok) logWarning(std::string("drawing: no scaled copy (") + SDL_GetError() + "); the picture is stretched instead");
    if (whole) SDL_FreeSurface(whole);
    if (stretched) SDL_FreeSurface(stretched);
    return ok;
  };
  if (!whole || !stretched) return done(false);
  void* pixels = nullptr;
  int fromPitch = 0;
  if (SDL_LockTexture(from, nullptr, &pixels, &fromPitch) != 0) return done(false);
  for (int y = 0; y < copy.content.h; ++y)  // the surface starts transparent
    std::memcpy(static_cast<uint8_t*>(whole->pixels) + static_cast<size_t>(copy.content.y + y) * whole->pitch +
                    static_cast<size_t>(copy.content.x) * 4,
                static_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * fromPitch,
                static_cast<size_t>(copy.content.w) * 4);
  SDL_UnlockTexture(from);
  if (SDL_SoftStretchLinear(whole, nullptr, stretched, nullptr) != 0) return done(false);

  const PixelView view{static_cast<const uint8_t*>(stretched->pixels), stretched->w, stretched->h, stretched->pitch};
  const PixelRect bounds = contentBounds(view, kAlphaByte);
  if (bounds.empty()) {
    scaled.copy = {nullptr, {}};
    scaled.empty = true;  // shown that small, nothing of it is left
    return done(true);
  }
  made = SDL_CreateTexture(renderer_, kCopyFormat, SDL_TEXTUREACCESS_STREAMING, bounds.w, bounds.h);
  void* to = nullptr;
  int toPitch = 0;
  if (!made || SDL_LockTexture(made, nullptr, &to, &toPitch) != 0) {
    if (made) SDL_DestroyTexture(made);
    return done(false);
  }
  for (int y = 0; y < bounds.h; ++y) {
    const int fromRow = scaled.mirrorY ? bounds.y + bounds.h - 1 - y : bounds.y + y;
    const auto* source = reinterpret_cast<const uint32_t*>(view.pixels + static_cast<size_t>(fromRow) * view.pitch) + bounds.x;
    auto* target = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to) + static_cast<size_t>(y) * toPitch);
    if (scaled.mirrorX) std::reverse_copy(source, source + bounds.w, target);
    else std::copy(source, source + bounds.w, target);
  }
  SDL_UnlockTexture(made);
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  const PixelRect shown{scaled.mirrorX ? scaled.width - bounds.x - bounds.w : bounds.x,
                        scaled.mirrorY ? scaled.height - bounds.y - bounds.h : bounds.y, bounds.w, bounds.h};
  scaled.copy = {made, shown};
  ++scaledMade_;
  return done(true);
}

void SdlTextureCache::setPlain(bool plain) {
  if (plain == plain_) return;
  clear();
  plain_ = plain;
}

void SdlTextureCache::dropScaled(Entry& entry) {
  for (Scaled& s : entry.scaled)
    if (s.copy.texture) SDL_DestroyTexture(s.copy.texture);
  entry.scaled.clear();
}

void SdlTextureCache::endFrame() {
  ++frame_;
  // Texts and read-backs make new textures often; check every few frames.
  if (frame_ % 8 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    if ((e.shared && e.source.expired()) || (!e.kept && frame_ - e.lastUsed > kFramesKeptUnused)) {
      dropScaled(e);
      if (e.copy.texture) SDL_DestroyTexture(e.copy.texture);
      it = entries_.erase(it);
      continue;
    }
    std::erase_if(e.scaled, [&](const Scaled& s) {
      if (s.kept || frame_ - s.lastUsed <= kScaledFramesKeptUnused) return false;
      if (s.copy.texture) SDL_DestroyTexture(s.copy.texture);
      return true;
    });
    // Drawn only from its scaled copies for a while: the copy at source size
    // goes, and comes back from the picture if anything needs it again.
    if (scales() && e.copy.texture && e.shared && !e.scaled.empty() && frame_ - e.sourceUsed > kSourceFramesKeptUnused) {
      SDL_DestroyTexture(e.copy.texture);
      e.copy.texture = nullptr;
    }
    ++it;
  }
}

void SdlTextureCache::dropGone() {
  if (++restingFrames_ % 8 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    if (e.shared && e.source.expired()) {
      dropScaled(e);
      if (e.copy.texture) SDL_DestroyTexture(e.copy.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

size_t SdlTextureCache::bytesHeld() const {
  size_t bytes = 0;
  for (const auto& [serial, e] : entries_) {
    if (e.copy.texture) bytes += static_cast<size_t>(e.copy.content.w) * e.copy.content.h * 4;
    for (const Scaled& s : e.scaled)
      if (s.copy.texture) bytes += static_cast<size_t>(s.copy.content.w) * s.copy.content.h * 4;
  }
  return bytes;
}

void SdlTextureCache::clear() {
  for (auto& [serial, entry] : entries_) {
    dropScaled(entry);
    if (entry.copy.texture) SDL_DestroyTexture(entry.copy.texture);
  }
  entries_.clear();
}

}  // namespace engine
