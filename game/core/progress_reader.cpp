#include "game/core/progress_reader.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/serial/json_input.h"
#include "engine/serial/json_reader.h"
#include "engine/serial/json_writer.h"

namespace {

using nlohmann::json;

struct Span {
  size_t begin, end;
  std::string key;
};

// Finds the top-level members nested deeper than the limit, by their text,
// so that a hostile member is dropped before the parser (and its depth cap,
// which would refuse the whole file) ever sees it. Only a top-level object
// has members; anything else is left to the parser. Brackets in strings are
// text.
std::vector<Span> tooDeepMembers(std::string_view text) {
  std::vector<Span> found;
  size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || text[start] != '{') return found;
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false, expectKey = false, inValue = false;
  size_t stringStart = 0, valueStart = 0;
  std::string key;
  for (size_t i = start; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') {
        inString = false;
        if (depth == 1 && expectKey) key = std::string(text.substr(stringStart + 1, i - stringStart - 1));
      }
      continue;
    }
    if (depth == 1 && !inValue && !expectKey && c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ':' &&
        c != ',' && c != '}') {
      inValue = true;
      valueStart = i;
      deepest = 1;
    }
    switch (c) {
      case '"':
        inString = true;
        stringStart = i;
        break;
      case '[':
      case '{':
        ++depth;
        if (depth == 1) expectKey = true;
        if (inValue) deepest = std::max(deepest, depth);
        break;
      case ']':
      case '}':
        if (depth == 1 && inValue) {
          if (deepest - 1 > kMaxProgressMemberDepth) found.push_back({valueStart, i, key});
          inValue = false;
        }
        if (depth > 0) --depth;
        if (depth == 0) return found;
        break;
      case ':':
        if (depth == 1) expectKey = false;
        break;
      case ',':
        if (depth == 1) {
          if (inValue && deepest - 1 > kMaxProgressMemberDepth) found.push_back({valueStart, i, key});
          inValue = false;
          expectKey = true;
        }
        break;
      default:
        break;
    }
  }
  return found;
}

std::string shortKey(const std::string& key) { return key.size() > 40 ? key.substr(0, 37) + "..." : key; }

// The reader's own verdict on one value for a field of type T: the same
// rules as a whole read, so the two never disagree.
template <class T>
std::string leafProblem(const json& value) {
  struct One {
    T value{};
    void fields(engine::FieldVisitor& v) { v("value", value); }
  } one;
  const json wrapped = {{"value", value}};
  std::vector<std::string> errors = engine::readRecord(wrapped, one, /*ignoreUnknownKeys=*/true);
  if (errors.empty()) return {};
  const std::string prefix = "field 'value': ";
  std::string e = errors.front();
  return e.starts_with(prefix) ? e.substr(prefix.size()) : e;
}

template <class T>
json defaultOf() {
  struct One {
    T value{};
    void fields(engine::FieldVisitor& v) { v("value", value); }
  } one;
  return engine::writeRecord(one)["value"];
}

// Walks a scratch copy of the record alongside the document and mends the
// document where it disagrees with a field's type: a bad member is removed
// (the field keeps its value), a bad list entry is replaced by a default one.
class MemberCheck : public engine::FieldVisitor {
 public:
  explicit MemberCheck(std::vector<std::string>& skipped) : skipped_(skipped) {}

  void check(json& object, engine::RecordAccess& record) {
    frames_.push_back({&object, ""});
    record.visitFields(*this);
    frames_.pop_back();
  }

