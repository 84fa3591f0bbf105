// Scene files: JSON object trees with components by type, fields by name,
// references by object path and prefab instances with overrides.
// See content/scenes/README.md for the format.
#pragma once

#include <memory>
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

// Builds a scene (not live) from the text of a scene file.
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
