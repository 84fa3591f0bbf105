/*
 * Keeps one entry of GPU copies per texture serial. get creates or refreshes the entry and has to
 * come first, since source, scaled and tinted only look it up and give null without it. upload
 * measures the picture and fill makes the copy at source size; makeCopy reads that copy back to
 * build scaled and tinted ones. frame_, advanced by endFrame, is the clock both for ageing copies
 * and for counting how steadily a size or tint is asked for.
 */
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
constexpr uint32_t kUntinted = 0xffffffff;

// A pixel as SDL's modulated blend takes it, RGBA tint: each channel and
// alpha times the tint's over 255, then the colour times that alpha over
// 255 (rounding down each time, as its blitter does), kept premultiplied.
void modulate(SDL_Surface* surface, uint32_t tint) {
  const uint32_t r = tint >> 24, g = (tint >> 16) & 0xff, b = (tint >> 8) & 0xff, a = tint & 0xff;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const uint32_t p = row[x];  // ARGB8888
      // Example: tint 0xffffff80 on the opaque pixel 0xffc86432 gives pa = 255 * 128 / 255 = 128;
      // red 200 becomes 200 * 128 / 255 = 100, green 100 becomes 50 and blue 50 becomes 25, so
      // 0x80643219 is stored.
      const uint32_t pa = (p >> 24) * a / 255;
      uint32_t pr = ((p >> 16) & 0xff) * r / 255, pg = ((p >> 8) & 0xff) * g / 255, pb = (p & 0xff) * b / 255;
      if (pa < 255) pr = pr * pa / 255, pg = pg * pa / 255, pb = pb * pa / 255;
      row[x] = (pa << 24) | (pr << 16) | (pg << 8) | pb;
    }
  }
}

std::string describe(const Texture& texture) {
  return std::to_string(texture.width()) + "x" + std::to_string(texture.height()) + " picture";
}

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  // If the renderer cannot be queried it counts as not software, which turns scaled copies off.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

const SdlTextureCache::Copy* SdlTextureCache::get(const Texture& texture) {
  auto [it, added] = entries_.try_emplace(texture.serial());
  Entry& entry = it->second;
  if (added) {
    entry.source = texture.weak_from_this();
    // weak_from_this is empty for a texture no shared_ptr owns. Such an entry cannot tell when its
    // texture goes and leaves by age alone.
    entry.shared = !entry.source.expired();
  }
  if (added || entry.revision != texture.revision()) upload(texture, entry);
  entry.lastUsed = frame_;
  return entry.failed ? nullptr : &entry.copy;
}

