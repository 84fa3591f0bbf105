/*
 * Turns a scene into one JSON object by walking its object trees and writing every component's
 * fields through JsonWriter. Objects go into one flat array, where the path tells the nesting.
 */
#include "engine/serial/scene_dump.h"

#include "engine/serial/json_writer.h"

namespace engine {

namespace {

using nlohmann::ordered_json;

// Adds the object before its children, so a parent comes ahead of its whole subtree in `out`.
void dumpObject(GameObject& object, ordered_json& out) {
  ordered_json entry = ordered_json::object();
  entry["path"] = object.path();
  entry["name"] = object.name();
  entry["activeSelf"] = object.activeSelf();
  entry["activeInHierarchy"] = object.activeInHierarchy();
  entry["position"] = jsonVec3(object.worldPosition());
  ordered_json components = ordered_json::array();
  for (const auto& c : object.components()) {
    ordered_json component = ordered_json::object();
    component["type"] = c->typeName();
    component["enabled"] = c->enabled();
    component["fields"] = writeFields(*c);
    components.push_back(std::move(component));
  }
  entry["components"] = std::move(components);
  out.push_back(std::move(entry));
  // Children go into the same array as their parent, not inside its entry.
  for (const auto& child : object.children()) dumpObject(*child, out);
}

ordered_json dumpObjects(const Scene& scene) {
  ordered_json out = ordered_json::array();
  for (const auto& root : scene.roots()) dumpObject(*root, out);
  return out;
}

}  // namespace

ordered_json dumpScene(const Scene& scene, const Scene* persistent) {
  ordered_json out = ordered_json::object();
  out["scene"] = scene.name();
  out["objects"] = dumpObjects(scene);
  // Without a persistent scene the key is left out, not written as null or an empty list.
  if (persistent) out["persistent"] = dumpObjects(*persistent);
  return out;
}

}  // namespace engine
