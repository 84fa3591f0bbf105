// Scene files: JSON object trees with components by type, fields by name,
// references by object path and prefab instances with overrides.
// See content/scenes/README.md for the format.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"

namespace engine {

struct SceneBuildResult {
  std::unique_ptr<Scene> scene;     // null when there were errors
  std::vector<std::string> errors;  // each names the file, object path and field
};

// A scene file read and parsed, with the prefab files its builds met: what a
// scene is built from. The scene manager keeps the last one it built, so a
// scene asked for again (a level restarted, or the next in the same room) is
// built from it rather than read and parsed again; every build checks it
// as the first did.
class SceneDescription {
 public:
  // Null, with errors naming the file, when the text is not a scene file.
  // Parses only (no scene is touched): callable off the main thread.
  static std::shared_ptr<SceneDescription> parse(std::string_view text, const std::string& file,
                                                 std::vector<std::string>& errors);
  const std::string& file() const { return file_; }
  // The pictures (content-relative paths) its objects' components name,
  // prefab instances' files read for theirs: first those of the objects
  // active when the scene starts, what its first frame will likely show,
  // then the rest; for decoding ahead. A guess from the text alone
  // (overrides and code may change it); reads only files (callable off the
  // main thread). Worked out on the first call and kept.
  const std::vector<std::string>& picturesNamed();

 private:
  friend SceneBuildResult buildScene(SceneDescription& description, std::string sceneName, int buildIndex);
  std::string file_;
  nlohmann::json doc_;
  std::map<std::string, nlohmann::json> prefabs_;  // parsed prefab files by normalised path
  std::optional<std::vector<std::string>> picturesNamed_;
};

// Builds a scene (not live) from a description (on the main thread).
SceneBuildResult buildScene(SceneDescription& description, std::string sceneName, int buildIndex);
// The same from the text of a scene file.
SceneBuildResult buildScene(const std::string& text, const std::string& file,
                            std::string sceneName, int buildIndex);

// Builds a detached object tree from a prefab file under the content folder
// ("prefabs/Coin.json"). Null, with errors, when the prefab is broken.
std::unique_ptr<GameObject> buildPrefab(const std::string& prefabPath,
                                        std::vector<std::string>& errors);

// Makes a prefab instance under `parent` (or as a root of the active scene)
// and wakes it. Null, with a logged error, when the prefab is broken.
GameObject* instantiatePrefab(const std::string& prefabPath, GameObject* parent = nullptr);

}  // namespace engine