void SdlTextureCache::upload(const Texture& texture, Entry& entry) {
  // Noted before anything can fail, so a picture that fails is not tried and logged again every
  // frame, only after its next revision.
  entry.revision = texture.revision();
  entry.failed = false;
  // The scaled and tinted copies were made from the old pixels.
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
  // Trimmed margins are transparent, so a picture can only be opaque when its content is the whole
  // of it. The pixel scan runs last, when nothing cheaper has decided.
  copy.opaque = !plain_ && content == all && (opaque || everyPixelOpaque(whole, kAlphaByte));
  copy.core = plain_ || copy.opaque ? PixelRect{} : opaqueCore(whole, kAlphaByte, content);
  // The GPU texture is reused while the content keeps its size, even if it moved: 40x30 at x 5 and
  // then at x 9 needs only new pixels.
  if (copy.texture && (content.w != copy.content.w || content.h != copy.content.h)) {
    SDL_DestroyTexture(copy.texture);
    copy.texture = nullptr;
  }
  copy.content = content;
  // Empty content is not a failure: get still returns the copy, with a null texture, where a
  // failed upload returns null.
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
  // Address of the content's top left pixel. For content at (3, 2) in a picture 100 wide the pitch
  // is 400 and the offset 2 * 400 + 3 * 4 = 812 bytes.
  const uint8_t* first = texture.pixels() + static_cast<size_t>(content.y) * pitch + static_cast<size_t>(content.x) * 4;
  // Stays -1 when the lock fails, so that case ends in the error branch below as well.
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
    // A static texture cannot be locked, so the pixels are converted into a buffer first and then
    // handed over whole.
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
  // Stamped on each use, scaling included, because endFrame lets go of the copy at source size by
  // this age.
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
    // A picture's first size is made at once: most pictures keep it.
    if (entry.scaled.empty()) {
      entry.scaled.push_back(asked(width, height, mirrorX, mirrorY));
      // If this fails the size stays listed without a copy, and later calls try again under the
      // steady-frames rule.
      return makeScaled(texture, entry, entry.scaled.back()) ? &entry.scaled.back().copy : nullptr;
    }
    if (entry.scaled.size() >= kScaledSizesKept) {
      auto oldest = std::min_element(entry.scaled.begin(), entry.scaled.end(),
                                     [](const Scaled& a, const Scaled& b) { return a.lastUsed < b.lastUsed; });
      // A Scaled has no destructor that frees its textures, so it must be released before it is
      // erased.
      release(*oldest);
      entry.scaled.erase(oldest);
    }
    entry.scaled.push_back(asked(width, height, mirrorX, mirrorY));
    return nullptr;
  }
  Scaled& s = *found;
  // Read before the stamp is overwritten, since the gap test below needs the earlier frame.
  const int64_t askedBefore = s.lastUsed;
  s.lastUsed = frame_;
  // An empty size returns a copy with a null texture, meaning nothing to draw; a null pointer
  // means there is no copy yet.
  if (s.copy.texture || s.empty) return &s.copy;
  if (askedBefore < frame_ - 1) s.steadyFrom = frame_;  // a gap: the run starts again
  const int64_t steady =
      int64_t{width} * height >= kLargeCopyPixels ? kSteadyFramesForCopy : kSteadyFramesForSmallCopy;
  // A small size first asked for on frame 10 is made on frame 11 (11 - 10 + 1 = 2), a large one on
  // frame 21. Asked on 10, 11 and then 13, the run starts again at 13. Several requests within one
  // frame count once.
  if (frame_ - s.steadyFrom + 1 < steady || !makeScaled(texture, entry, s)) return nullptr;
  return &s.copy;
}

// Scaled as SDL stretches a picture as it draws it (its own linear
// stretch, of the whole picture, margins included), so the copy holds the
// very pixels a stretched drawing would; then trimmed and mirrored.
bool SdlTextureCache::makeScaled(const Texture& texture, Entry& entry, Scaled& scaled) {
  // Built in a local, so a failure leaves `scaled` as it was.
  ScaledCopy made;
  if (!makeCopy(texture, entry, scaled, kUntinted, made)) return false;
  scaled.copy = made;
  scaled.empty = !made.texture;  // shown that small, nothing of it is left
  if (made.texture) ++scaledMade_;
  return true;
}

const SdlTextureCache::ScaledCopy* SdlTextureCache::tinted(const Texture& texture, int width, int height, bool mirrorX,
                                                           bool mirrorY, uint32_t tint) {
  auto it = entries_.find(texture.serial());
  if (it == entries_.end() || it->second.failed) return nullptr;
  Entry& entry = it->second;
  auto found = std::find_if(entry.scaled.begin(), entry.scaled.end(), [&](const Scaled& s) {
    return s.width == width && s.height == height && s.mirrorX == mirrorX && s.mirrorY == mirrorY;
  });
  // At its own size a picture is drawn from its copy at source size: its
  // tinted copy gets an entry of its own.
  const bool ownSize = width == entry.copy.fullWidth && height == entry.copy.fullHeight && !mirrorX && !mirrorY;
  if (found == entry.scaled.end() && ownSize && scales() && !entry.copy.content.empty()) {
    // Unlike scaled, this does not push out an older size to make room.
    if (entry.scaled.size() >= kScaledSizesKept) return nullptr;  // room for sizes first
    entry.scaled.push_back(asked(width, height, mirrorX, mirrorY));
    // push_back may move the vector's storage, so the iterator is taken afresh.
    found = std::prev(entry.scaled.end());
  }
  // Other sizes need their untinted copy first, which scaled makes.
  if (found == entry.scaled.end() || !(found->copy.texture || ownSize)) return nullptr;
  Scaled& s = *found;
  s.lastUsed = frame_;
  if (s.tint == tint && s.tintMade) return &s.tinted;
  // Compared before tint and tintAsked are overwritten below. A tint first asked for on frame 20
  // starts its run there and is made on frame 21; one that changes every frame restarts each time
  // and never gets a copy.
  if (s.tint != tint || s.tintAsked < frame_ - 1) s.tintSteadyFrom = frame_;  // another tint, or a gap
  if (s.tint != tint) {
    if (s.tinted.texture) SDL_DestroyTexture(s.tinted.texture);
    s.tinted = {};
    s.tintMade = s.tintFailed = false;
  }
  s.tint = tint;
  s.tintAsked = frame_;
  // A failed tint stays failed until another tint is asked for, which resets the flag above.
  if (s.tintFailed || frame_ - s.tintSteadyFrom + 1 < kSteadyFramesForSmallCopy) return nullptr;
  ScaledCopy made;
  if (!makeCopy(texture, entry, s, tint, made)) {
    s.tintFailed = true;  // modulated from now on, and not asked for again
    return nullptr;
  }
  s.tinted = made;
  s.tintMade = true;
  ++scaledMade_;
  return &s.tinted;
}

