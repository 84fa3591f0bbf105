/*
 * Keeps the object tree: parents own their children through unique_ptr, scenes own the roots, and
 * plain back pointers lead up to parent and scene. Calls that change the tree relink it first,
 * then compare the old activeInHierarchy_ with what the new place implies and hand any difference
 * to the engine, which runs the activation. World position, rotation and scale are not stored but
 * worked out by walking up the parents on each call.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// Null while the object has no scene or its scene is not live. Callers then change only links and
// flags, and no activation is started from here.
Engine* liveEngineOf(const GameObject& o) {
  return o.scene() && o.scene()->live() ? o.scene()->engine() : nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), anchor_(std::make_shared<Anchor>()) {
  anchor_->object = this;
}

GameObject::~GameObject() {
  // Anchors are shared and can outlive the object, so the pointer is cleared before children and
  // components are torn down.
  anchor_->object = nullptr;
  children_.clear();
  components_.clear();
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Engine* e = liveEngineOf(*this);
  if (!e) return;
  // A root counts as having an active parent. Under an inactive parent, setActive(true) only
  // records activeSelf_.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  if (active && parentActive && !activeInHierarchy_) e->activateTree(*this);
  else if (!active && activeInHierarchy_) e->deactivateTree(*this);
}

GameObject* GameObject::child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject& GameObject::createChild(std::string name) {
  return adoptChild(std::make_unique<GameObject>(std::move(name)));
}

GameObject& GameObject::adoptChild(std::unique_ptr<GameObject> child) {
  GameObject& c = *child;
  c.parent_ = this;
  children_.push_back(std::move(child));
  // The scene must reach the whole subtree before activation, since liveEngineOf() finds the
  // engine through scene_.
  c.setSceneRecursive(scene_);
  if (Engine* e = liveEngineOf(*this); e && activeInHierarchy_ && c.activeSelf_) e->activateTree(c);
  return c;
}

void GameObject::setSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& ch : children_) ch->setSceneRecursive(scene);
}

bool GameObject::isDescendantOf(const GameObject& other) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == &other) return true;
  return false;
}

std::unique_ptr<GameObject> GameObject::detachChild(GameObject* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == child) {
      // Ownership is taken out before the erase, which would otherwise delete the object.
      std::unique_ptr<GameObject> out = std::move(*it);
      children_.erase(it);
      out->parent_ = nullptr;
      return out;
    }
  }
  return nullptr;
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  // A loop would make the object own itself and send upward walks such as path() round without
  // end.
  if (newParent == this || (newParent && newParent->isDescendantOf(*this))) {
    logError("cannot move '" + path() + "' under itself or one of its children");
    return;
  }
  Scene* targetScene = newParent ? newParent->scene_ : scene_;
  if (!targetScene) {
    if (Engine* current = Engine::currentOrNull()) targetScene = &current->activeScene();
  }
  // Read before detaching, because these values depend on the old parent chain.
  const Vec3 worldPos = worldPosition();
  const Vec3 worldRot = worldEuler();
  const Vec3 worldScale = lossyScale();

  std::unique_ptr<GameObject> self;
  if (parent_) self = parent_->detachChild(this);
  else if (scene_) self = scene_->detachRoot(this);
  if (!self) {
    logError("'" + path() + "' is not owned by a scene; cannot change its parent");
    return;
  }
  const bool wasActive = activeInHierarchy_;
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    setSceneRecursive(newParent->scene_);
  } else {
    parent_ = nullptr;
    targetScene->roots_.push_back(std::move(self));
    setSceneRecursive(targetScene);
  }
  if (keepWorld) {
    setWorldPosition(worldPos);
    setWorldEuler(worldRot);
    // Undoes the new parent's scale: world scale 6 under a parent scale of 2 gives local 3. A
    // parent scale of 0 keeps the world value, avoiding a division by zero.
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    transform_.localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  Engine* e = liveEngineOf(*this);
  // A root has no parent flag to follow, so it is active only in a live scene.
  const bool nowActive = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : e != nullptr);
  if (e && nowActive && !wasActive) e->activateTree(*this);
  else if (wasActive && !nowActive) {
    // After a move into a scene that is not live, the object no longer leads to an engine, so the
    // running one deactivates it.
    if (e) e->deactivateTree(*this);
    else if (Engine* cur = Engine::currentOrNull()) cur->deactivateTree(*this);
  }
}

int GameObject::siblingIndex() const {
  // With neither parent nor scene, the search runs over its own children, finds no match and gives
  // 0.
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::setSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  const int from = siblingIndex();
  if (index < 0) index = 0;
  if (index >= static_cast<int>(list->size())) index = static_cast<int>(list->size()) - 1;
  if (from == index) return;
  // The index is the final position, counted after removal: in A B C D, moving A to 2 leaves B C
  // D, then gives B C A D.
  std::unique_ptr<GameObject> self = std::move((*list)[from]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + index, std::move(self));
}

// The huge index is clamped to the last position.
void GameObject::setAsLastSibling() { setSiblingIndex(1 << 30); }

std::string GameObject::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

GameObject* GameObject::find(std::string_view relativePath) const {
  const GameObject* at = this;
  size_t pos = 0;
  while (pos <= relativePath.size()) {
    size_t slash = relativePath.find('/', pos);
    if (slash == std::string_view::npos) slash = relativePath.size();
    const std::string_view part = relativePath.substr(pos, slash - pos);
    pos = slash + 1;
    // Empty parts and "." stay on the current object, so "a//b" equals "a/b" and an empty path
    // returns this object.
    if (part.empty() || part == ".") {
      if (slash == relativePath.size()) break;
      continue;
    }
    const GameObject* next = nullptr;
    for (const auto& ch : at->children_)
      if (ch->name_ == part) { next = ch.get(); break; }
    if (!next) return nullptr;
    at = next;
    if (slash == relativePath.size()) break;
  }
  return const_cast<GameObject*>(at);
}

GameObject* GameObject::findDescendant(std::string_view name) const {
  for (const auto& ch : children_) {
    if (ch->name_ == name) return ch.get();
    // Depth first: a match deep under an earlier child wins over a later direct child.
    if (GameObject* deeper = ch->findDescendant(name)) return deeper;
  }
  return nullptr;
}

Affine2D GameObject::worldMatrix() const {
  const Affine2D local = Affine2D::of(transform_);
  return parent_ ? parent_->worldMatrix().then(local) : local;
}

Vec3 GameObject::worldPosition() const {
  const Vec3 lp = transform_.localPosition;
  if (!parent_) return lp;
  const Vec2 p = parent_->worldMatrix().apply({lp.x, lp.y});
  // Depth is simply added, untouched by parent scale: parent z 5 and local z 2 give 7.
  return {p.x, p.y, parent_->worldPosition().z + lp.z};
}

void GameObject::setWorldPosition(Vec3 w) {
  if (!parent_) { transform_.localPosition = w; return; }
  // Inverse of worldPosition(), so setting and then reading agree where the parent matrix can be
  // inverted.
  const Vec2 p = parent_->worldMatrix().inverse().apply({w.x, w.y});
  transform_.localPosition = {p.x, p.y, w.z - parent_->worldPosition().z};
}

Vec3 GameObject::worldEuler() const {
  // Angles are summed per axis, which lets setWorldEuler() recover the local ones by subtraction.
  return parent_ ? parent_->worldEuler() + transform_.localEuler : transform_.localEuler;
}

void GameObject::setWorldEuler(Vec3 e) {
  transform_.localEuler = parent_ ? e - parent_->worldEuler() : e;
}

Vec3 GameObject::lossyScale() const {
  const Vec3 s = transform_.localScale;
  if (!parent_) return s;
  const Vec3 p = parent_->lossyScale();
  return {s.x * p.x, s.y * p.y, s.z * p.z};
}

void GameObject::attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  // Owner and anchor are set before the engine hears of the component, so its callbacks can reach
  // the object.
  ref.owner_ = this;
  ref.anchor_->object = this;
  components_.push_back(std::move(c));
  if (Engine* e = liveEngineOf(*this); e && activeInHierarchy_) e->componentAttached(ref);
}

Component* GameObject::addComponent(std::string_view typeName) {
  const TypeInfo* info = registry().find(typeName);
  if (!info) {
    logError("unknown component type '" + std::string(typeName) + "'");
    return nullptr;
  }
  std::unique_ptr<Component> c = info->create();
  Component* raw = c.get();
  attach(std::move(c));
  // The object keeps ownership; the caller gets a plain pointer, or null for an unregistered type
  // name.
  return raw;
}

}  // namespace engine
