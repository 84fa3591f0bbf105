// Scene: the root objects of one screen. A scene is built (by the loader or
// by code) while not live, so no callbacks run; when the engine makes it
// live, its active objects wake in hierarchy order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Engine;

class Scene {
 public:
  explicit Scene(std::string name = "", int buildIndex = -1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool live() const { return engine_ != nullptr; }
  Engine* engine() const { return engine_; }

  // New root object (woken at once if the scene is live).
  GameObject& createRoot(std::string name);
  // Takes an object tree made elsewhere (a prefab instance) as a root.
  GameObject& adoptRoot(std::unique_ptr<GameObject> root);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // "Canvas/Menu/Play" from the roots; finds inactive objects too.
  GameObject* find(std::string_view path) const;
  // First object with this name in hierarchy order.
  GameObject* findByName(std::string_view name, bool activeOnly = true) const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class SceneManager;

  std::unique_ptr<GameObject> detachRoot(GameObject* root);

  std::string name_;
  int buildIndex_;
  Engine* engine_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