SdlTextureCache::Scaled SdlTextureCache::asked(int width, int height, bool mirrorX, bool mirrorY) const {
  Scaled s;
  s.width = width;
  s.height = height;
  s.mirrorX = mirrorX;
  s.mirrorY = mirrorY;
  // Both stamps start at this frame, so the first request already counts as one steady frame.
  s.lastUsed = s.steadyFrom = frame_;
  return s;
}

// Frees the textures but leaves size and stamps alone. The pointers are nulled, so releasing twice
// is harmless.
void SdlTextureCache::release(Scaled& scaled) {
  if (scaled.copy.texture) SDL_DestroyTexture(scaled.copy.texture);
  if (scaled.tinted.texture) SDL_DestroyTexture(scaled.tinted.texture);
  scaled.copy = {};
  scaled.tinted = {};
  scaled.tintMade = false;
}

bool SdlTextureCache::makeCopy(const Texture& texture, Entry& entry, const Scaled& scaled, uint32_t tint,
                               ScaledCopy& out) {
  const Copy& copy = entry.copy;
  // This may refill a copy that was let go, and it marks the source as used.
  SDL_Texture* from = source(texture);
  if (!from) return false;
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, copy.fullWidth, copy.fullHeight, 32, kCopyFormat);
  SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, scaled.width, scaled.height, 32, kCopyFormat);
  SDL_Texture* made = nullptr;
  // Every exit from here on goes through this, so both surfaces are freed whatever happens.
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
  // Puts the trimmed content back at its place in the full picture, so that stretching blends its
  // edges with the transparent margins.
  for (int y = 0; y < copy.content.h; ++y)  // the surface starts transparent
    std::memcpy(static_cast<uint8_t*>(whole->pixels) + static_cast<size_t>(copy.content.y + y) * whole->pitch +
                    static_cast<size_t>(copy.content.x) * 4,
                static_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * fromPitch,
                static_cast<size_t>(copy.content.w) * 4);
  SDL_UnlockTexture(from);
  // At its own size (a tinted copy) the picture is as it is.
  SDL_Surface* shownAt = whole;
  if (scaled.width != copy.fullWidth || scaled.height != copy.fullHeight) {
    if (SDL_SoftStretchLinear(whole, nullptr, stretched, nullptr) != 0) return done(false);
    shownAt = stretched;
  }
  if (tint != kUntinted) modulate(shownAt, tint);

  const PixelView view{static_cast<const uint8_t*>(shownAt->pixels), shownAt->w, shownAt->h, shownAt->pitch};
  // Measured again after stretching and tinting, as either can round faint alpha down to 0 and
  // shrink the content, even to nothing. An empty result is a success with a null texture.
  const PixelRect bounds = contentBounds(view, kAlphaByte);
  if (bounds.empty()) {
    out = {nullptr, {}, {}};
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
    // Mirrored rows are read from the bottom of the bounds up: with bounds.y 2 and height 5,
    // target row 0 comes from row 6 and row 4 from row 2.
    const int fromRow = scaled.mirrorY ? bounds.y + bounds.h - 1 - y : bounds.y + y;
    const auto* source = reinterpret_cast<const uint32_t*>(view.pixels + static_cast<size_t>(fromRow) * view.pitch) + bounds.x;
    auto* target = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to) + static_cast<size_t>(y) * toPitch);
    if (scaled.mirrorX) std::reverse_copy(source, source + bounds.w, target);
    else std::copy(source, source + bounds.w, target);
  }
  SDL_UnlockTexture(made);
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  // Moves a rectangle to its mirrored place: at width 100, x 10 and w 30 become x 100 - 10 - 30 =
  // 60.
  const auto mirrored = [&](const PixelRect& r) {
    return PixelRect{scaled.mirrorX ? scaled.width - r.x - r.w : r.x, scaled.mirrorY ? scaled.height - r.y - r.h : r.y,
                     r.w, r.h};
  };
  const PixelRect core = opaqueCore(view, kAlphaByte, bounds);
  // An empty core stays all zero, since mirroring it would give it a position.
  out = {made, mirrored(bounds), core.empty() ? PixelRect{} : mirrored(core)};
  return done(true);
}

