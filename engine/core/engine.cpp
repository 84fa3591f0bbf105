/*
 * Runs the frame and decides when components are awakened, enabled, started, updated and
 * destroyed. step() fixes the order of the stages, and callbacks go through guard so that one
 * error does not end the frame. destroy() only queues an anchor; the object goes near the end of
 * the frame. Callbacks may change the lists being walked, so the loops go by index, and entries
 * removed from the update and handler lists are emptied first and swept out later.
 */
#include "engine/core/engine.h"

#include <chrono>

#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

const char* stageName(Stage s) {
  switch (s) {
    case Stage::PlatformEvents: return "platform events";
    case Stage::Contacts: return "contacts";
    case Stage::Pointer: return "pointer";
    case Stage::Tweens: return "tweens";
    case Stage::Draw: return "draw";
    case Stage::EndOfFrame: return "end of frame";
    case Stage::Count: break;
  }
  return "stage";
}
}  // namespace

// Members are initialised in declaration order, so clock_ has to be declared before clockOrigin_,
// which reads it.
Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)),
      clockOrigin_(clock_->now()),
      utcOrigin_(std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count()),
      routines_(time_, [this](Component* c, std::exception_ptr e) { reportError(c, "routine", e); }),
      delayed_(time_),
      scenes_(*this) {
  g_current = this;
}

Engine::~Engine() {
  // Scenes go first, while services and routines still exist for the components' last callbacks.
  scenes_.unloadAll();
  services_.clear();
  routines_.stopAll();
  // A newer engine may have become the current one; it stays so.
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}

Engine* Engine::currentOrNull() { return g_current; }

void Engine::step() {
  // Time counts from the engine's creation: a clock at 105 with an origin of 100 gives 5.
  time_.beginFrame(clock_->now() - clockOrigin_);
  scenes_.pollBackgroundLoads();
  runStage(Stage::PlatformEvents);
  runStage(Stage::Contacts);
  runStage(Stage::Pointer);
  // Before the updates, so a component enabled in an earlier stage gets start and its first update
  // in this same frame.
  runStarts();
  runUpdates();
  routines_.resumeDue();
  runStage(Stage::Tweens);
  // After the updates, so a call that update schedules with zero delay still runs this frame.
  delayed_.runDue();
  runStage(Stage::Draw);
  routines_.resumeEndOfFrame();
  runStage(Stage::EndOfFrame);
  processDestroys();
  scenes_.applyPendingSwitch();
  // Last, because destroys and a scene switch can both leave gaps in the list.
  compactUpdateList();
}

// ---------------------------------------------------------------- objects

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  if (parent) return parent->createChild(std::move(name));
  return scenes_.active().createRoot(std::move(name));
}

void Engine::destroy(GameObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyQueue_.push_back(object.anchor());
}

void Engine::destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  destroyQueue_.push_back(component.anchor());
}

void Engine::dontDestroyOnLoad(GameObject& object) {
  // Only a root can move, since ownership is taken from the scene's list of roots.
  if (object.parent()) {
    logInfo("'" + object.path() + "' is kept across scene loads as a root object");
    object.setParent(nullptr, true);
  }
  Scene* from = object.scene();
  Scene& to = scenes_.persistent();
  if (from == &to) return;
  std::unique_ptr<GameObject> owned = from ? from->detachRoot(&object) : nullptr;
  if (!owned) return;
  to.roots_.push_back(std::move(owned));
  object.setSceneRecursive(&to);
}

GameObject* Engine::findByName(std::string_view name) const {
  auto& self = const_cast<Engine&>(*this);
  // When both scenes hold the name, the active one wins.
  if (GameObject* o = self.scenes_.active().findByName(name)) return o;
  return self.scenes_.persistent().findByName(name);
}

// ---------------------------------------------------------------- lifecycle

void Engine::activateTree(GameObject& o) {
  // Set before the callbacks; if one of them switches the object off, the checks below see it and
  // end the walk.
  o.activeInHierarchy_ = true;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.destroyPending_) continue;
    if (!c.awoken_) {
      // Marked before the call, so awake is not repeated if it throws or leads back here.
      c.awoken_ = true;
      guard(&c, "awake", [&] { c.awake(); });
    }
    if (!o.activeInHierarchy_) return;  // a callback switched the object off
    if (c.enabled_ && !c.enableCalled_) enableComponent(c);
    if (!o.activeInHierarchy_) return;
  }
  for (size_t i = 0; i < o.children_.size(); ++i) {
    GameObject& ch = *o.children_[i];
    // A child switched off itself stays off with its whole subtree; one that a callback has
    // already activated is not done twice.
    if (ch.activeSelf_ && !ch.activeInHierarchy_) activateTree(ch);
    if (!o.activeInHierarchy_) return;
  }
}

