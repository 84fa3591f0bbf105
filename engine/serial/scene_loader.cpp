/*
 * Builds trees of game objects from JSON scene and prefab files. SceneDescription::parse checks
 * the outer shape of a scene and keeps the document; buildScene runs a TreeBuilder over it, which
 * creates objects and components and expands prefab instances. References are collected in a Phase
 * per file and bound once that file's tree stands, then operation calls are checked against the
 * bound targets. Faults are gathered as texts while building goes on, and a tree with a fault is
 * not handed out. buildPrefab and instantiatePrefab do the same for a single prefab file.
 */
#include "engine/serial/scene_loader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/asset.h"
#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/platform/log.h"
#include "engine/serial/json_input.h"
#include "engine/serial/json_reader.h"

namespace engine {

namespace {

using nlohmann::json;

// Deep enough for any sensible nesting; stops runaway self-inclusion early.
constexpr size_t kMaxPrefabDepth = 16;

// "madeBy": the generator that wrote the file, for its readers; not read.
constexpr std::string_view kSceneKeys[] = {"madeBy", "objects"};
constexpr std::string_view kPrefabKeys[] = {"madeBy", "root"};
constexpr std::string_view kObjectKeys[] = {
    "name", "active", "position", "rotation", "scale", "components", "children"};
// An instance takes what an object takes, plus the file to expand and the changes to make inside
// it.
constexpr std::string_view kInstanceKeys[] = {
    "prefab", "name", "active", "position", "rotation", "scale", "overrides", "components",
    "children"};
constexpr std::string_view kComponentKeys[] = {"type", "enabled", "fields"};
// There is no "name" here, so an override cannot rename an object: "path" picks the target, and a
// "name" key is reported as unknown.
constexpr std::string_view kOverrideKeys[] = {
    "path", "component", "enabled", "fields", "active", "position", "rotation", "scale"};

// An empty parent adds no slash: "" and "Canvas" give "Canvas", "Canvas" and "Bar" give
// "Canvas/Bar".
std::string joinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// The placement keys an object, a prefab instance or an override may carry,
// read through JsonReader so their errors read like any field's.
struct Placement {
  bool active = true;
  Vec3 position;
  Vec3 rotation;
  Vec3 scale{1, 1, 1};
  // These names have to match the keys applyPlacement() copies, because its reader rejects a key
  // that names no field.
  void fields(FieldVisitor& v) { ENGINE_FIELDS(v, active, position, rotation, scale); }
};

// Gives every reference in the tree a label naming where it lives, so a
// later MissingReference says "field 'fillBar' of SplashScreen on 'Canvas'".
class RefLabeller : public FieldVisitor {
 public:
  // `owner` is the tail of the label, for example "Image on 'Canvas/Bar'".
  explicit RefLabeller(std::string owner) : owner_(std::move(owner)) {}

  // Plain values carry no label; they call step() so that a pending element path is used up the
  // same way for each kind of field.
  void visit(const char* name, bool&) override { step(name); }
  void visit(const char* name, int32_t&) override { step(name); }
  void visit(const char* name, float&) override { step(name); }
  void visit(const char* name, std::string&) override { step(name); }
  void visit(const char* name, Vec2&) override { step(name); }
  void visit(const char* name, Vec3&) override { step(name); }
  void visit(const char* name, Color&) override { step(name); }
  void visitEnum(const char* name, int32_t&, const EnumInfo&) override { step(name); }
  void visitAsset(const char* name, AssetBase&) override { step(name); }
  void visitRef(const char* name, RefBase& ref) override {
    ref.setLabel("field '" + step(name) + "' of " + owner_);
  }
  void visitRecord(const char* name, RecordAccess& record) override {
    // The old prefix is put back afterwards, so fields that follow the record are not named as its
    // members.
    std::string saved = prefix_;
    prefix_ = step(name) + ".";
    record.visitFields(*this);
    prefix_ = std::move(saved);
  }
  // For the third element of "items", element_ becomes "items[2]". If that element is a record,
  // visitRecord takes it and sets the prefix to "items[2].", so a member "target" is labelled
  // "items[2].target".
  void visitList(const char* name, ListAccess& list) override {
    const std::string field = step(name);
    for (size_t i = 0; i < list.size(); ++i) {
      element_ = field + "[" + std::to_string(i) + "]";
      list.visitElement(i, *this);
    }
    // An element that did not call step() would otherwise lend its path to the field after the
    // list.
    element_.clear();
  }

 private:
  // The path of the field being visited.
  std::string step(const char* name) {
    // Taking the element path also empties it, so members inside the element are named through
    // prefix_ again.
    if (!element_.empty()) return std::exchange(element_, {});
    return prefix_ + name;
  }

