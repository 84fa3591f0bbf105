/*
 * Turns component or record fields into ordered JSON by visiting them. The open_ stack holds the
 * partial result: its bottom entry is the object being written, while a nested record or list
 * pushes its own entry, fills it through the same visit methods, pops it and stores it in the
 * entry below. take() hands over the bottom entry once the fields have been visited.
 */
#include "engine/serial/json_writer.h"

#include <cstdlib>
#include <string>

#include "engine/core/component.h"
#include "engine/core/float_text.h"
#include "engine/core/game_object.h"

namespace engine {

using nlohmann::ordered_json;

// Goes through text: for 0.1f the shortest text is "0.1", and strtod turns that into the double
// nearest 0.1, which prints as 0.1 again.
double jsonNumber(float value) {
  return std::strtod(shortestText(value).c_str(), nullptr);
}

ordered_json jsonVec3(Vec3 v) {
  return ordered_json::array({jsonNumber(v.x), jsonNumber(v.y), jsonNumber(v.z)});
}

JsonWriter::JsonWriter() { open_.push_back(ordered_json::object()); }

void JsonWriter::write(Component& component) { component.fields(*this); }

void JsonWriter::write(RecordAccess& record) { record.visitFields(*this); }

ordered_json JsonWriter::take() {
  ordered_json out = std::move(open_.front());
  // The moved-from object is replaced, since put() needs at least one open entry.
  open_.assign(1, ordered_json::object());
  return out;
}

void JsonWriter::put(const char* name, ordered_json value) {
  ordered_json& into = open_.back();
  // List elements are appended in visiting order and `name` is not looked at.
  if (into.is_array()) into.push_back(std::move(value));
  else into[name] = std::move(value);
}

void JsonWriter::visit(const char* name, bool& value) { put(name, value); }
void JsonWriter::visit(const char* name, int32_t& value) { put(name, value); }
void JsonWriter::visit(const char* name, float& value) { put(name, jsonNumber(value)); }
void JsonWriter::visit(const char* name, std::string& value) { put(name, value); }

void JsonWriter::visit(const char* name, Vec2& v) {
  put(name, ordered_json::array({jsonNumber(v.x), jsonNumber(v.y)}));
}

void JsonWriter::visit(const char* name, Vec3& v) { put(name, jsonVec3(v)); }

void JsonWriter::visit(const char* name, Color& c) {
  put(name, ordered_json::array({jsonNumber(c.r), jsonNumber(c.g), jsonNumber(c.b), jsonNumber(c.a)}));
}

void JsonWriter::visitEnum(const char* name, int32_t& value, const EnumInfo& info) {
  // A value with no name is written as its number, which the reader refuses:
  // better a loud file than a silently different enum.
  if (const std::string* n = info.nameOf(value)) put(name, *n);
  else put(name, value);
}

void JsonWriter::visitRef(const char* name, RefBase& ref) {
  const GameObject* target = ref ? ref.targetObject() : nullptr;
  put(name, target ? ordered_json(target->path()) : ordered_json(nullptr));
}

void JsonWriter::visitAsset(const char* name, AssetBase& asset) { put(name, asset.path()); }

void JsonWriter::visitRecord(const char* name, RecordAccess& record) {
  open_.push_back(ordered_json::object());
  record.visitFields(*this);
  // Popped before put(), so that open_.back() is the enclosing object or list again.
  ordered_json done = std::move(open_.back());
  open_.pop_back();
  put(name, std::move(done));
}

void JsonWriter::visitList(const char* name, ListAccess& list) {
  open_.push_back(ordered_json::array());
  for (size_t i = 0; i < list.size(); ++i) list.visitElement(i, *this);
  ordered_json done = std::move(open_.back());
  open_.pop_back();
  put(name, std::move(done));
}

ordered_json writeFields(Component& component) {
  JsonWriter writer;
  writer.write(component);
  return writer.take();
}

}  // namespace engine
