/*
 * Finds component types by name and runs their operations by name. OpCall::invoke() resolves its
 * stored target and hands over to callOperation(), which walks the target's components, looks up
 * each candidate's TypeInfo and runs the first match. Both report failure with a log line and
 * false.
 */
#include "engine/core/registry.h"

#include "engine/core/engine.h"
#include "engine/platform/log.h"

namespace engine {

Registry& registry() {
  static Registry r;
  return r;
}

const TypeInfo* Registry::find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

std::vector<std::string> Registry::typeNames() const {
  std::vector<std::string> out;
  for (const auto& [name, info] : types_) out.push_back(name);
  return out;
}

bool callOperation(GameObject& target, std::string_view componentType, std::string_view operation,
                   int32_t argument) {
  for (const auto& c : target.components()) {
    if (c->destroyPending()) continue;
    if (!componentType.empty() && componentType != c->typeName()) continue;
    const TypeInfo* info = registry().find(c->typeName());
    const Operation* op = info ? info->findOp(operation) : nullptr;
    // Lacking the operation is no error yet: with an empty componentType, a later component may
    // still have it.
    if (!op) continue;
    Component* comp = c.get();
    auto call = [&] { op->call(*comp, argument); };
    // Without an engine there is no guard, so an exception from the operation reaches the caller.
    if (Engine* e = Engine::currentOrNull()) e->guard(comp, op->name.c_str(), call);
    else call();
    return true;
  }
  logError("no operation '" + std::string(operation) + "' on '" + target.path() + "'");
  return false;
}

bool OpCall::invoke() const {
  GameObject* t = target.get();
  if (!t) {
    logError("cannot call '" + op + "': its target object is gone");
    return false;
  }
  return callOperation(*t, component, op, arg);
}

}  // namespace engine