  std::string owner_;
  std::string prefix_;
  // Path of the list element about to be visited; empty outside that moment.
  std::string element_;
};

// `path` is the full path of `object`, handed down by the caller, so the labels are right even
// before the tree has a parent.
void labelReferences(GameObject& object, const std::string& path) {
  for (const auto& c : object.components()) {
    RefLabeller labeller(std::string(c->typeName()) + " on '" + path + "'");
    c->fields(labeller);
  }
  for (const auto& child : object.children()) labelReferences(*child, joinPath(path, child->name()));
}

// Through the one JSON helper (size, nesting, every library exception);
// `problem` is its error without the leading file name, which every caller
// puts in front of its own text.
std::optional<json> parseJsonFile(std::string_view text, const std::string& file, std::string& problem) {
  std::optional<json> parsed = parseJson(text, file, problem);
  // Relies on parseJson starting its errors with the name it was given, followed by ": ".
  if (!parsed && problem.starts_with(file + ": ")) problem.erase(0, file.size() + 2);
  return parsed;
}

// The references and op calls met while reading one file. They are bound
// and checked once that file's tree is complete, before anything from an
// enclosing file can rewrite the lists they live in.
struct Phase {
  // Starts the error texts; for a prefab it is the normalised path of the prefab file, not the
  // scene that uses it.
  std::string file;
  GameObject* prefabRoot = nullptr;  // paths are relative to it; null: from the scene roots
  const Scene* scene = nullptr;
  struct Ref {
    RefBase* ref;
    std::string path;
    std::string where;  // "file: object 'Canvas', component Image"
    std::string field;
  };
  struct Op {
    // Points into a live component, so the component's lists must not be rebuilt until resolve()
    // has run.
    OpCall* call;
    std::string where;
    std::string field;
  };
  std::vector<Ref> refs;
  std::vector<Op> ops;
};

// Turns JSON nodes into objects for one build. A fault adds an error and building continues where
// it can, so a returned tree may be incomplete; callers compare the error list before and after to
// decide whether to use it. The error list and prefab cache are borrowed and must outlive the
// builder.
class TreeBuilder {
 public:
  TreeBuilder(std::vector<std::string>& errors, std::map<std::string, json>& prefabCache)
      : errors_(errors), prefabCache_(prefabCache) {}

  // OBJECT or PREFAB INSTANCE. `slot` ("children[2]") stands in for the name
  // in error texts when the name itself is broken. `shownName`, when given,
  // is the name the object will end up with (an instance renaming its root).
  std::unique_ptr<GameObject> buildNode(const json& node, const std::string& parentPath,
                                        const std::string& slot, Phase& phase,
                                        const std::string* shownName = nullptr);

  // The tree of a prefab file with its own references bound. `where` starts
  // the error text when the file cannot be had.
  std::unique_ptr<GameObject> buildPrefabFile(const std::string& prefabPath, const std::string& where,
                                              const std::string& parentPath,
                                              const std::string* shownName);

  void resolve(Phase& phase);

 private:
  std::unique_ptr<GameObject> buildObject(const json& node, const std::string& parentPath,
                                          const std::string& slot, Phase& phase,
                                          const std::string* shownName);
  std::unique_ptr<GameObject> buildInstance(const json& node, const std::string& parentPath,
                                            const std::string& slot, Phase& phase,
                                            const std::string* shownName);
  // A valid object name from node["name"], or nothing (with an error).
  std::optional<std::string> nameOf(const json& node, const std::string& where);
  void checkKeys(const json& node, std::span<const std::string_view> allowed,
                 const std::string& where);
  void applyPlacement(const json& node, GameObject& object, const std::string& where);
  void addComponents(const json& list, GameObject& object, const std::string& path, Phase& phase);
  void addChildren(const json& list, GameObject& object, const std::string& path, Phase& phase);
  void applyOverrides(const json& list, GameObject& root, const std::string& path, Phase& phase);
  void readFields(const json& fields, Component& component, const std::string& where, Phase& phase);
  const json* loadPrefab(const std::string& prefabPath, const std::string& where);
  GameObject* lookUp(const Phase& phase, const std::string& path) const;
  void checkOp(const Phase::Op& op, const std::set<RefBase*>& failedRefs,
               const std::map<RefBase*, std::string>& writtenPaths);

  void error(std::string text) { errors_.push_back(std::move(text)); }

