// Asset<T>: a handle to a file under the content folder ("art/comb.png").
//
// Scene files and records name assets by path; the asset is loaded on first
// use through T::loadAsset(fullPath) and shared by every handle of the same
// path. A path that names no file is a scene error (the loader checks it).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {

// Where content lives; the runner may point it elsewhere.
const std::filesystem::path& contentRoot();
void setContentRoot(std::filesystem::path root);

class AssetBase {
 public:
  virtual ~AssetBase() = default;
  const std::string& path() const { return path_; }
  void setPath(std::string path) { path_ = std::move(path); dropCache(); }
  bool empty() const { return path_.empty(); }
  std::filesystem::path fullPath() const { return contentRoot() / path_; }
  virtual const char* assetKind() const = 0;
  // Whether something can be loaded from `path` (a picture may be built
  // from an SVG source of another name).
  virtual bool sourceExists(const std::string& path) const = 0;

 protected:
  virtual void dropCache() {}
  std::string path_;
};

// Process-wide cache so every handle of one path shares one loaded asset.
template <class T>
class AssetCache {
 public:
  static std::shared_ptr<T> load(const std::string& path) {
    auto& cache = entries();
    auto it = cache.find(path);
    if (it != cache.end()) {
      if (auto alive = it->second.lock()) return alive;
    }
    std::shared_ptr<T> loaded = T::loadAsset(contentRoot() / path);
    cache[path] = loaded;
    return loaded;
  }

 private:
  static std::map<std::string, std::weak_ptr<T>>& entries() {
    static std::map<std::string, std::weak_ptr<T>> e;
    return e;
  }
};

template <class T>
class Asset : public AssetBase {
 public:
  Asset() = default;
  explicit Asset(std::string path) { path_ = std::move(path); }

  // The loaded asset, or null when the path is empty or cannot be loaded.
  std::shared_ptr<T> get() const {
    if (path_.empty()) return nullptr;
    if (!loaded_) loaded_ = AssetCache<T>::load(path_);
    return loaded_;
  }
  const char* assetKind() const override { return T::kAssetKind; }
  bool sourceExists(const std::string& path) const override {
    const std::filesystem::path file = contentRoot() / path;
    if constexpr (requires { T::assetExists(file); }) {
      return T::assetExists(file);
    } else {
      std::error_code ec;
      return std::filesystem::is_regular_file(file, ec);
    }
  }

 protected:
  void dropCache() override { loaded_.reset(); }

 private:
  mutable std::shared_ptr<T> loaded_;
};

}  // namespace engine