  void visit(const char* n, bool& v) override { leaf(n, v); }
  void visit(const char* n, int32_t& v) override { leaf(n, v); }
  void visit(const char* n, float& v) override { leaf(n, v); }
  void visit(const char* n, std::string& v) override { leaf(n, v); }
  void visit(const char* n, engine::Vec2& v) override { leaf(n, v); }
  void visit(const char* n, engine::Vec3& v) override { leaf(n, v); }
  void visit(const char* n, engine::Color& v) override { leaf(n, v); }
  void visitEnum(const char* name, int32_t&, const engine::EnumInfo& info) override {
    Slot s = take(name);
    if (!s.value) return;
    if (!s.value->is_string() || !info.valueOf(s.value->get<std::string>()))
      reject(s, std::string("expected a ") + info.typeName + " name", json());
  }
  void visitRef(const char* name, engine::RefBase&) override {
    Slot s = take(name);
    if (s.value && !s.value->is_null()) reject(s, "references cannot be restored from a saved record", json());
  }
  void visitAsset(const char* name, engine::AssetBase&) override {
    Slot s = take(name);
    if (s.value && !s.value->is_string()) reject(s, "expected a content-relative path", json(""));
  }
  void visitRecord(const char* name, engine::RecordAccess& record) override {
    Slot s = take(name);
    if (!s.value) return;
    if (!s.value->is_object()) return reject(s, "expected an object", json::object());
    frames_.push_back({s.value, s.field + "."});
    record.visitFields(*this);
    frames_.pop_back();
  }
  void visitList(const char* name, engine::ListAccess& list) override {
    Slot s = take(name);
    if (!s.value) return;
    if (!s.value->is_array()) return reject(s, "expected a list", json::array());
    list.resize(0);
    if (!list.resize(s.value->size()))
      return reject(s, "expected " + std::to_string(list.size()) + " entries", json::array());
    for (size_t i = 0; i < s.value->size(); ++i) {
      element_ = &(*s.value)[i];
      elementField_ = s.field + "[" + std::to_string(i) + "]";
      list.visitElement(i, *this);
      element_ = nullptr;
    }
  }

 private:
  struct Frame {
    json* object;
    std::string prefix;
  };
  struct Slot {
    json* value;  // null when absent
    std::string field;
    bool inList;
    json* parent;
    std::string key;
  };

  Slot take(const char* name) {
    if (element_) {
      Slot s{element_, elementField_, true, nullptr, {}};
      element_ = nullptr;
      return s;
    }
    Frame& f = frames_.back();
    auto it = f.object->find(name);
    return {it == f.object->end() ? nullptr : &*it, f.prefix + name, false, f.object, name};
  }

  template <class T>
  void leaf(const char* name, T&) {
    Slot s = take(name);
    if (!s.value) return;
    if (std::string problem = leafProblem<T>(*s.value); !problem.empty()) {
      // A lock flag that cannot be read must not open an item.
      json fallback = std::is_same_v<T, bool> ? json(true) : defaultOf<T>();
      reject(s, problem, std::move(fallback));
    }
  }

  // A member goes (its field keeps its value); a list entry takes the
  // fallback, so the entries after it keep their places.
  void reject(const Slot& s, const std::string& problem, json entryFallback) {
    if (s.inList) {
      skipped_.push_back(s.field + ": " + problem + " (that entry takes " + entryFallback.dump() + ")");
      *s.value = std::move(entryFallback);
    } else {
      skipped_.push_back(s.field + ": " + problem);
      s.parent->erase(s.key);
    }
  }

  std::vector<std::string>& skipped_;
  std::vector<Frame> frames_;
  json* element_ = nullptr;
  std::string elementField_;
};

}  // namespace

ProgressRead readProgressText(std::string_view text, SaveData& record) {
  ProgressRead result;
  std::string mended;
  const std::vector<Span> deep = tooDeepMembers(text);
  if (!deep.empty()) {
    // Cut from the back so the earlier spans keep their offsets.
    mended = std::string(text);
    for (auto it = deep.rbegin(); it != deep.rend(); ++it) mended.replace(it->begin, it->end - it->begin, "null");
    text = mended;
  }
  std::string error;
  std::optional<json> doc = engine::parseJson(text, "its text", error);
  if (!doc) {
    result.refused = true;
    result.refusal = error;
    return result;
  }
  if (!doc->is_object()) {
    result.refused = true;
    result.refusal = "it is not a JSON object";
    return result;
  }
  for (const Span& span : deep) {
    doc->erase(span.key);
    result.skipped.push_back(shortKey(span.key) + ": nested deeper than " +
                             std::to_string(kMaxProgressMemberDepth) + " levels");
  }
  SaveData scratch = record;
  engine::detail::RecordAccessOf<SaveData> access(scratch);
  MemberCheck(result.skipped).check(*doc, access);
  // What is left agrees with every field's type; the record takes it all.
  std::vector<std::string> left = engine::readRecord(*doc, record, /*ignoreUnknownKeys=*/true);
  for (std::string& e : left) result.skipped.push_back(std::move(e));
  return result;
}