  std::vector<std::string>& errors_;
  std::vector<std::string> prefabStack_;      // files being built, outermost first
  std::map<std::string, json>& prefabCache_;  // parsed prefab files by normalised path
};

// Gives texts such as "main.json: object 'Canvas/Bar'", to which callers append the fault.
std::string objectWhere(const Phase& phase, const std::string& path) {
  return phase.file + ": object '" + path + "'";
}

// Reports each unknown key and carries on; the node is still read by the caller.
void TreeBuilder::checkKeys(const json& node, std::span<const std::string_view> allowed,
                            const std::string& where) {
  for (const auto& [key, value] : node.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      error(where + ": unknown key '" + key + "'");
}

// Gives back nothing after reporting a fault, and leaves it to the caller whether to go on:
// buildObject() falls back to the slot, buildInstance() gives up.
std::optional<std::string> TreeBuilder::nameOf(const json& node, const std::string& where) {
  auto it = node.find("name");
  if (it == node.end()) {
    error(where + ": missing 'name'");
    return std::nullopt;
  }
  if (!it->is_string() || it->get<std::string>().empty()) {
    error(where + ": 'name' must be a non-empty string, got " + shownJson(*it));
    return std::nullopt;
  }
  std::string name = it->get<std::string>();
  // '/' separates path parts and "." means "this object" in a path.
  if (name.find('/') != std::string::npos || name == "." || name == "..") {
    error(where + ": name '" + name + "' cannot be used in object paths");
    return std::nullopt;
  }
  return name;
}

// The mere presence of "prefab" makes a node an instance, even when its value has the wrong type;
// buildInstance() then reports that value.
std::unique_ptr<GameObject> TreeBuilder::buildNode(const json& node, const std::string& parentPath,
                                                   const std::string& slot, Phase& phase,
                                                   const std::string* shownName) {
  if (!node.is_object()) {
    error(objectWhere(phase, joinPath(parentPath, slot)) + ": expected an object, got " + shownJson(node));
    return nullptr;
  }
  if (node.contains("prefab")) return buildInstance(node, parentPath, slot, phase, shownName);
  return buildObject(node, parentPath, slot, phase, shownName);
}

std::unique_ptr<GameObject> TreeBuilder::buildObject(const json& node, const std::string& parentPath,
                                                     const std::string& slot, Phase& phase,
                                                     const std::string* shownName) {
  // The name is not known yet, so a fault in it is placed by slot, as in "Canvas/children[2]".
  std::optional<std::string> name = nameOf(node, objectWhere(phase, joinPath(parentPath, slot)));
  // A broken name is reported once; the object is still read for its other faults.
  const std::string path = joinPath(parentPath, shownName ? *shownName : name ? *name : slot);
  const std::string where = objectWhere(phase, path);
  checkKeys(node, kObjectKeys, where);

  // A nameless object is called after its slot so that its components and children can still be
  // read. The name fault is already in the error list, which keeps the tree from being used.
  auto object = std::make_unique<GameObject>(name ? *name : slot);
  applyPlacement(node, *object, where);
  if (auto it = node.find("components"); it != node.end()) addComponents(*it, *object, path, phase);
  if (auto it = node.find("children"); it != node.end()) addChildren(*it, *object, path, phase);
  return object;
}

std::unique_ptr<GameObject> TreeBuilder::buildInstance(const json& node, const std::string& parentPath,
                                                       const std::string& slot, Phase& phase,
                                                       const std::string* shownName) {
  // Used until the final name is known, which may come from the prefab's own root.
  const std::string slotWhere = objectWhere(phase, joinPath(parentPath, slot));
  const json& prefab = node["prefab"];
  if (!prefab.is_string() || prefab.get<std::string>().empty()) {
    error(slotWhere + ": 'prefab' must be a content-relative path, got " + shownJson(prefab));
    return nullptr;
  }
  std::optional<std::string> rename;
  if (node.contains("name")) {
    rename = nameOf(node, slotWhere);
    if (!rename) return nullptr;
  }
  // The outermost name wins. If a scene names an instance "A" and the prefab's root is itself an
  // instance named "B", the inner call gets "A" as shownName and reports under it, though it
  // renames its root to "B" first; the outer call then sets "A".
  const std::string* name = shownName ? shownName : rename ? &*rename : nullptr;
  std::unique_ptr<GameObject> root =
      buildPrefabFile(prefab.get<std::string>(), slotWhere, parentPath, name);
  if (!root) return nullptr;

  // The prefab's references are already bound by now, and they were looked up from its root, so
  // renaming the root does not disturb them.
  if (rename) root->setName(*rename);
  const std::string path = joinPath(parentPath, name ? *name : root->name());
  const std::string where = objectWhere(phase, path);
  checkKeys(node, kInstanceKeys, where);
  // Runs on top of the placement the prefab gave its root, so keys missing here leave the prefab's
  // values in place.
  applyPlacement(node, *root, where);
  // Overrides come before the instance's own components and children, so they can reach just what
  // the prefab brought. Their references go into the enclosing file's phase and are therefore
  // looked up from there, not from the prefab's root.
  if (auto it = node.find("overrides"); it != node.end()) applyOverrides(*it, *root, path, phase);
  if (auto it = node.find("components"); it != node.end()) addComponents(*it, *root, path, phase);
  if (auto it = node.find("children"); it != node.end()) addChildren(*it, *root, path, phase);
  return root;
}

std::unique_ptr<GameObject> TreeBuilder::buildPrefabFile(const std::string& prefabPath,
                                                         const std::string& where,
                                                         const std::string& parentPath,
                                                         const std::string* shownName) {
  std::string outside;
  // A path that contentFile turns down ends here, with its reason in `outside`, before a file is
  // opened.
  if (!contentFile(prefabPath, outside)) {
    error(where + ": prefab " + outside);
    return nullptr;
  }
  // Normalised so that "ui/../ui/bar.json" and "ui/bar.json" are one key; otherwise the cycle
  // check and the cache would treat them as two files.
  const std::string key = std::filesystem::path(prefabPath).lexically_normal().generic_string();
  // The stack holds the files being built right now, so using a prefab twice side by side is
  // allowed, while reaching it from inside itself is not. With a and b open, asking for a reports
  // "a -> b -> a".
  if (std::find(prefabStack_.begin(), prefabStack_.end(), key) != prefabStack_.end()) {
    std::string chain;
    for (const auto& p : prefabStack_) chain += p + " -> ";
    error(where + ": prefab cycle: " + chain + key);
    return nullptr;
  }
  // Sixteen files may be open at once; the seventeenth is refused.
  if (prefabStack_.size() >= kMaxPrefabDepth) {
    error(where + ": prefab '" + key + "' is nested more than " + std::to_string(kMaxPrefabDepth) +
          " deep");
    return nullptr;
  }
  // The pointer leads into the cache, a std::map, so it stays valid while nested prefabs add
  // entries during the build below.
  const json* doc = loadPrefab(key, where);
  if (!doc) return nullptr;

  // A prefab gets a phase of its own, because its paths start at its root and must not be mixed
  // with those of the file that uses it.
  Phase inner;
  inner.file = key;
  prefabStack_.push_back(key);
  // loadPrefab() has checked that "root" exists, which this const lookup requires. Passing
  // parentPath makes faults inside the prefab show the full path of the object in the tree that
  // uses it.
  std::unique_ptr<GameObject> root = buildNode((*doc)["root"], parentPath, "root", inner, shownName);
  // Popped before the null check, so a failed build does not leave its file on the stack and turn
  // a later use into a false cycle.
  prefabStack_.pop_back();
  if (!root) return nullptr;
  inner.prefabRoot = root.get();
  // Binding happens before the caller applies overrides, which may rebuild lists that the
  // collected pointers lead into.
  resolve(inner);
  return root;
}

// `key` must already be normalised. Only documents that pass the checks below are cached; a faulty
// file is read again, and reported again, for each use.
const json* TreeBuilder::loadPrefab(const std::string& key, const std::string& where) {
  if (auto it = prefabCache_.find(key); it != prefabCache_.end()) return &it->second;
  const std::filesystem::path full = contentRoot() / key;
  std::error_code ec;
  // With an error code given, a failed lookup yields false instead of an exception and is reported
  // as a missing file.
  if (!std::filesystem::is_regular_file(full, ec)) {
    error(where + ": no prefab file '" + key + "' in the content folder");
    return nullptr;
  }
  std::string problem;
  std::optional<json> parsed = readJsonFile(full, problem);
  if (!parsed) {
    // readJsonFile names the file by its full path; that is cut off because the text below already
    // starts with the key.
    if (problem.starts_with(full.string() + ": ")) problem.erase(0, full.string().size() + 2);
    error(key + ": not valid JSON: " + problem + " (used by " + where + ")");
    return nullptr;
  }
  json doc = std::move(*parsed);
  if (!doc.is_object() || !doc.contains("root")) {
    error(key + ": expected {\"root\": OBJECT} (used by " + where + ")");
    return nullptr;
  }
  // Comparing counts lets both checks report before the file is refused, and ignores errors that
  // were there earlier.
  const size_t before = errors_.size();
  checkKeys(doc, kPrefabKeys, key);
  if (auto it = doc.find("madeBy"); it != doc.end() && !it->is_string())
    error(key + ": 'madeBy' must be a text naming what wrote the file, got " + shownJson(*it));
  if (errors_.size() != before) return nullptr;
  return &prefabCache_.emplace(key, std::move(doc)).first->second;
}

// Applies the placement keys that are present and leaves the rest of the object's placement as it
// is.
void TreeBuilder::applyPlacement(const json& node, GameObject& object, const std::string& where) {
  // The placement keys are copied out first, because the strict reader would reject the node's
  // other keys, such as "components".
  json present = json::object();
  for (const char* key : {"active", "position", "rotation", "scale"})
    if (auto it = node.find(key); it != node.end()) present[key] = *it;
  // A flat [x, y] scale leaves depth unscaled.
  if (auto it = present.find("scale"); it != present.end() && it->is_array() && it->size() == 2)
    it->push_back(1.0);

  // Starts from the object's current state, so that setting all four values back below changes
  // nothing for an absent key.
  Placement p{object.activeSelf(), object.localPosition(), object.localEuler(), object.localScale()};
  JsonReader reader(UnknownKeys::Reject);
  detail::RecordAccessOf<Placement> access(p);
  reader.read(present, access);
  for (const auto& e : reader.errors()) error(where + ", " + e);
  object.setActive(p.active);
  object.setLocalPosition(p.position);
  object.setLocalEuler(p.rotation);
  object.setLocalScale(p.scale);
}

void TreeBuilder::addComponents(const json& list, GameObject& object, const std::string& path,
                                Phase& phase) {
  // A broken entry is reported and skipped, and the ones after it are still read.
  const std::string where = objectWhere(phase, path);
  if (!list.is_array()) {
    error(where + ": 'components' must be a list, got " + shownJson(list));
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string slot = where + ", components[" + std::to_string(i) + "]";
    if (!entry.is_object()) {
      error(slot + ": expected an object, got " + shownJson(entry));
      continue;
    }
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) {
      error(slot + ": missing component 'type'");
      continue;
    }
    const std::string typeName = type->get<std::string>();
    const std::string componentWhere = where + ", component " + typeName;
    // Keys are checked before the type is looked up, so an entry with both faults gets both
    // reported.
    checkKeys(entry, kComponentKeys, componentWhere);
    // Without a known type there is no component whose fields could be read, so the rest of the
    // entry is dropped.
    if (!registry().find(typeName)) {
      error(componentWhere + ": unknown component type");
      continue;
    }
    Component* c = object.addComponent(typeName);
    if (!c) continue;  // cannot happen for a registered type; addComponent logs it
    if (auto it = entry.find("enabled"); it != entry.end()) {
      if (it->is_boolean()) c->setEnabled(it->get<bool>());
      else error(componentWhere + ": 'enabled' must be true or false, got " + shownJson(*it));
    }
    if (auto it = entry.find("fields"); it != entry.end()) readFields(*it, *c, componentWhere, phase);
  }
}

void TreeBuilder::addChildren(const json& list, GameObject& object, const std::string& path,
                              Phase& phase) {
  if (!list.is_array()) {
    error(objectWhere(phase, path) + ": 'children' must be a list, got " + shownJson(list));
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    // buildNode() has already reported why a child is null; it is left out and its siblings are
    // still built.
    if (auto child = buildNode(list[i], path, "children[" + std::to_string(i) + "]", phase))
      object.adoptChild(std::move(child));
  }
}

void TreeBuilder::applyOverrides(const json& list, GameObject& root, const std::string& path,
                                 Phase& phase) {
  const std::string instanceWhere = objectWhere(phase, path);
  if (!list.is_array()) {
    error(instanceWhere + ": 'overrides' must be a list, got " + shownJson(list));
    return;
  }
  // Two overrides of one component could rebuild a list the first one's
  // references point into; one entry per component keeps it simple.
  std::set<const Component*> overridden;
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string slot = instanceWhere + ", overrides[" + std::to_string(i) + "]";
    if (!entry.is_object()) {
      error(slot + ": expected an object, got " + shownJson(entry));
      continue;
    }
    auto pathIt = entry.find("path");
    if (pathIt == entry.end() || !pathIt->is_string() || pathIt->get<std::string>().empty()) {
      error(slot + ": missing 'path' (\".\" for the instance root)");
      continue;
    }
    const std::string relative = pathIt->get<std::string>();
    // "." means the instance root itself; other paths are searched from that root, so an override
    // cannot leave its instance.
    GameObject* target = relative == "." ? &root : root.find(relative);
    const std::string targetPath = relative == "." ? path : joinPath(path, relative);
    const std::string where = objectWhere(phase, targetPath);
    // Checked before the missing target is reported, so a misspelt key shows up in the same pass.
    checkKeys(entry, kOverrideKeys, where);
    if (!target) {
      error(where + ": overrides[" + std::to_string(i) + "]: no object '" + relative +
            "' in the prefab");
      continue;
    }
    // Placement belongs to the object and needs no "component"; an entry may consist of a path and
    // placement keys alone.
    applyPlacement(entry, *target, where);

    auto componentIt = entry.find("component");
    if (componentIt == entry.end()) {
      if (entry.contains("fields") || entry.contains("enabled"))
        error(where + ": overrides[" + std::to_string(i) + "]: 'fields' and 'enabled' need a 'component'");
      continue;
    }
    if (!componentIt->is_string()) {
      error(where + ": 'component' must be a type name, got " + shownJson(*componentIt));
      continue;
    }
    const std::string typeName = componentIt->get<std::string>();
    const std::string componentWhere = where + ", component " + typeName;
    Component* component = nullptr;
    // The first component of the type is taken; when an object has two of the same type, the
    // second cannot be reached by an override.
    for (const auto& c : target->components())
      if (typeName == c->typeName()) { component = c.get(); break; }
    if (!component) {
      // Tells a type that exists but is absent from this object apart from a name that is no type
      // at all.
      error(componentWhere + (registry().find(typeName) ? ": the object has no such component"
                                                        : ": unknown component type"));
      continue;
    }
    // insert() reports false for a component already in the set, and the second entry's "enabled"
    // and "fields" are then not applied.
    if (!overridden.insert(component).second) {
      error(componentWhere + ": overridden twice in one instance; merge the entries");
      continue;
    }
    if (auto it = entry.find("enabled"); it != entry.end()) {
      if (it->is_boolean()) component->setEnabled(it->get<bool>());
      else error(componentWhere + ": 'enabled' must be true or false, got " + shownJson(*it));
    }
    if (auto it = entry.find("fields"); it != entry.end()) readFields(*it, *component, componentWhere, phase);
  }
}

// Reads the values at once but leaves references and operation calls to resolve(), since their
// targets may not be built yet.
void TreeBuilder::readFields(const json& fields, Component& component, const std::string& where,
                             Phase& phase) {
  if (!fields.is_object()) {
    error(where + ": 'fields' must be an object, got " + shownJson(fields));
    return;
  }
  JsonReader reader(UnknownKeys::Reject);
  reader.read(fields, component);
  // The reader's texts start with "field '...'", so the result reads like "main.json: object
  // 'Canvas', component Image, field 'size': ...".
  for (const auto& e : reader.errors()) error(where + ", " + e);
  // `where` is stored along with the pointer because a binding fault is found much later, when the
  // component is no longer at hand.
  for (const auto& r : reader.refs()) phase.refs.push_back({r.ref, r.path, where, r.field});
  for (const auto& o : reader.opCalls()) phase.ops.push_back({o.call, where, o.field});
}

// Inside a prefab the search starts at its root, with "." for the root itself; otherwise it covers
// the whole scene.
GameObject* TreeBuilder::lookUp(const Phase& phase, const std::string& path) const {
  if (phase.prefabRoot) return path == "." ? phase.prefabRoot : phase.prefabRoot->find(path);
  return phase.scene ? phase.scene->find(path) : nullptr;
}

// Must run after the last object of the file is in place, and references go before operation
// calls, since checkOp() looks at the bound targets.
void TreeBuilder::resolve(Phase& phase) {
  std::set<RefBase*> failed;
  std::map<RefBase*, std::string> written;
  for (const Phase::Ref& r : phase.refs) {
    // An empty path means no reference; the reader has already cleared it.
    if (r.path.empty()) continue;
    // Kept so that checkOp() can name a target by the path in the file.
    written[r.ref] = r.path;
    const std::string at = r.where + ", field '" + r.field + "': ";
    GameObject* target = lookUp(phase, r.path);
    if (!target) {
      error(at + "no object '" + r.path + "'" + (phase.prefabRoot ? " in the prefab" : ""));
      failed.insert(r.ref);
    } else if (!r.ref->bindTo(target)) {
      error(at + "'" + r.path + "' has no " + r.ref->targetTypeName());
      failed.insert(r.ref);
    }
  }
  for (const auto& op : phase.ops) checkOp(op, failed, written);
}

// Checks that the operation named by a call exists on its target, stopping at the first fault so
// that one mistake gives one error.
void TreeBuilder::checkOp(const Phase::Op& op, const std::set<RefBase*>& failedRefs,
                          const std::map<RefBase*, std::string>& writtenPaths) {
  OpCall& call = *op.call;
  const std::string at = op.where + ", field '" + op.field;
  GameObject* target = call.target.targetObject();
  if (!target) {
    // A target that did not resolve has been reported already.
    if (!failedRefs.contains(&call.target))
      error(at + ".target': operation '" + call.op + "' has no target object");
    return;
  }
  auto written = writtenPaths.find(&call.target);
  // Falls back to the bare object name when this file wrote no path for the target.
  const std::string targetPath = written != writtenPaths.end() ? written->second : target->name();

  // With a component named, that type must exist, be present on the target and have the operation,
  // in this order.
  if (!call.component.empty()) {
    const TypeInfo* info = registry().find(call.component);
    if (!info) {
      error(at + ".component': unknown component type '" + call.component + "'");
      return;
    }
    const bool present = std::any_of(target->components().begin(), target->components().end(),
                                     [&](const auto& c) { return call.component == c->typeName(); });
    if (!present) {
      error(at + ".component': '" + targetPath + "' has no " + call.component);
      return;
    }
    if (!info->findOp(call.op))
      error(at + ".op': no operation '" + call.op + "' on " + call.component + " of '" + targetPath + "'");
    return;
  }
  // With no component named, it is enough that one component of the target has the operation.
  for (const auto& c : target->components()) {
    const TypeInfo* info = registry().find(c->typeName());
    if (info && info->findOp(call.op)) return;
  }
  error(at + ".op': no operation '" + call.op + "' on '" + targetPath + "'");
}

}  // namespace

