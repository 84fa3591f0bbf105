#include "engine/gfx/sdl_texture_cache.h"

#include <SDL.h>

#include <string>

#include "engine/gfx/texture.h"
#include "engine/platform/log.h"

namespace engine {

SDL_Texture* SdlTextureCache::get(const Texture& texture) {
  auto [it, added] = entries_.try_emplace(texture.serial());
  Entry& entry = it->second;
  if (added) {
    entry.source = texture.weak_from_this();
    entry.shared = !entry.source.expired();
  }
  if (added || entry.revision != texture.revision()) upload(texture, entry);
  entry.lastUsed = frame_;
  return entry.texture;
}

void SdlTextureCache::upload(const Texture& texture, Entry& entry) {
  entry.revision = texture.revision();
  const std::string what = std::to_string(texture.width()) + "x" + std::to_string(texture.height()) + " picture";
  if (texture.width() == 0 || texture.height() == 0) {
    logWarning("drawing: an empty " + what + " is not drawn");
    return;
  }
  if (!entry.texture) {
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                      texture.height());
    if (!entry.texture) {
      logError("drawing: cannot make a GPU copy of a " + what + ": " + SDL_GetError());
      return;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  }
  if (SDL_UpdateTexture(entry.texture, nullptr, texture.pixels(), texture.width() * 4) != 0)
    logError("drawing: cannot refresh the GPU copy of a " + what + ": " + SDL_GetError());
}

void SdlTextureCache::endFrame() {
  ++frame_;
  // Texts and read-backs make new textures often; check every few frames.
  if (frame_ % 8 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    const Entry& e = it->second;
    if ((e.shared && e.source.expired()) || frame_ - e.lastUsed > kFramesKeptUnused) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlTextureCache::clear() {
  for (auto& [serial, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  entries_.clear();
}

}  // namespace engine
