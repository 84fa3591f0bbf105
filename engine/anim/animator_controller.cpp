/*
 * Turns JSON into a checked AnimatorController: parse starts from text and loadAsset from a path,
 * and both pass the parsed JSON to fromJson. There the fields are read, left-out z values are
 * marked, and ControllerCheck validates the result, resolves parameter names to indexes and sorts
 * what play scans in order. Problems gather in one list instead of stopping at the first, and a
 * single new one makes the result null. Marking pairs JSON entries with records by index, so it
 * has to come before the sorting.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "engine/serial/json_input.h"
#include "engine/serial/json_reader.h"

namespace engine {

namespace {

// Files may list keys and events in any order; play needs them in time order.
template <class T>
void sortByTime(std::vector<T>& items) {
  // Stable, so equal times keep the file's order: two events at 1.0 fire as listed, and two keys
  // at 1.0 jump from the first listed to the second.
  std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.time < b.time; });
}

// A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
std::string number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// What the field types alone cannot catch. Each problem names its field.
class ControllerCheck {
 public:
  // Both arguments are held by reference and must outlive the check; problems go straight into the
  // caller's list.
  ControllerCheck(const std::string& file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

  // A field the reader already found wrong is not reported twice.
  void say(const std::string& field, const std::string& problem) {
    // The closing quote and colon belong to the prefix, so an error on 'clips[1]' does not silence
    // one on 'clips[1].name'. A second problem on the same field is dropped as well.
    const std::string where = file_ + ": field '" + field + "': ";
    for (const std::string& e : errors_)
      if (e.starts_with(where)) return;
    errors_.push_back(where + problem);
  }

  void parameters(const AnimatorController& c) {
    std::set<std::string> seen;
    for (size_t i = 0; i < c.parameters.size(); ++i) {
      const std::string field = "parameters[" + std::to_string(i) + "].name";
      const std::string& name = c.parameters[i].name;
      if (name.empty()) say(field, "a parameter needs a name");
      else if (!seen.insert(name).second) say(field, "a second parameter named '" + name + "'");
    }
  }

  void bindings(AnimatorController& c) {
    for (size_t i = 0; i < c.bindings.size(); ++i) {
      ParameterBinding& b = c.bindings[i];
      const std::string at = "bindings[" + std::to_string(i) + "]";
      // Resolved once here, so an Animator can index its values directly each frame without
      // comparing names.
      b.parameterIndex = c.parameterIndex(b.parameter);
      if (b.parameterIndex < 0) say(at + ".parameter", "no parameter named '" + b.parameter + "'");
      if (b.kind == kNoBindingKind)
        say(at + ".kind", "a binding needs a kind: picture, alpha, scale, position or active");
      if (b.kind == BindingKind::Picture && b.pictures.empty())
        say(at + ".pictures", "a picture binding needs at least one picture");
      // pictureFor stops at the first threshold above the value, so an unsorted list would hide
      // later steps.
      std::stable_sort(b.pictures.begin(), b.pictures.end(),
                       [](const PictureStep& x, const PictureStep& y) { return x.threshold < y.threshold; });
    }
  }

  void clips(AnimatorController& c) {
    std::set<std::string> seen;
    for (size_t i = 0; i < c.clips.size(); ++i) {
      AnimClip& clip = c.clips[i];
      const std::string at = "clips[" + std::to_string(i) + "]";
      if (clip.name.empty()) say(at + ".name", "a clip needs a name");
      else if (!seen.insert(clip.name).second) say(at + ".name", "a second clip named '" + clip.name + "'");
      // Written as a negation so that NaN is refused too. Play depends on it: a looping clip
      // subtracts its length on each round and takes a remainder by it.
      if (!(clip.length > 0)) {
        say(at + ".length", "a clip needs a length above 0 seconds");
        continue;  // key times cannot be judged without one
      }
      for (size_t t = 0; t < clip.tracks.size(); ++t) {
        ClipTrack& track = clip.tracks[t];
        const std::string trackAt = at + ".tracks[" + std::to_string(t) + "].";
        keys(trackAt + "position", track.position, clip.length);
        keys(trackAt + "scale", track.scale, clip.length);
        keys(trackAt + "rotation", track.rotation, clip.length);
        keys(trackAt + "alpha", track.alpha, clip.length);
        keys(trackAt + "picture", track.picture, clip.length);
        keys(trackAt + "active", track.active, clip.length);
      }
      for (size_t e = 0; e < clip.events.size(); ++e) {
        const ClipEvent& event = clip.events[e];
        const std::string eventAt = at + ".events[" + std::to_string(e) + "]";
        // Times are checked before the sort, so the index in a message is the event's place in the
        // file.
        within(eventAt + ".time", event.time, clip.length);
        if (event.op.empty()) say(eventAt + ".op", "an event needs an operation name");
      }
      sortByTime(clip.events);
    }
    // An empty defaultClip is allowed and gives an animator driven by its bindings alone.
    if (!c.defaultClip.empty() && !c.findClip(c.defaultClip))
      say("defaultClip", "no clip named '" + c.defaultClip + "'");
  }

 private:
  void within(const std::string& field, float time, float length) {
    // Both ends are included: in a clip of 2 seconds a key at 2 passes and one at 2.5 is reported.
    // NaN fails both comparisons and is reported as well.
    if (!(time >= 0 && time <= length))
      say(field, "time " + number(time) + " is outside the clip (0 to " + number(length) + ")");
  }

  template <class V>
  void keys(const std::string& field, std::vector<Keyframe<V>>& list, float length) {
    for (size_t k = 0; k < list.size(); ++k)
      within(field + "[" + std::to_string(k) + "].time", list[k].time, length);
    // Sorting waits until each key has been checked under its index from the file.
    sortByTime(list);
  }

  const std::string& file_;
  std::vector<std::string>& errors_;
};

// The reader fills a z left out with 0; in a controller, [x, y] keeps the
// object's own z. Run on a file that read without errors, so the shapes match.
void keepLeftOutZ(const nlohmann::json& json, AnimatorController& c) {
  auto mark = [](const nlohmann::json& value, Vec3& v) {
    // Only an array of exactly two numbers is marked: [1, 2] keeps the object's z, while [1, 2, 0]
    // really sets it to 0.
    if (value.is_array() && value.size() == 2) v.z = kKeepZ;
  };
  auto list = [](const nlohmann::json& object, const char* key) -> const nlohmann::json* {
    auto it = object.find(key);
    // A missing key gives null just as a value of another kind does, and the loops below then skip
    // it.
    return it != object.end() && it->is_array() ? &*it : nullptr;
  };
  if (const auto* bindings = list(json, "bindings")) {
    for (size_t i = 0; i < bindings->size(); ++i) {
      const nlohmann::json& b = (*bindings)[i];
      // When "from" is absent altogether there is nothing to mark, because the record's default
      // already holds kKeepZ.
      if (b.contains("from")) mark(b["from"], c.bindings[i].from);
      if (b.contains("to")) mark(b["to"], c.bindings[i].to);
    }
  }
  const auto* clips = list(json, "clips");
  for (size_t ci = 0; clips && ci < clips->size(); ++ci) {
    const auto* tracks = list((*clips)[ci], "tracks");
    for (size_t ti = 0; tracks && ti < tracks->size(); ++ti) {
      ClipTrack& track = c.clips[ci].tracks[ti];
      // Position and scale are the only tracks with a z, and they share the type that lets one
      // loop serve both.
      for (auto [key, keys] : {std::pair{"position", &track.position}, std::pair{"scale", &track.scale}}) {
        const auto* written = list((*tracks)[ti], key);
        for (size_t k = 0; written && k < written->size(); ++k)
          if ((*written)[k].contains("value")) mark((*written)[k]["value"], (*keys)[k].value);
      }
    }
  }
}

}  // namespace

// The position found is also the parameter's slot in each Animator's values, so reordering
// parameters after loading would break the bindings.
int AnimatorController::parameterIndex(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

const AnimClip* AnimatorController::findClip(std::string_view name) const {
  // The result points into clips and stays valid only while that vector is unchanged, which
  // matters to an Animator that holds it between frames.
  for (const AnimClip& clip : clips)
    if (clip.name == name) return &clip;
  return nullptr;
}

namespace {

std::shared_ptr<AnimatorController> fromJson(const nlohmann::json& json, const std::string& file,
                                             std::vector<std::string>& errors) {
  // The caller's list may already hold errors, so success is judged by growth, not by emptiness.
  const size_t before = errors.size();
  if (!json.is_object()) {
    errors.push_back(file + ": expected an object of parameters, bindings, defaultClip and clips");
    return nullptr;
  }
  auto controller = std::make_shared<AnimatorController>();
  // Reading problems do not stop the checks below, so one load reports both sorts.
  for (const std::string& e : readRecord(json, *controller, false)) errors.push_back(file + ": " + e);
  if (errors.size() == before) keepLeftOutZ(json, *controller);  // before keys are sorted
  ControllerCheck check(file, errors);
  check.parameters(*controller);
  check.bindings(*controller);
  check.clips(*controller);
  if (errors.size() != before) return nullptr;
  return controller;
}

// The JSON helper's error with its leading "<file>: " swapped for the text
// this file has always used.
std::string notValidJson(const std::string& file, const std::string& error) {
  std::string_view detail = error;
  // With the file "a.json", "a.json: bad token" loses 6 + 2 characters, and the line below makes
  // it "a.json: not valid JSON: bad token". An error without that prefix is kept whole.
  if (detail.starts_with(file + ": ")) detail.remove_prefix(file.size() + 2);
  return file + ": not valid JSON: " + std::string(detail);
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::parse(const std::string& text, const std::string& file,
                                                              std::vector<std::string>& errors) {
  std::string error;
  const std::optional<nlohmann::json> json = parseJson(text, file, error);
  if (!json) {
    errors.push_back(notValidJson(file, error));
    return nullptr;
  }
  return fromJson(*json, file, errors);
}

std::shared_ptr<AnimatorController> AnimatorController::loadAsset(const std::filesystem::path& file) {
  std::string error;
  const std::optional<nlohmann::json> json = readJsonFile(file, error);
  std::vector<std::string> errors;
  // No JSON can mean an unreadable file or bad content; opening the file again tells the two
  // apart, so each gets its own message.
  if (!json) {
    // A file that cannot be opened was never JSON to judge.
    if (!std::ifstream(file, std::ios::binary)) {
      logError("animator controller '" + file.string() + "': cannot read the file");
      return nullptr;
    }
    errors.push_back(notValidJson(file.string(), error));
  }
  std::shared_ptr<AnimatorController> controller = json ? fromJson(*json, file.string(), errors) : nullptr;
  // The details come first, and the line after them says that the whole controller was refused.
  for (const std::string& e : errors) logError(e);
  if (!controller) logError("animator controller '" + file.string() + "' was not loaded");
  return controller;
}

}  // namespace engine
