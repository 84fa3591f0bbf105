// GameObject: a node of a scene. It has a name, an active switch, a parent,
// ordered children, a transform and components. The parent owns its children
// and its components; a scene owns its root objects.
//
// Lifecycle rules (see component.h): switching an object on for the first
// time wakes its components (awake, then onEnable for the enabled ones);
// switching it off calls onDisable and stops the components' routines and
// delayed calls. destroy() is deferred to the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/anchor.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;

class GameObject {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // --- activation
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // --- hierarchy
  GameObject* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const;
  // New child (woken at once if this object is live and active).
  GameObject& createChild(std::string name);
  // Takes an object tree made elsewhere (a prefab instance) as the last child.
  GameObject& adoptChild(std::unique_ptr<GameObject> child);
  // Moves this object under `parent` (null: to the scene's roots). With
  // keepWorld the object stays where it is on screen; otherwise its local
  // placement is kept and it moves with the new parent.
  void setParent(GameObject* parent, bool keepWorld = true);
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  // Path from the scene root, "Canvas/Menu/Play".
  std::string path() const;
  // Relative look-up, "Menu/Play"; finds inactive objects too. Null if none.
  GameObject* find(std::string_view relativePath) const;
  // First descendant (depth first, hierarchy order) with this name.
  GameObject* findDescendant(std::string_view name) const;
  bool isDescendantOf(const GameObject& other) const;

  // --- transform
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Vec3 localPosition() const { return transform_.localPosition; }
  void setLocalPosition(Vec3 p) { transform_.localPosition = p; }
  Vec3 localEuler() const { return transform_.localEuler; }
  void setLocalEuler(Vec3 e) { transform_.localEuler = e; }
  Vec3 localScale() const { return transform_.localScale; }
  void setLocalScale(Vec3 s) { transform_.localScale = s; }
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 p);
  Vec3 worldEuler() const;
  void setWorldEuler(Vec3 e);
  Vec3 lossyScale() const;
  Affine2D worldMatrix() const;

  // --- components
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  // Adds a component made by the registry from its type name. Null if unknown.
  Component* addComponent(std::string_view typeName);
  template <class T> T* getComponent() const;
  template <class T> std::vector<T*> getComponents() const;
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // --- life
  const AnchorPtr& anchor() const { return anchor_; }
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Scene;
  friend class Engine;
  friend class SceneManager;

  void attach(std::unique_ptr<Component> c);
  std::unique_ptr<GameObject> detachChild(GameObject* child);
  void setSceneRecursive(Scene* scene);

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true only once the object is live in a running scene
  bool destroyPending_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
  AnchorPtr anchor_;
};

inline const AnchorPtr& anchorOf(const GameObject& o) { return o.anchor(); }

}  // namespace engine

#include "engine/core/component.h"

namespace engine {

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (const auto& ch : children_)
    if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : getComponents<T>()) out.push_back(t);
  for (const auto& ch : children_)
    for (T* t : ch->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* findComponentOn(GameObject& o) { return o.getComponent<T>(); }

template <class T>
T* Component::getComponent() const { return owner_->getComponent<T>(); }

}  // namespace engine