// Checks the outer shape alone and builds nothing: faults inside the objects come up in
// buildScene(). Errors are appended to the caller's list, and null is returned when this call
// added some.
std::shared_ptr<SceneDescription> SceneDescription::parse(std::string_view text, const std::string& file,
                                                           std::vector<std::string>& errors) {
  const size_t before = errors.size();
  std::string problem;
  std::optional<json> parsed = parseJsonFile(text, file, problem);
  if (!parsed) {
    errors.push_back(file + ": not valid JSON: " + problem);
    return nullptr;
  }
  json doc = std::move(*parsed);
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    errors.push_back(file + ": expected {\"objects\": [...]}");
    return nullptr;
  }
  for (const auto& [key, value] : doc.items())
    if (std::find(std::begin(kSceneKeys), std::end(kSceneKeys), key) == std::end(kSceneKeys))
      errors.push_back(file + ": unknown key '" + key + "'");
  if (auto it = doc.find("madeBy"); it != doc.end() && !it->is_string())
    errors.push_back(file + ": 'madeBy' must be a text naming what wrote the file, got " + shownJson(*it));
  // Decided after both checks above, so one call reports unknown keys and a bad "madeBy" together.
  if (errors.size() != before) return nullptr;
  auto description = std::make_shared<SceneDescription>();
  description->file_ = file;
  description->doc_ = std::move(doc);
  return description;
}

