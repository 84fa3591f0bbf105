/*
 * Fills fields from JSON by letting a component or record walk its own fields and hand each one to
 * the matching visit method. Each of those asks take() for the JSON value, leaves the field alone
 * when there is none, and otherwise converts it or records an error and returns, so the walk goes
 * on. take() draws on the element a list has just set, or else on the innermost frame, looked up
 * by name. Records and lists nest by calling back into the same reader. Pointers to the references
 * and op calls met on the way are kept for the caller, so the objects read into must stay where
 * they are until those are used.
 */
#include "engine/serial/json_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

namespace {

using nlohmann::json;

// The range is checked while the value is still a double, because converting one that float cannot
// hold is undefined. 1e39 gives nullopt, while 3e38 and whole numbers such as 2 pass.
std::optional<float> floatOf(const json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (std::abs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

// [x, y] or [x, y, z]; fills as many of `out` as the array has.
bool readFloats(const json& v, size_t minCount, size_t maxCount, float* out) {
  // The size check bounds the writes below, so `out` needs room for maxCount floats. A bad element
  // in the middle returns false with the earlier ones already written, which is why callers read
  // into a local array and copy it only on success.
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    std::optional<float> f = floatOf(v[i]);
    if (!f) return false;
    out[i] = *f;
  }
  return true;
}

// The value of one hex digit in either case, or -1 for any other character.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> colorFromHex(std::string_view s) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // Digit pairs start at 1, 3, 5 and, in the nine-character form, 7. With seven characters the
  // loop ends after three channels and alpha keeps its 1.
  for (size_t i = 0; 1 + 2 * i < s.size(); ++i) {
    const int hi = hexDigit(s[1 + 2 * i]), lo = hexDigit(s[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // For "#FF8000" the green pair is 8 and 0: 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::string shownJson(const json& v) {
  // Written out by hand, level by level on a list instead of the call stack,
  // stopping once past the length shown: dump() would walk all of a hostile
  // value first, recursing once per level.
  constexpr size_t kShown = 40;
  const auto scalar = [](const json& x) {
    // A long string is cut before it is escaped, so only its first 40 bytes are copied and dumped.
    // The cut may fall inside a UTF-8 sequence; the replace handler then writes a substitute
    // character where the default one would throw.
    if (x.is_string() && x.get_ref<const std::string&>().size() > kShown)
      return json(x.get_ref<const std::string&>().substr(0, kShown))
          .dump(-1, ' ', false, json::error_handler_t::replace);
    return x.dump(-1, ' ', false, json::error_handler_t::replace);
  };
  struct Open {
    const json* container;
    json::const_iterator next;
  };
  std::vector<Open> open;
  std::string s;
  const json* pending = &v;
  // Each turn either prints the pending value or moves the innermost open container on by one
  // step. For [1,2] the text grows as "[", "1", ",", "2", "]", with `pending` set again before
  // each element.
  while (s.size() <= kShown) {
    if (pending) {
      if (pending->is_structured()) {
        s += pending->is_object() ? '{' : '[';
        open.push_back({pending, pending->cbegin()});
      } else {
        s += scalar(*pending);
      }
      pending = nullptr;
      continue;
    }
    if (open.empty()) break;
    Open& top = open.back();
    // Tested before the comma is written, so an empty container comes out as [] or {}.
    if (top.next == top.container->cend()) {
      s += top.container->is_object() ? '}' : ']';
      open.pop_back();
      continue;
    }
    if (top.next != top.container->cbegin()) s += ',';
    if (top.container->is_object()) s += scalar(json(top.next.key())) + ":";
    // Pointing into `v` is enough: nothing changes it during the walk, so no element is copied.
    pending = &*top.next;
    ++top.next;
  }
  // 37 characters and three dots make 40, the longest text returned.
  if (s.size() > kShown) s = s.substr(0, 37) + "...";
  return s;
}

JsonReader::JsonReader(UnknownKeys unknownKeys) : unknownKeys_(unknownKeys) {}

void JsonReader::read(const json& fields, Component& component) {
  if (!fields.is_object()) {
    errors_.push_back("expected an object of fields, got " + shownJson(fields));
    return;
  }
  // The empty prefix makes top-level fields appear in errors under their bare names. The component
  // calls back into the visit methods from inside fields(), while the frame pushed by readObject
  // is open.
  readObject(fields, "", [&] { component.fields(*this); });
}

void JsonReader::read(const json& fields, RecordAccess& record) {
  if (!fields.is_object()) {
    errors_.push_back("expected an object of fields, got " + shownJson(fields));
    return;
  }
  readObject(fields, "", [&] { record.visitFields(*this); });
}

// Opens a frame for `object`, runs the visit that looks its members up there, then reports the
// keys nobody asked for. The frame stores a pointer, so `object` must outlive the call.
void JsonReader::readObject(const json& object, std::string prefix,
                            const std::function<void()>& visitFields) {
  frames_.push_back({&object, std::move(prefix), {}});
  visitFields();
  // Fetched after the visit, not before: nested records push onto frames_ and may move its
  // storage. By now they have popped their own frames, so the last one is this call's again.
  const Frame& frame = frames_.back();
  if (unknownKeys_ == UnknownKeys::Reject) {
    for (const auto& [key, value] : object.items()) {
      if (std::find(frame.seen.begin(), frame.seen.end(), key) == frame.seen.end())
        fail(frame.prefix + key, "no such field");
    }
  }
  frames_.pop_back();
}

// Hands a visit method its value and full path. It needs either a pending element or an open
// frame, so visits work only during a read().
JsonReader::Slot JsonReader::take(const char* name) {
  if (element_) {
    Slot slot{element_, elementField_};
    // An element is handed out once. If it is a record, its members must then be looked up by name
    // in the record's own frame and not receive the element again.
    element_ = nullptr;
    return slot;
  }
  Frame& frame = frames_.back();
  // Noted even when the key is absent or its value turns out wrong, so a known field with a bad
  // value is not reported as unknown too.
  frame.seen.emplace_back(name);
  auto it = frame.object->find(name);
  // A null pointer means the key is absent. A JSON null is a present value, so "speed": null on a
  // float field is an error, not a request to keep the old value.
  return {it == frame.object->end() ? nullptr : &*it, frame.prefix + name};
}

void JsonReader::fail(const std::string& field, const std::string& message) {
  errors_.push_back("field '" + field + "': " + message);
}

// The pattern the other visits follow: an absent key or a refused value leaves the field as it
// was, and assignment comes last.
void JsonReader::visit(const char* name, bool& value) {
  Slot s = take(name);
  if (!s.value) return;
  if (!s.value->is_boolean()) return fail(s.field, "expected true or false, got " + shownJson(*s.value));
  value = s.value->get<bool>();
}

void JsonReader::visit(const char* name, int32_t& value) {
  Slot s = take(name);
  if (!s.value) return;
  const json& v = *s.value;
  // Written floats are refused even when whole (2.0): an int field holding
  // one usually means the file was written for another field type.
  if (!v.is_number_integer()) return fail(s.field, "expected an integer, got " + shownJson(v));
  // The library keeps non-negative parsed integers as unsigned, so the two kinds are compared
  // separately. Read as int64_t, 18446744073709551615 would turn into -1 and pass; as uint64_t it
  // is above 2147483647 and is refused.
  const bool fits = v.is_number_unsigned()
                        ? v.get<uint64_t>() <= uint64_t{INT32_MAX}
                        : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
  if (!fits) return fail(s.field, "integer " + shownJson(v) + " is out of range");
  value = static_cast<int32_t>(v.get<int64_t>());
}

void JsonReader::visit(const char* name, float& value) {
  Slot s = take(name);
  if (!s.value) return;
  // Numbers too large for a float fail here as well, and get the same message as values that are
  // no number.
  std::optional<float> f = floatOf(*s.value);
  if (!f) return fail(s.field, "expected a number, got " + shownJson(*s.value));
  value = *f;
}

void JsonReader::visit(const char* name, std::string& value) {
  Slot s = take(name);
  if (!s.value) return;
  if (!s.value->is_string()) return fail(s.field, "expected a string, got " + shownJson(*s.value));
  value = s.value->get<std::string>();
}

void JsonReader::visit(const char* name, Vec2& value) {
  Slot s = take(name);
  if (!s.value) return;
  float xy[2];
  if (!readFloats(*s.value, 2, 2, xy)) return fail(s.field, "expected [x, y], got " + shownJson(*s.value));
  value = {xy[0], xy[1]};
}

void JsonReader::visit(const char* name, Vec3& value) {
  Slot s = take(name);
  if (!s.value) return;
  // With [x, y] the third component becomes 0; it does not keep the z the field had before.
  float xyz[3] = {0, 0, 0};
  if (!readFloats(*s.value, 2, 3, xyz))
    return fail(s.field, "expected [x, y, z] or [x, y], got " + shownJson(*s.value));
  value = {xyz[0], xyz[1], xyz[2]};
}

void JsonReader::visit(const char* name, Color& value) {
  Slot s = take(name);
  if (!s.value) return;
  const json& v = *s.value;
  if (v.is_string()) {
    std::optional<Color> c = colorFromHex(v.get<std::string>());
    if (!c) return fail(s.field, "expected \"#RRGGBB\" or \"#RRGGBBAA\", got " + shownJson(v));
    value = *c;
    return;
  }
  // Three channels leave alpha at 1.
  float rgba[4] = {1, 1, 1, 1};
  if (!readFloats(v, 3, 4, rgba))
    return fail(s.field, "expected [r, g, b], [r, g, b, a] or \"#RRGGBB\", got " + shownJson(v));
  // Catches colours written as 0..255 bytes.
  for (float c : rgba)
    if (c < 0 || c > 1) return fail(s.field, "colour channels go from 0 to 1, got " + shownJson(v));
  value = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void JsonReader::visitEnum(const char* name, int32_t& value, const EnumInfo& info) {
  Slot s = take(name);
  if (!s.value) return;
  if (!s.value->is_string())
    return fail(s.field, std::string("expected a ") + info.typeName + " name, got " + shownJson(*s.value));
  // Names alone are accepted. The writer puts a number where a value has no name, and that number
  // is refused by the string check above.
  std::optional<int32_t> v = info.valueOf(s.value->get<std::string>());
  if (!v) return fail(s.field, shownJson(*s.value) + " is not a " + info.typeName);
  value = *v;
}

void JsonReader::visitRef(const char* name, RefBase& ref) {
  Slot s = take(name);
  if (!s.value) return;
  if (!s.value->is_null() && !s.value->is_string())
    return fail(s.field, "expected an object path or null, got " + shownJson(*s.value));
  // The old binding is dropped at once, so a path that later fails to resolve does not leave the
  // reference on its previous target.
  ref.reset();
  // Null and "" both end up as an empty path, meaning no target. The entry holds the address of
  // `ref`, so a list containing it must not be resized before the caller has bound it.
  refs_.push_back({&ref, s.value->is_null() ? "" : s.value->get<std::string>(), s.field});
}

void JsonReader::visitAsset(const char* name, AssetBase& asset) {
  Slot s = take(name);
  if (!s.value) return;
  if (!s.value->is_string())
    return fail(s.field, "expected a content-relative path, got " + shownJson(*s.value));
  const std::string path = s.value->get<std::string>();
  // An empty path skips both checks and is stored as it is. Any other path must pass contentFile
  // before sourceExists is asked, and the asset keeps its old path if either refuses.
  if (!path.empty()) {
    if (std::string problem; !contentFile(path, problem)) return fail(s.field, problem);
    if (!asset.sourceExists(path))
      return fail(s.field, std::string("no ") + asset.assetKind() + " file '" + path +
                               "' in the content folder");
  }
  asset.setPath(path);
}

void JsonReader::visitRecord(const char* name, RecordAccess& record) {
  Slot s = take(name);
  if (!s.value) return;
  if (!s.value->is_object()) return fail(s.field, "expected an object, got " + shownJson(*s.value));
  // The dot joins the path: a record at "items[2]" gives its member "price" the path
  // "items[2].price".
  readObject(*s.value, s.field + ".", [&] { record.visitFields(*this); });
  // The cast below relies on the type name alone to tell that the record is an OpCall. The call is
  // listed after its members were read, and by address, like the references.
  const char* type = record.recordTypeName();
  if (type && std::string_view(type) == OpCall::kTypeName)
    opCalls_.push_back({static_cast<OpCall*>(record.address()), s.field});
}

void JsonReader::visitList(const char* name, ListAccess& list) {
  Slot s = take(name);
  if (!s.value) return;
  const json& v = *s.value;
  if (!v.is_array()) return fail(s.field, "expected a list, got " + shownJson(v));
  // Vectors start over so every element begins from its defaults; fixed
  // arrays refuse the clear and keep their elements.
  list.resize(0);
  // A fixed array refuses a length other than its own, and list.size() then gives the length the
  // error text asks for.
  if (!list.resize(v.size()))
    return fail(s.field, "expected " + std::to_string(list.size()) + " elements, got " +
                             std::to_string(v.size()));
  for (size_t i = 0; i < v.size(); ++i) {
    // Set anew for each element, because take() clears it. An element that is itself a list takes
    // it first and then sets its own; `s` is a copy, so the outer path survives that.
    element_ = &v[i];
    elementField_ = s.field + "[" + std::to_string(i) + "]";
    list.visitElement(i, *this);
    // Cleared here too, in case the element's visit did not take it; a leftover would be given to
    // the next named field.
    element_ = nullptr;
  }
}

}  // namespace engine
