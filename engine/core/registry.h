// The registry: component type name → factory and scene-bound operations.
// Registration is one line per type:
//
//   registry().add<VELMORA_MainMenu>();
//
// A component lists its operations (no argument or one int32) in a static
// `ops` function; they serve button click lists, animation events and
// delayed calls by name:
//
//   static void ops(OpTable<VELMORA_LevelSelection>& op) {
//     op("Menu", &VELMORA_LevelSelection::Menu);
//     op("SelectItem", &VELMORA_LevelSelection::SelectItem);  // void(int32_t)
//   }
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct Operation {
  std::string name;
  bool takesInt = false;
  std::function<void(Component&, int32_t)> call;
};

template <class T>
class OpTable {
 public:
  explicit OpTable(std::vector<Operation>& out) : out_(out) {}
  void operator()(const char* name, void (T::*fn)()) {
    out_.push_back({name, false, [fn](Component& c, int32_t) { (static_cast<T&>(c).*fn)(); }});
  }
  void operator()(const char* name, void (T::*fn)(int32_t)) {
    out_.push_back({name, true, [fn](Component& c, int32_t a) { (static_cast<T&>(c).*fn)(a); }});
  }
  // Brings in the operations of a base component type.
  template <class Base>
  void inherit() {
    OpTable<Base> base(out_);
    Base::ops(base);
  }

 private:
  std::vector<Operation>& out_;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<Operation> ops;

  const Operation* findOp(std::string_view opName) const {
    for (const auto& op : ops) if (op.name == opName) return &op;
    return nullptr;
  }
};

class Registry {
 public:
  template <class T>
  void add() {
    TypeInfo info;
    info.name = T::kTypeName;
    info.create = [] { return std::make_unique<T>(); };
    if constexpr (requires(OpTable<T>& t) { T::ops(t); }) {
      OpTable<T> table(info.ops);
      T::ops(table);
    }
    types_[info.name] = std::move(info);
  }

  const TypeInfo* find(std::string_view name) const;
  std::vector<std::string> typeNames() const;

 private:
  std::map<std::string, TypeInfo, std::less<>> types_;
};

// The one registry of the process (types are static knowledge, not state).
Registry& registry();

// Calls an operation on `target`: on its component of type `componentType`
// when given, else on the first component whose type has the operation.
// Runs inside the error boundary. False (and a log line) if none has it.
bool callOperation(GameObject& target, std::string_view componentType,
                   std::string_view operation, int32_t argument);

// A bound call as scene files store it: a button's click entry, an
// animation event.
struct OpCall {
  ENGINE_RECORD(OpCall)
  Ref<GameObject> target;
  std::string component;  // optional: which component type on the target
  std::string op;
  int32_t arg = 0;

  void fields(FieldVisitor& v) { ENGINE_FIELDS(v, target, component, op, arg); }
  // False when the target is gone or has no such operation.
  bool invoke() const;
};

}  // namespace engine