void SdlTextureCache::setPlain(bool plain) {
  if (plain == plain_) return;
  // Existing copies were trimmed and measured under the old setting, so none may outlive the
  // switch.
  clear();
  plain_ = plain;
}

void SdlTextureCache::dropScaled(Entry& entry) {
  for (Scaled& s : entry.scaled) release(s);
  entry.scaled.clear();
}

void SdlTextureCache::endFrame() {
  ++frame_;
  // Texts and read-backs make new textures often; check every few frames.
  if (frame_ % 8 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    // As the sweep runs on every eighth frame, a copy last used on frame 0 goes on frame 608, the
    // first multiple of 8 past 600.
    if ((e.shared && e.source.expired()) || frame_ - e.lastUsed > kFramesKeptUnused) {
      dropScaled(e);
      if (e.copy.texture) SDL_DestroyTexture(e.copy.texture);
      it = entries_.erase(it);
      continue;
    }
    std::erase_if(e.scaled, [&](Scaled& s) {
      if (frame_ - s.lastUsed <= kScaledFramesKeptUnused) return false;
      release(s);
      return true;
    });
    // Drawn only from its scaled copies for a while: the copy at source size
    // goes, and comes back from the picture if anything needs it again.
    if (scales() && e.copy.texture && e.shared && !e.scaled.empty() && frame_ - e.sourceUsed > kSourceFramesKeptUnused) {
      // Only the texture goes. The content rectangle stays, so source can fill a new one of the
      // right size.
      SDL_DestroyTexture(e.copy.texture);
      e.copy.texture = nullptr;
    }
    ++it;
  }
}

void SdlTextureCache::dropGone() {
  // Counts separately from frame_, so ages and steady runs stand still while the screen rests.
  if (++restingFrames_ % 8 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    if (e.shared && e.source.expired()) {
      dropScaled(e);
      if (e.copy.texture) SDL_DestroyTexture(e.copy.texture);
      // erase returns the next entry, so the iterator only advances by hand when nothing was
      // erased.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

size_t SdlTextureCache::bytesHeld() const {
  size_t bytes = 0;
  for (const auto& [serial, e] : entries_) {
    // Four bytes a pixel of the trimmed content: 100x50 counts as 20000.
    if (e.copy.texture) bytes += static_cast<size_t>(e.copy.content.w) * e.copy.content.h * 4;
    for (const Scaled& s : e.scaled) {
      if (s.copy.texture) bytes += static_cast<size_t>(s.copy.content.w) * s.copy.content.h * 4;
      if (s.tinted.texture) bytes += static_cast<size_t>(s.tinted.content.w) * s.tinted.content.h * 4;
    }
  }
  return bytes;
}

// Destroying a renderer destroys its textures too, so the cache, whose destructor ends here, has
// to be cleared or gone before its renderer.
void SdlTextureCache::clear() {
  for (auto& [serial, entry] : entries_) {
    dropScaled(entry);
    if (entry.copy.texture) SDL_DestroyTexture(entry.copy.texture);
  }
  entries_.clear();
}

}  // namespace engine
