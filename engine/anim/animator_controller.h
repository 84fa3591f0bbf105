// AnimatorController: what an Animator plays, read from a content file
// (content/anim/NAME.controller.json; the format is in content/anim/README.md).
//
// It holds float parameters with their defaults, bindings that drive a
// property of an object from a parameter, and clips of keyframe tracks and
// events. One controller is shared by every animator that names its file, so
// nothing here refers to a scene object: paths are resolved by each animator.
//
// Loading checks the whole file and logs every problem, each naming the file
// and the field; a file with any problem gives no controller at all.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/enum_info.h"
#include "engine/core/field_visitor.h"
#include "engine/core/math.h"
#include "engine/gfx/texture.h"

namespace engine {

// A z that a file left out: position and scale keep the object's own z.
inline constexpr float kKeepZ = std::numeric_limits<float>::quiet_NaN();
inline bool keepsZ(const Vec3& v) { return std::isnan(v.z); }

struct AnimParameter {
  std::string name;
  float defaultValue = 0;
  void fields(FieldVisitor& v) {
    ENGINE_FIELDS(v, name);
    v("default", defaultValue);
  }
};

enum class BindingKind { Picture = 0, Alpha = 1, Scale = 2, Position = 3, Active = 4 };
ENGINE_ENUM(BindingKind, {{"picture", 0}, {"alpha", 1}, {"scale", 2}, {"position", 3}, {"active", 4}})
// What a binding read without a "kind" holds; no file can name it.
inline constexpr BindingKind kNoBindingKind = static_cast<BindingKind>(-1);

struct PictureStep {
  float threshold = 0;
  Asset<Texture> picture;
  void fields(FieldVisitor& v) { ENGINE_FIELDS(v, threshold, picture); }
};

// parameter → one property of the object at `path` (relative to the
// animator's object; "" is that object itself).
struct ParameterBinding {
  std::string parameter;
  std::string path;
  BindingKind kind = kNoBindingKind;
  std::vector<PictureStep> pictures;  // picture: sorted by threshold once loaded
  Vec2 range{0, 1};                   // alpha, scale, position: the parameter span mapped
  Vec2 alpha{0, 1};                   // alpha at range.x, at range.y
  Vec3 from{0, 0, kKeepZ};            // scale, position at range.x
  Vec3 to{0, 0, kKeepZ};              // at range.y
  float threshold = 0.5f;             // active: on at or above it

  int parameterIndex = -1;  // filled in by loading

  void fields(FieldVisitor& v) { ENGINE_FIELDS(v, parameter, path, kind, pictures, range, alpha, from, to, threshold); }
};

template <class V>
V unsetKeyValue() { return V{}; }
template <>
inline Vec3 unsetKeyValue<Vec3>() { return {0, 0, kKeepZ}; }

template <class V>
struct Keyframe {
  float time = 0;
  V value = unsetKeyValue<V>();
  void fields(FieldVisitor& v) { ENGINE_FIELDS(v, time, value); }
};

// The animated properties of one object of a clip; each list sorted by time
// once loaded. Numbers and vectors are interpolated linearly between keys,
// pictures and the active switch step at each key; before the first key the
// first holds, after the last the last.
struct ClipTrack {
  std::string path;
  std::vector<Keyframe<Vec3>> position;
  std::vector<Keyframe<Vec3>> scale;
  std::vector<Keyframe<float>> rotation;  // degrees about z
  std::vector<Keyframe<float>> alpha;
  std::vector<Keyframe<Asset<Texture>>> picture;
  std::vector<Keyframe<bool>> active;

  void fields(FieldVisitor& v) { ENGINE_FIELDS(v, path, position, scale, rotation, alpha, picture, active); }
};

// At `time`, calls operation `op` (with `arg`) on the object at `target`,
// on its `component` when given, as callOperation does.
struct ClipEvent {
  float time = 0;
  std::string target;
  std::string component;
  std::string op;
  int32_t arg = 0;

  void fields(FieldVisitor& v) { ENGINE_FIELDS(v, time, target, component, op, arg); }
};

struct AnimClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;  // sorted by time once loaded

  void fields(FieldVisitor& v) { ENGINE_FIELDS(v, name, length, loop, tracks, events); }
};

class AnimatorController {
 public:
  static constexpr const char* kAssetKind = "controller";

  std::vector<AnimParameter> parameters;
  std::vector<ParameterBinding> bindings;
  std::string defaultClip;
  std::vector<AnimClip> clips;
  std::string madeBy;  // the generator that wrote the file, for its readers

  void fields(FieldVisitor& v) { ENGINE_FIELDS(v, parameters, bindings, defaultClip, clips, madeBy); }

  // -1 / null when there is none of that name.
  int parameterIndex(std::string_view name) const;
  const AnimClip* findClip(std::string_view name) const;

  // Reads, checks and prepares a controller from JSON text. Null, with every
  // problem in `errors` (each starting with `file`), when anything is wrong.
  static std::shared_ptr<AnimatorController> parse(const std::string& text, const std::string& file,
                                                   std::vector<std::string>& errors);
  // Asset<AnimatorController> loading: parse, with the problems logged.
  static std::shared_ptr<AnimatorController> loadAsset(const std::filesystem::path& file);
};

}  // namespace engine
