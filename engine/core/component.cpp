/*
 * Connects a component to the engine that runs its scene. Starting a routine or scheduling a call
 * needs an owner that is live and active; otherwise the request is logged and dropped. Stopping,
 * cancelling and asking go to the current engine instead, and do nothing when there is none.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// Dereferences the owner unchecked, so callers test owner_ first.
Engine* engineOf(const Component& c) {
  GameObject& o = c.gameObject();
  if (o.scene() && o.scene()->live()) return o.scene()->engine();
  return nullptr;
}

std::string describe(const Component& c) {
  return std::string(c.typeName()) + " on '" + c.gameObject().path() + "'";
}

}  // namespace

Component::Component() : anchor_(std::make_shared<Anchor>()) { anchor_->component = this; }

// Handles may still share the anchor, so both pointers are cleared; the cell itself goes with its
// last holder.
Component::~Component() {
  anchor_->object = nullptr;
  anchor_->component = nullptr;
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_) return;
  Engine* e = engineOf(*this);
  // Without a live, active object only the flag changes; the engine reads it when the object is
  // activated.
  if (!e || !owner_->activeInHierarchy()) return;
  if (enabled && !enableCalled_) e->enableComponent(*this);
  else if (!enabled && enableCalled_) e->disableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
  Engine* e = owner_ ? engineOf(*this) : nullptr;
  if (!e || !owner_->activeInHierarchy()) {
    logError("cannot start a routine of " + (owner_ ? describe(*this) : std::string(typeName())) +
             ": the object is not active");
    return 0;
  }
  return e->routines().start(std::move(routine), this);
}

void Component::stopRoutine(RoutineId id) {
  if (Engine* e = Engine::currentOrNull()) e->routines().stop(id);
}

void Component::stopAllRoutines() {
  if (Engine* e = Engine::currentOrNull()) e->routines().stopAllOf(this);
}

void Component::invoke(std::string_view operation, float gameSeconds) { scheduleInvoke(operation, gameSeconds, false); }

void Component::invokeRealTime(std::string_view operation, float realSeconds) { scheduleInvoke(operation, realSeconds, true); }

void Component::scheduleInvoke(std::string_view operation, float seconds, bool realTime) {
  Engine* e = owner_ ? engineOf(*this) : nullptr;
  if (!e || !owner_->activeInHierarchy()) {
    logError("cannot schedule '" + std::string(operation) + "' of " +
             (owner_ ? describe(*this) : std::string(typeName())) + ": the object is not active");
    return;
  }
  const TypeInfo* info = registry().find(typeName());
  // Checked now, so a misspelt name is reported where it is scheduled, not when the delay runs
  // out.
  if (!info || !info->findOp(operation)) {
    logError("cannot schedule '" + std::string(operation) + "': " + describe(*this) +
             " has no such operation");
    return;
  }
  if (realTime) e->delayedCalls().addRealTime(*this, operation, seconds);
  else e->delayedCalls().add(*this, operation, seconds);
}

void Component::cancelInvoke(std::string_view operation) {
  if (Engine* e = Engine::currentOrNull()) e->delayedCalls().cancel(*this, operation);
}

void Component::cancelInvoke() {
  if (Engine* e = Engine::currentOrNull()) e->delayedCalls().cancelAll(*this);
}

bool Component::isInvoking(std::string_view operation) const {
  // A call that runDue has already taken out no longer counts: an operation asking about itself
  // while it runs gets false unless it was scheduled again.
  Engine* e = Engine::currentOrNull();
  return e && e->delayedCalls().pending(*this, operation);
}

}  // namespace engine
