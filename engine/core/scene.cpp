/*
 * Owns a scene's root objects and finds objects by path or by name. createRoot() goes through
 * adoptRoot(), so new and ready-made trees are linked and woken alike. Both searches go through
 * the roots in order and return the first match.
 */
#include "engine/core/scene.h"

#include "engine/core/engine.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() { roots_.clear(); }

GameObject& Scene::createRoot(std::string name) {
  return adoptRoot(std::make_unique<GameObject>(std::move(name)));
}

GameObject& Scene::adoptRoot(std::unique_ptr<GameObject> root) {
  GameObject& r = *root;
  r.parent_ = nullptr;
  roots_.push_back(std::move(root));
  r.setSceneRecursive(this);
  // Waking comes last, so component callbacks find the tree already listed in roots_ and linked to
  // its scene.
  if (engine_ && r.activeSelf()) engine_->activateTree(r);
  return r;
}

std::unique_ptr<GameObject> Scene::detachRoot(GameObject* root) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it) {
    if (it->get() == root) {
      // Only ownership moves out; the object's scene_ stays as it was.
      std::unique_ptr<GameObject> out = std::move(*it);
      roots_.erase(it);
      return out;
    }
  }
  return nullptr;
}

GameObject* Scene::find(std::string_view path) const {
  const size_t slash = path.find('/');
  // "Canvas/Menu/Play" gives "Canvas" here and leaves "Menu/Play" for the root's own find().
  const std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r.get();
    // Roots may share a name, so a miss under one goes on to the next.
    if (GameObject* found = r->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

namespace {

GameObject* findIn(GameObject& o, std::string_view name, bool activeOnly) {
  // An inactive object ends the search for its whole subtree.
  if (activeOnly && !o.activeInHierarchy()) return nullptr;
  if (o.name() == name) return &o;
  for (const auto& ch : o.children())
    if (GameObject* f = findIn(*ch, name, activeOnly)) return f;
  return nullptr;
}

}  // namespace

GameObject* Scene::findByName(std::string_view name, bool activeOnly) const {
  for (const auto& r : roots_)
    if (GameObject* f = findIn(*r, name, activeOnly)) return f;
  return nullptr;
}

}  // namespace engine