void Engine::deactivateTree(GameObject& o) {
  // Cleared before the callbacks, so a routine or delayed call that onDisable tries to start on
  // this object is refused.
  o.activeInHierarchy_ = false;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.enableCalled_) disableComponent(c);
    // Done for disabled components too, as their routines keep running while the object is on.
    routines_.stopAllOf(&c);
    delayed_.cancelAll(c);
  }
  for (size_t i = 0; i < o.children_.size(); ++i) {
    GameObject& ch = *o.children_[i];
    if (ch.activeInHierarchy_) deactivateTree(ch);
  }
}

void Engine::enableComponent(Component& c) {
  // Set before onEnable, so a setEnabled(false) made inside it still leads to onDisable.
  c.enableCalled_ = true;
  if (c.updateSlot_ < 0) {
    c.updateSlot_ = static_cast<int32_t>(updateList_.size());
    updateList_.push_back(&c);
  }
  // Disabling and enabling again before the start queues a second entry, which runStarts skips by
  // started_.
  if (!c.started_) pendingStarts_.push_back(c.anchor());
  guard(&c, "onEnable", [&] { c.onEnable(); });
}

void Engine::disableComponent(Component& c) {
  c.enableCalled_ = false;
  if (c.updateSlot_ >= 0) {
    // Emptied, not erased: runUpdates may be walking the list, and erasing would shift later
    // components away from their slots.
    updateList_[c.updateSlot_] = nullptr;
    c.updateSlot_ = -1;
    updateListDirty_ = true;
  }
  guard(&c, "onDisable", [&] { c.onDisable(); });
}

void Engine::componentAttached(Component& c) {
  if (!c.awoken_) {
    c.awoken_ = true;
    guard(&c, "awake", [&] { c.awake(); });
  }
  // Tested after awake, which may have disabled the component or switched its object off.
  if (c.enabled_ && !c.enableCalled_ && c.owner_->activeInHierarchy_) enableComponent(c);
}

void Engine::runStarts() {
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    // Copied, because a start that enables another component can grow the vector and move its
    // elements. The new entry is reached in this same loop.
    const AnchorPtr a = pendingStarts_[i];
    Component* c = a->component;
    // A component disabled since it was queued is dropped here; enabling it queues it again.
    if (!c || !a->alive() || c->started_ || !c->enableCalled_) continue;
    c->started_ = true;
    guard(c, "start", [c] { c->start(); });
  }
  pendingStarts_.clear();
}

void Engine::runUpdates() {
  const size_t n = updateList_.size();  // components enabled now wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    if (c && c->started_) guard(c, "update", [c] { c->update(); });
  }
}

void Engine::compactUpdateList() {
  if (!updateListDirty_) return;
  // Closes the gaps in place and keeps the order: [A, null, B] becomes [A, B], and B's slot goes
  // from 2 to 1.
  size_t w = 0;
  for (size_t r = 0; r < updateList_.size(); ++r) {
    Component* c = updateList_[r];
    if (!c) continue;
    c->updateSlot_ = static_cast<int32_t>(w);
    updateList_[w++] = c;
  }
  updateList_.resize(w);
  updateListDirty_ = false;
}

namespace {
void forEachComponent(GameObject& o, const std::function<void(Component&)>& fn) {
  for (size_t i = 0; i < o.components().size(); ++i) fn(*o.components()[i]);
  for (size_t i = 0; i < o.children().size(); ++i) forEachComponent(*o.children()[i], fn);
}
}  // namespace

void Engine::processDestroys() {
  // An onDestroy may destroy more objects; they land in the emptied queue and go in the next
  // round, still in this frame.
  while (!destroyQueue_.empty()) {
    std::vector<AnchorPtr> queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const AnchorPtr& a : queue) {
      // An earlier entry may have taken this one with it, as a parent does its child.
      if (!a->alive()) continue;
      // A component's anchor also names its owner in `object`, so the component has to be tested
      // first.
      if (a->component) destroyNow(*a->component);
      else destroyNow(*a->object);
    }
  }
}

