// JsonWriter: writes the fields of a component or record as a JSON object,
// members in the order the fields are listed, in the same forms JsonReader
// reads: enums by name, references as the target's object path (null when
// absent), assets by path, colours as [r, g, b, a].
//
//   nlohmann::ordered_json j = writeRecord(progress);
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/field_visitor.h"

namespace engine {

class Component;

class JsonWriter : public FieldVisitor {
 public:
  JsonWriter();

  // Adds the fields to the object being written.
  void write(Component& component);
  void write(RecordAccess& record);
  // The object written so far; the writer starts over empty.
  nlohmann::ordered_json take();

  ENGINE_VISITS_EVERY_FIELD

 private:
  // Sets `name` on the innermost object, or appends when inside a list.
  void put(const char* name, nlohmann::ordered_json value);

  std::vector<nlohmann::ordered_json> open_;  // the object or list being filled, innermost last
};

// A float as the shortest decimal that reads back as the same float, so
// files say 0.1 rather than 0.10000000149011612.
double jsonNumber(float value);
nlohmann::ordered_json jsonVec3(Vec3 value);

nlohmann::ordered_json writeFields(Component& component);

template <Record R>
nlohmann::ordered_json writeRecord(R& record) {
  JsonWriter writer;
  detail::RecordAccessOf<R> access(record);
  writer.write(access);
  return writer.take();
}

}  // namespace engine