namespace {

// Walks lists and objects to the bottom and keeps strings ending in ".png", in order of first
// appearance and without repeats. Object keys are not looked at, just their values.
void collectPictures(const json& value, std::vector<std::string>& out) {
  if (value.is_string()) {
    const std::string& s = value.get_ref<const std::string&>();
    if (s.ends_with(".png") && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  } else if (value.is_structured()) {
    for (const auto& item : value) collectPictures(item, out);
  }
}

using PrefabTexts = std::map<std::string, std::optional<json>>;

// Pictures of objects active at start into `shown`, of the others into `hidden`.
struct NamedPictures {
  // A picture used by both kinds of object is in both lists; picturesNamed() then keeps its place
  // among the shown ones.
  std::vector<std::string> shown, hidden;
};

// `hidden` is passed down by value: once an object is inactive, what lies below it counts as
// hidden too, whatever its own "active" says. `depth` counts nested prefab files, not children,
// and ends a prefab that includes itself.
void collectNamed(const json& node, NamedPictures& out, PrefabTexts& prefabs, size_t depth, bool hidden) {
  if (!node.is_object() || depth > kMaxPrefabDepth) return;
  if (auto it = node.find("active"); it != node.end() && it->is_boolean() && !it->get<bool>()) hidden = true;
  std::vector<std::string>& list = hidden ? out.hidden : out.shown;
  if (auto it = node.find("prefab"); it != node.end() && it->is_string()) {
    const std::string& path = it->get_ref<const std::string&>();
    auto known = prefabs.find(path);
    if (known == prefabs.end()) {
      std::string problem;
      const auto file = contentFile(path, problem);
      // A file that cannot be read is stored as nullopt, so it is tried once per pass. The problem
      // text is dropped here; building the scene reports it.
      known = prefabs.emplace(path, file ? readJsonFile(*file, problem) : std::nullopt).first;
    }
    // The reference survives the recursion below, because adding to a std::map does not move its
    // entries.
    const std::optional<json>& prefab = known->second;
    if (prefab && prefab->is_object() && prefab->contains("root"))
      collectNamed((*prefab)["root"], out, prefabs, depth + 1, hidden);
    if (auto o = node.find("overrides"); o != node.end()) collectPictures(*o, list);
    return;
  }
  if (auto it = node.find("components"); it != node.end() && it->is_array())
    for (const auto& c : *it)
      if (c.is_object() && c.contains("fields")) collectPictures(c["fields"], list);
  // Children stay at the same depth, since they are in the same file.
  if (auto it = node.find("children"); it != node.end() && it->is_array())
    for (const auto& child : *it) collectNamed(child, out, prefabs, depth, hidden);
}

}  // namespace

// Worked out on the first call and kept, so later calls do not read the prefab files again. The
// reference is valid as long as the description is.
const std::vector<std::string>& SceneDescription::picturesNamed() {
  if (!picturesNamed_) {
    NamedPictures named;
    PrefabTexts prefabs;
    for (const auto& root : doc_["objects"]) collectNamed(root, named, prefabs, 0, false);
    std::vector<std::string> all = std::move(named.shown);
    // Shown pictures come first: shown [a, b] and hidden [b, c] give [a, b, c].
    for (std::string& p : named.hidden)
      if (std::find(all.begin(), all.end(), p) == all.end()) all.push_back(std::move(p));
    picturesNamed_ = std::move(all);
  }
  return *picturesNamed_;
}

// The scene is set in the result only when there are no errors; otherwise the partial tree is
// destroyed on return. A description can be built more than once, and its prefab cache then spares
// reading the files again.
SceneBuildResult buildScene(SceneDescription& description, std::string sceneName, int buildIndex) {
  SceneBuildResult result;
  auto scene = std::make_unique<Scene>(std::move(sceneName), buildIndex);
  TreeBuilder builder(result.errors, description.prefabs_);
  Phase phase;
  phase.file = description.file_;
  phase.scene = scene.get();
  const json& objects = description.doc_["objects"];
  for (size_t i = 0; i < objects.size(); ++i) {
    // An empty parent path marks a root, so its path is just its name.
    if (auto root = builder.buildNode(objects[i], "", "objects[" + std::to_string(i) + "]", phase))
      scene->adoptRoot(std::move(root));
  }
  // Paths point anywhere in the scene, so they are bound once every root is in.
  builder.resolve(phase);
  if (!result.errors.empty()) return result;
  // Labels are set last, when the names and lists they describe are final.
  for (const auto& root : scene->roots()) labelReferences(*root, root->name());
  result.scene = std::move(scene);
  return result;
}

SceneBuildResult buildScene(const std::string& text, const std::string& file, std::string sceneName,
                            int buildIndex) {
  // This result is returned only when parsing fails; the other overload makes its own.
  SceneBuildResult result;
  std::shared_ptr<SceneDescription> description = SceneDescription::parse(text, file, result.errors);
  if (!description) return result;
  return buildScene(*description, std::move(sceneName), buildIndex);
}

// Appends to `errors` and returns null if this call added some, even when a partial tree was
// built. The cache lives for this call, so a later call reads the files afresh.
std::unique_ptr<GameObject> buildPrefab(const std::string& prefabPath, std::vector<std::string>& errors) {
  const size_t before = errors.size();
  std::map<std::string, json> prefabs;
  TreeBuilder builder(errors, prefabs);
  // The path doubles as the start of the error text, as no object is using the prefab, and the
  // root keeps the name from its file.
  std::unique_ptr<GameObject> root = builder.buildPrefabFile(prefabPath, prefabPath, "", nullptr);
  if (errors.size() != before) return nullptr;
  // Paths start at the prefab's root here, because a parent is not known yet; instantiatePrefab()
  // labels again with the full path.
  if (root) labelReferences(*root, root->name());
  return root;
}

// Places the tree under `parent`, or at the root of the running engine's active scene when that is
// null. Failures are logged and give null.
GameObject* instantiatePrefab(const std::string& prefabPath, GameObject* parent) {
  std::vector<std::string> errors;
  std::unique_ptr<GameObject> tree = buildPrefab(prefabPath, errors);
  if (!tree) {
    for (const auto& e : errors) logError(e);
    logError("prefab '" + prefabPath + "' was not instantiated");
    return nullptr;
  }
  // The engine matters only without a parent. It is looked up after building, so faults in the
  // file are logged even when no engine runs.
  Engine* engine = parent ? nullptr : Engine::currentOrNull();
  if (!parent && !engine) {
    logError("prefab '" + prefabPath + "' was not instantiated: no running engine to place it in");
    return nullptr;
  }
  // Labelled before adoption: adopting wakes the tree, and awake may already
  // trip over a missing reference.
  labelReferences(*tree, joinPath(parent ? parent->path() : "", tree->name()));
  // The tree now belongs to the parent or the scene; the pointer handed back does not own it.
  return parent ? &parent->adoptChild(std::move(tree)) : &engine->activeScene().adoptRoot(std::move(tree));
}

}  // namespace engine