void Engine::destroyNow(GameObject& o) {
  // Switches off the whole tree, so its onDisable calls come before the first onDestroy.
  if (o.activeInHierarchy_) deactivateTree(o);
  forEachComponent(o, [this](Component& c) {
    // Makes a destroy() of this component from here on, even from its own onDestroy, do nothing.
    c.destroyPending_ = true;
    if (c.awoken_) {
      c.awoken_ = false;  // onDestroy once
      guard(&c, "onDestroy", [&] { c.onDestroy(); });
    }
    routines_.stopAllOf(&c);
    delayed_.cancelAll(c);
  });
  std::unique_ptr<GameObject> owned;
  if (o.parent_) owned = o.parent_->detachChild(&o);
  else if (o.scene_) owned = o.scene_->detachRoot(&o);
  // `owned` goes out of scope here; handles to the tree now read as absent.
}

void Engine::destroyNow(Component& c) {
  if (c.enableCalled_) disableComponent(c);
  if (c.awoken_) {
    c.awoken_ = false;
    guard(&c, "onDestroy", [&] { c.onDestroy(); });
  }
  routines_.stopAllOf(&c);
  delayed_.cancelAll(c);
  auto& list = c.owner_->components_;
  // Erasing the owning pointer deletes the component, so `c` must not be used after this.
  std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

// Switches off every active root before the first onDestroy, so onDisable can still reach objects
// under other roots. The objects stay in roots_ afterwards; only their callbacks and pending work
// are finished here.
void Engine::unloadScene(Scene& scene) {
  for (size_t i = 0; i < scene.roots_.size(); ++i) {
    GameObject& r = *scene.roots_[i];
    if (r.activeInHierarchy_) deactivateTree(r);
  }
  for (size_t i = 0; i < scene.roots_.size(); ++i) {
    forEachComponent(*scene.roots_[i], [this](Component& c) {
      c.destroyPending_ = true;
      if (c.awoken_) {
        c.awoken_ = false;
        guard(&c, "onDestroy", [&] { c.onDestroy(); });
      }
      routines_.stopAllOf(&c);
      delayed_.cancelAll(c);
    });
  }
  // From here on the scene's components find no engine, so new routines and delayed calls are
  // refused.
  scene.engine_ = nullptr;
}

// ---------------------------------------------------------------- errors

void Engine::reportError(Component* component, const char* callback, std::exception_ptr error) noexcept {
  CaughtError e;
  e.callback = callback ? callback : "";
  // Rethrowing is how the content of an exception_ptr is read.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    e.text = ex.what();
  } catch (...) {
    e.text = "unknown error";
  }
  try {
    if (component) {
      e.componentType = component->typeName();
      e.objectPath = component->gameObject().path();
    }
    // Without a component the line reads like "error in engine.draw: ...".
    std::string line = "error in ";
    line += e.componentType.empty() ? std::string("engine") : e.componentType;
    line += "." + e.callback;
    if (!e.objectPath.empty()) line += " on '" + e.objectPath + "'";
    line += ": " + e.text;
    logError(line);
    // Copied, so a listener may add or remove listeners while it is told.
    auto listeners = errorListeners_;
    for (auto& [id, fn] : listeners) fn(e);
  } catch (...) {
    // Reporting must never take the frame down with it.
  }
}

int Engine::addErrorListener(std::function<void(const CaughtError&)> listener) {
  const int id = nextHandlerId_++;
  errorListeners_[id] = std::move(listener);
  return id;
}

void Engine::removeErrorListener(int id) { errorListeners_.erase(id); }

void guardEventCall(Component* asComponent, const std::function<void()>& call) {
  // With no engine the call runs unguarded, and an exception reaches the caller.
  if (Engine* e = Engine::currentOrNull()) e->guard(asComponent, "event", call);
  else call();
}

// ---------------------------------------------------------------- stages

int Engine::addStageHandler(Stage stage, std::function<void()> handler) {
  // The counter is shared with the error listeners, so the two kinds do not get the same id.
  const int id = nextHandlerId_++;
  stageHandlers_.push_back({id, stage, std::move(handler)});
  return id;
}

void Engine::removeStageHandler(int id) {
  // Emptied, not erased, since runStage may be in the middle of the list; it sweeps empty entries
  // out after its loop.
  for (auto& h : stageHandlers_)
    if (h.id == id) h.fn = nullptr;
}

void Engine::runStage(Stage stage) {
  // The size is read each time, so a handler added for this stage while it runs is called in the
  // same pass.
  for (size_t i = 0; i < stageHandlers_.size(); ++i) {
    if (stageHandlers_[i].stage != stage || !stageHandlers_[i].fn) continue;
    // Copied, because the handler may remove itself or add others, which clears or moves the
    // stored function.
    auto fn = stageHandlers_[i].fn;
    guard(nullptr, stageName(stage), fn);
  }
  std::erase_if(stageHandlers_, [](const StageHandler& h) { return !h.fn; });
}

}  // namespace engine
