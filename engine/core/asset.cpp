/*
 * Turns content-relative paths into files under one root, and keeps loaded assets alive across
 * scene switches. Holds gather in the current map, move to the previous one at a switch, and are
 * dropped from there by a later call. An asset held again in between sits in both maps, so that
 * drop does not free it.
 */
#include "engine/core/asset.h"

#include <unordered_map>

#include "engine/platform/log.h"

namespace engine {

namespace {
std::filesystem::path& root() {
  static std::filesystem::path r = std::filesystem::path(SALON_SOURCE_DIR) / "content";
  return r;
}
}  // namespace

const std::filesystem::path& contentRoot() { return root(); }
void setContentRoot(std::filesystem::path r) { root() = std::move(r); }

std::optional<std::filesystem::path> contentFile(const std::string& path, std::string& error) {
  if (path.empty()) {
    error = "an empty path names no content file";
    return std::nullopt;
  }
  const std::filesystem::path written(path);
  if (written.has_root_path()) {
    error = "'" + path + "' must be a content-relative path, not an absolute one";
    return std::nullopt;
  }
  // Judged lexically, so the answer does not depend on what exists on disk.
  const std::filesystem::path normal = written.lexically_normal();
  // Normal form moves any climb to the front: "a/../../b" becomes "../b", so checking the first
  // part is enough.
  if (normal.empty() || *normal.begin() == "..") {
    error = "'" + path + "' leaves the content folder";
    return std::nullopt;
  }
  if (normal == ".") {
    error = "'" + path + "' names the content folder itself, not a file in it";
    return std::nullopt;
  }
  return contentRoot() / normal;
}

std::optional<std::filesystem::path> contentFileOrLog(const std::string& path, const char* kind) {
  std::string error;
  auto file = contentFile(path, error);
  if (!file) logError(std::string(kind) + " '" + path + "': " + error);
  return file;
}

namespace {

using Holds = std::unordered_map<const void*, std::shared_ptr<const void>>;

struct SceneHolds {
  Holds current, previous;
};

SceneHolds& sceneHolds() {
  static SceneHolds held;
  return held;
}

}  // namespace

void holdForScene(std::shared_ptr<const void> loaded) {
  const void* key = loaded.get();
  // Keyed by address, so holding the same asset again adds nothing.
  sceneHolds().current.try_emplace(key, std::move(loaded));
}

void letGoOfSceneAssets() {
  SceneHolds& h = sceneHolds();
  h.previous.merge(h.current);  // a switch before the last let go keeps both
  // merge leaves behind keys that previous already has; these go here.
  h.current.clear();
}

// The temporary frees the holds once the shared map is already empty.
void letGoOfPreviousSceneAssets() { Holds().swap(sceneHolds().previous); }

}  // namespace engine
