// Asset<T>: a handle to a file under the content folder ("art/comb.png").
//
// Scene files and records name assets by path; the asset is loaded on first
// use through T::loadAsset(fullPath) and shared by every handle of the same
// path. A path that names no file is a scene error (the loader checks it).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Where content lives; the runner may point it elsewhere.
const std::filesystem::path& contentRoot();
void setContentRoot(std::filesystem::path root);

// The file a content-relative path names: content root / the path in normal
// form ("a/../b" is "b", and "b" is what gets opened, whatever a/ links to).
// A path that would leave the content folder (absolute, or climbing out
// with "..") or is empty gives nullopt and says why in `error`, quoting the
// path: content comes from files, and a file must not reach the player's
// other files.
std::optional<std::filesystem::path> contentFile(const std::string& path, std::string& error);

// contentFile, logging the refusal as "<kind> '<path>': ..." for callers
// that have no error list of their own.
std::optional<std::filesystem::path> contentFileOrLog(const std::string& path, const char* kind);

class AssetBase {
 public:
  virtual ~AssetBase() = default;
  const std::string& path() const { return path_; }
  void setPath(std::string path) { path_ = std::move(path); dropCache(); }
  bool empty() const { return path_.empty(); }
  // Empty when the path would leave the content folder.
  std::filesystem::path fullPath() const {
    std::string ignored;
    return contentFile(path_, ignored).value_or(std::filesystem::path());
  }
  virtual const char* assetKind() const = 0;
  // Whether something can be loaded from `path` (a picture may be built
  // from an SVG source of another name).
  virtual bool sourceExists(const std::string& path) const = 0;

 protected:
  virtual void dropCache() {}
  std::string path_;
};

// Whatever the open scene has loaded stays loaded until the scene goes, so
// a picture an animation or a button swaps in and out is read from its file
// once per scene, not each time nothing else happens to hold it. At a switch
// the old scene's assets are held a few frames more (letGoOfSceneAssets),
// and those the new scene asks for meanwhile stay: a level restarted, or the
// next one in the same room, reads and uploads none of its pictures again.
// The scene manager lets go of the rest (letGoOfPreviousSceneAssets).
void holdForScene(std::shared_ptr<const void> loaded);
void letGoOfSceneAssets();
void letGoOfPreviousSceneAssets();

// Process-wide cache so every handle of one path shares one loaded asset.
template <class T>
class AssetCache {
 public:
  static std::shared_ptr<T> load(const std::string& path) {
    auto& cache = entries();
    auto it = cache.find(path);
    if (it != cache.end()) {
      if (auto alive = it->second.lock()) {
        holdForScene(alive);  // still loaded from the scene before: this one holds it now
        return alive;
      }
    }
    const auto file = contentFileOrLog(path, T::kAssetKind);
    if (!file) return nullptr;
    std::shared_ptr<T> loaded = T::loadAsset(*file);
    cache[path] = loaded;
    if (loaded) holdForScene(loaded);
    return loaded;
  }
  // Whether a handle of `path` holds its asset loaded now.
  static bool isLoaded(const std::string& path) {
    const auto it = entries().find(path);
    return it != entries().end() && !it->second.expired();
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
    std::string ignored;
    const auto checked = contentFile(path, ignored);
    if (!checked) return false;
    const std::filesystem::path& file = *checked;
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
