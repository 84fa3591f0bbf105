// The GPU copies of textures for one SDL_Renderer, keyed by Texture::serial()
// and uploaded again when the texture's revision changes. A copy goes soon
// after its texture does (textures held by shared_ptr), or after some
// seconds' worth of frames unused (any other).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextureCache() { clear(); }
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // Null (logged once per revision) when the picture cannot be uploaded.
  SDL_Texture* get(const Texture& texture);
  // Once per drawn frame: lets go of copies whose texture is gone or that no
  // frame has used for a while.
  void endFrame();
  void clear();
  size_t size() const { return entries_.size(); }

  static constexpr int64_t kFramesKeptUnused = 600;

 private:
  struct Entry {
    std::weak_ptr<const Texture> source;
    bool shared = false;  // held by shared_ptr, so `source` tells when it goes
    SDL_Texture* texture = nullptr;
    uint64_t revision = 0;
    int64_t lastUsed = 0;
  };
  void upload(const Texture& texture, Entry& entry);

  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, Entry> entries_;
  int64_t frame_ = 0;
};

}  // namespace engine
