/*
 * Turns a script's JSON text into checked steps in time order, and later turns a step's selector
 * into a screen point. The two halves run at different moments: parseScript judges only the shape
 * of each step and needs no engine, while resolveSelector searches the scenes as they are when it
 * is called. So a script that parses can still hold a selector that finds nothing. Both report
 * failure as nullopt with a reason in the caller's string.
 */
#include "engine/runner/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/clickable.h"
#include "engine/core/engine.h"
#include "engine/input/key_chord.h"
#include "engine/input/pad_buttons.h"
#include "engine/input/pointer.h"
#include "engine/runner/run_options.h"
#include "engine/serial/json_input.h"

namespace engine {

namespace {

// A new action needs a name here and a branch in parseScript's chain of checks; with the name
// alone, `ok` stays true and any value passes.
const char* const kActions[] = {"click", "press", "move", "release", "drag", "screenshot", "quit", "focus", "key", "touch", "pad"};

// Points far off the 1920 x 1080 reference screen are typos; the limit also
// keeps every coordinate within what a float holds.
constexpr double kMaxCoordinate = 100000;

// The type test comes first because get<double>() throws on a value that is not a number.
bool isCoordinate(const nlohmann::json& v) {
  return v.is_number() && std::isfinite(v.get<double>()) && std::abs(v.get<double>()) <= kMaxCoordinate;
}

// Seconds from the start of a run, or a drag's length.
bool isTime(const nlohmann::json& v) {
  return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0 &&
         v.get<double>() <= kMaxRunSeconds;
}

// A string needs only to be non-empty here. "op:Buy(x" passes and is refused later, by
// resolveSelector.
bool isSelector(const nlohmann::json& s) {
  if (s.is_string()) return !s.get<std::string>().empty();
  return s.is_array() && s.size() == 2 && isCoordinate(s[0]) && isCoordinate(s[1]);
}

// The first active, interactable control under `o` whose click list calls
// `op` (with `arg` when given).
GameObject* findControl(GameObject& o, std::string_view op, std::optional<int32_t> arg) {
  // An inactive object ends the search of its whole subtree.
  if (!o.activeInHierarchy()) return nullptr;
  for (const auto& c : o.components()) {
    auto* control = dynamic_cast<Clickable*>(c.get());
    // A control that is disabled or not interactable is passed over, but the object's children are
    // still searched.
    if (!control || !c->isActiveAndEnabled() || !control->interactable()) continue;
    for (const OpCall& call : control->clickList())
      if (call.op == op && (!arg || call.arg == *arg)) return &o;
  }
  for (const auto& ch : o.children())
    if (GameObject* f = findControl(*ch, op, arg)) return f;
  return nullptr;
}

}  // namespace

std::string selectorText(const nlohmann::json& s) {
  return s.is_string() ? s.get<std::string>() : s.dump();
}

std::optional<std::vector<ScriptStep>> parseScript(const std::string& text, std::string& error) {
  std::optional<nlohmann::json> parsed = parseJson(text, "the script", error);
  if (!parsed) return std::nullopt;
  const nlohmann::json& doc = *parsed;
  if (!doc.is_array()) {
    error = "the script is not a JSON array of steps";
    return std::nullopt;
  }
  std::vector<ScriptStep> steps;
  for (size_t i = 0; i < doc.size(); ++i) {
    const auto& s = doc[i];
    // The index counts from 0 in the order written, before the sort below.
    const std::string where = "script step " + std::to_string(i);
    // `doc` is const, and operator[] on a const object must not be given a missing key, so
    // contains() goes first.
    if (!s.is_object() || !s.contains("at") || !isTime(s["at"])) {
      error = where + ": wants an object with \"at\": seconds (0 to " +
              std::to_string(static_cast<int>(kMaxRunSeconds)) + ")";
      return std::nullopt;
    }
    ScriptStep step;
    step.at = s["at"].get<double>();
    // `up` is true by default, so its value alone cannot tell whether the script gave it.
    bool upGiven = false;
    for (auto& [key, value] : s.items()) {
      if (key == "at") continue;
      if (key == "up") {
        if (!value.is_boolean()) {
          error = where + ": bad value for 'up'";
          return std::nullopt;
        }
        step.up = value.get<bool>();
        upGiven = true;
        continue;
      }
      if (std::find(std::begin(kActions), std::end(kActions), key) == std::end(kActions)) {
        error = where + ": unknown key '" + key + "'";
        return std::nullopt;
      }
      if (!step.action.empty()) {
        error = where + ": has two actions, '" + step.action + "' and '" + key + "'";
        return std::nullopt;
      }
      step.action = key;
      step.target = value;
    }
    const std::string& a = step.action;
    bool ok = true;
    if (a.empty()) {
      error = where + ": has no action";
      return std::nullopt;
    } else if (upGiven && a != "touch") {
      error = where + ": 'up' goes only with 'touch'";
      return std::nullopt;
    } else if (a == "click" || a == "press" || a == "move" || a == "touch") {
      ok = isSelector(step.target);
    } else if (a == "pad") {
      ok = step.target.is_string() && canonicalPadButton(step.target.get<std::string>()).has_value();
    } else if (a == "release" || a == "quit") {
      // The comparison is with JSON true, so false and 1 are both refused.
      ok = step.target == true;
    } else if (a == "focus") {
      ok = step.target.is_boolean();
    } else if (a == "key") {
      ok = step.target.is_string() && parseKeyChord(step.target.get<std::string>()).has_value();
    } else if (a == "screenshot") {
      ok = step.target.is_string() && !step.target.get<std::string>().empty();
    } else if (a == "drag") {
      const auto& d = step.target;
      // Size 3 plus the three required keys leaves no room for an extra or misspelt one.
      ok = d.is_object() && d.size() == 3 && d.contains("from") && isSelector(d["from"]) && d.contains("to") &&
           isSelector(d["to"]) && d.contains("seconds") && isTime(d["seconds"]);
    }
    if (!ok) {
      error = where + ": bad value for '" + a + "'";
      return std::nullopt;
    }
    steps.push_back(std::move(step));
  }
  // Stable, so steps with equal times keep their written order: times 2, 1, 1 become the two 1s as
  // written, then 2.
  std::stable_sort(steps.begin(), steps.end(), [](const ScriptStep& a, const ScriptStep& b) { return a.at < b.at; });
  return steps;
}

// An array is read without checks, so `s` must already have passed isSelector.
std::optional<Vec2> resolveSelector(Engine& engine, Pointer& pointer, const nlohmann::json& s, std::string& why) {
  if (s.is_array()) return Vec2{s[0].get<float>(), s[1].get<float>()};
  const std::string text = s.get<std::string>();
  GameObject* found = nullptr;
  if (text.rfind("name:", 0) == 0) {
    found = engine.findByName(text.substr(5));
  } else if (text.rfind("op:", 0) == 0) {
    std::string op = text.substr(3);
    std::optional<int32_t> arg;
    const size_t open = op.find('(');
    if (open != std::string::npos) {
      if (op.back() != ')') {
        why = "selector '" + text + "' is malformed";
        return std::nullopt;
      }
      // For "op:Buy(3)", `op` is "Buy(3)" with `open` 3 and size 6, so one character, "3", is
      // taken.
      const std::string digits = op.substr(open + 1, op.size() - open - 2);
      int32_t value = 0;
      auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      // The whole text must be one int32: "()", "(3x)", "(+3)" and values out of range all fail,
      // while "(-3)" passes.
      if (ec != std::errc() || p != digits.data() + digits.size()) {
        why = "selector '" + text + "' has a bad argument";
        return std::nullopt;
      }
      arg = value;
      op = op.substr(0, open);
    }
    // The persistent scene is searched only when the active one has no match.
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
      for (const auto& root : scene->roots()) {
        if ((found = findControl(*root, op, arg))) break;
      }
      // The break above leaves only the loop over roots; this one keeps the next scene from
      // overwriting the match.
      if (found) break;
    }
  } else {
    found = engine.activeScene().find(text);
  }
  if (!found) {
    why = "selector '" + text + "' finds nothing in scene '" + engine.scenes().activeSceneName() + "'";
    return std::nullopt;
  }
  return pointer.screenPointOf(*found);
}

}  // namespace engine
