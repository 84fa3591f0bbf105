// JsonReader: applies a JSON object onto the fields of a component or record.
//
// Members absent from the JSON keep their current values; a list present in
// the JSON replaces the whole list (vector elements start from their
// defaults). Every problem becomes one error text naming the field path,
// "field 'items[2].price': expected an integer, got \"12\"", and reading goes
// on, so one pass reports everything that is wrong.
//
// References are not bound here: the tree they point into may not exist yet.
// The reader lists each one it set (refs()) and each OpCall it read
// (opCalls()) for the caller to bind and check once the tree is complete.
//
//   JsonReader reader(UnknownKeys::Reject);
//   reader.read(fieldsJson, component);
//   for (const auto& e : reader.errors()) ...
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/field_visitor.h"

namespace engine {

class Component;
struct OpCall;

// Scene files reject keys that name no field (typos would silently do
// nothing); saved records ignore them (fields may have been removed since).
enum class UnknownKeys { Reject, Ignore };

struct PendingRef {
  RefBase* ref;
  std::string path;   // as written; empty means none (the reader already cleared it)
  std::string field;  // "items[2].target"
};

struct PendingOpCall {
  OpCall* call;
  std::string field;  // "onClick[0]"
};

class JsonReader : public FieldVisitor {
 public:
  explicit JsonReader(UnknownKeys unknownKeys);

  // `fields` must be a JSON object. May be called more than once; the lists
  // below accumulate.
  void read(const nlohmann::json& fields, Component& component);
  void read(const nlohmann::json& fields, RecordAccess& record);

  const std::vector<std::string>& errors() const { return errors_; }
  // In reading order.
  const std::vector<PendingRef>& refs() const { return refs_; }
  const std::vector<PendingOpCall>& opCalls() const { return opCalls_; }

  ENGINE_VISITS_EVERY_FIELD

 private:
  struct Frame {
    const nlohmann::json* object;
    std::string prefix;  // "items[2]." for members of that element
    std::vector<std::string> seen;
  };
  // The JSON value for the field being visited (null when absent) and its path.
  struct Slot {
    const nlohmann::json* value;
    std::string field;
  };

  Slot take(const char* name);
  void readObject(const nlohmann::json& object, std::string prefix,
                  const std::function<void()>& visitFields);
  void fail(const std::string& field, const std::string& message);

  UnknownKeys unknownKeys_;
  std::vector<Frame> frames_;
  // Set while a list element is being visited: elements come with no name.
  const nlohmann::json* element_ = nullptr;
  std::string elementField_;
  std::vector<std::string> errors_;
  std::vector<PendingRef> refs_;
  std::vector<PendingOpCall> opCalls_;
};

// A JSON value as error texts show it, cut short when long.
std::string shownJson(const nlohmann::json& value);

// Reads a saved record: only members present are applied. References cannot
// be restored this way (there is no tree to bind them to), so a non-empty one
// is an error. On errors the record may be partly changed; to apply a whole
// document or nothing, run checkRecord over each of its records first.
template <Record R>
std::vector<std::string> readRecord(const nlohmann::json& json, R& record, bool ignoreUnknownKeys) {
  JsonReader reader(ignoreUnknownKeys ? UnknownKeys::Ignore : UnknownKeys::Reject);
  detail::RecordAccessOf<R> access(record);
  reader.read(json, access);
  std::vector<std::string> errors = reader.errors();
  for (const PendingRef& r : reader.refs())
    if (!r.path.empty())
      errors.push_back("field '" + r.field + "': references cannot be restored from a saved record");
  return errors;
}

// The errors readRecord would give, without changing `record` (it reads into
// a copy).
template <Record R>
  requires std::copy_constructible<R>
std::vector<std::string> checkRecord(const nlohmann::json& json, const R& record,
                                     bool ignoreUnknownKeys) {
  R scratch = record;
  return readRecord(json, scratch, ignoreUnknownKeys);
}

}  // namespace engine
