/*
 * Turns the window's state into JSON and back, and fits a saved state to the displays now
 * connected. Reading goes from file to JSON to a checked WindowState, and any failure on the way
 * gives an empty result with one logged reason. placeWindow is a separate, later step: it relies
 * on the ranges parseWindowState enforces and touches no file.
 */
#include "engine/gfx/window_state.h"

#include <algorithm>
#include <system_error>

#include "engine/platform/atomic_file.h"
#include "engine/platform/log.h"
#include "engine/serial/json_input.h"

namespace engine {

namespace {

// A file of a few dozen bytes; anything much larger is not ours.
constexpr size_t kMaxFileBytes = 4096;
// How much of the window's top edge must lie on the display to be grabbed.
constexpr int kGrabWidth = 100, kGrabHeight = 40;

// Writes `out` only on success; otherwise `why` names the key and the problem. Both bounds are
// inclusive. A number written as 1280.0 is refused, as JSON holds it as a float.
bool readInt(const nlohmann::json& doc, const char* key, int lo, int hi, int& out, std::string& why) {
  const auto it = doc.find(key);
  if (it == doc.end() || !it->is_number_integer()) {
    why = std::string("'") + key + "' is missing or not a whole number";
    return false;
  }
  // Compared as 64 bits before narrowing: 5000000000 is reported as out of range instead of
  // wrapping into some other int.
  const auto value = it->get<int64_t>();
  if (value < lo || value > hi) {
    why = std::string("'") + key + "' is " + std::to_string(value) + ", outside " + std::to_string(lo) + ".." +
          std::to_string(hi);
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

}  // namespace

// Every member is required, so the struct's defaults never stand in for a missing one. The checks
// stop at the first failure, and `why` describes that one.
std::optional<WindowState> parseWindowState(const nlohmann::json& doc, std::string& why) {
  if (!doc.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  WindowState s;
  if (!readInt(doc, "width", kMinWindowWidth, kMaxWindowSide, s.width, why) ||
      !readInt(doc, "height", kMinWindowHeight, kMaxWindowSide, s.height, why) ||
      !readInt(doc, "x", -kMaxWindowCoordinate, kMaxWindowCoordinate, s.x, why) ||
      !readInt(doc, "y", -kMaxWindowCoordinate, kMaxWindowCoordinate, s.y, why) ||
      !readInt(doc, "display", 0, kMaxDisplays - 1, s.display, why))
    return std::nullopt;
  const auto full = doc.find("fullScreen");
  if (full == doc.end() || !full->is_boolean()) {
    why = "'fullScreen' is missing or not true/false";
    return std::nullopt;
  }
  s.fullScreen = full->get<bool>();
  return s;
}

// The keys must match those parseWindowState looks up, or the next start ignores the file.
nlohmann::json windowStateJson(const WindowState& s) {
  return {{"width", s.width}, {"height", s.height}, {"x", s.x},
          {"y", s.y},         {"display", s.display}, {"fullScreen", s.fullScreen}};
}

std::optional<WindowState> readWindowStateFile(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing file is the ordinary first start, so it returns without a warning.
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::string why;
  std::optional<WindowState> state;
  JsonLimits limits;
  limits.maxBytes = kMaxFileBytes;
  if (std::optional<nlohmann::json> doc = readJsonFile(file, why, limits)) state = parseWindowState(*doc, why);
  // Covers both a file that could not be read as JSON and one whose members were refused.
  if (!state) logWarning("window file " + file.string() + " is ignored: " + why + "; the window opens as on a first start");
  return state;
}

bool writeWindowStateFile(const std::filesystem::path& file, const WindowState& state) {
  std::string error;
  if (!writeFileAtomically(file, windowStateJson(state).dump(1) + "\n", &error)) {
    logWarning("window file " + file.string() + " cannot be written: " + error);
    return false;
  }
  return true;
}

// The order matters: the display is chosen first, the size is fitted to it, and the position is
// judged with the fitted size. With no displays the saved size is returned with no position.
WindowPlacement placeWindow(const WindowState& saved, const std::vector<DisplayBounds>& displays) {
  WindowPlacement p;
  p.width = saved.width;
  p.height = saved.height;
  if (displays.empty()) return p;
  // Only the upper end is tested; parseWindowState has already refused negative numbers.
  p.display = saved.display < static_cast<int>(displays.size()) ? saved.display : 0;
  const DisplayBounds& d = displays[static_cast<size_t>(p.display)];
  // std::clamp needs its low bound no higher than its high one, hence the min: on a display 300
  // wide the range is 300..300, not 320..300. A saved 2560x1440 on a 1920x1080 display becomes
  // 1920x1080. A display reporting no size leaves the saved size alone.
  if (d.w > 0 && d.h > 0) {
    p.width = std::clamp(p.width, std::min(kMinWindowWidth, d.w), std::max(d.w, 1));
    p.height = std::clamp(p.height, std::min(kMinWindowHeight, d.h), std::max(d.h, 1));
  }
  // The top edge must be reachable: some of it across, and its top on the display.
  const int left = std::max(saved.x, d.x), right = std::min(saved.x + p.width, d.x + d.w);
  // On a 1920x1080 display at the origin, a 1280-wide window at x = 1850 shows only 70 pixels
  // across and is centred instead; at x = 1800 it shows 120 and stays. Its y may run from 0 to
  // 1040.
  const bool grabbable = right - left >= kGrabWidth && saved.y >= d.y && saved.y + kGrabHeight <= d.y + d.h;
  if (grabbable) {
    p.x = saved.x;
    p.y = saved.y;
  }
  return p;
}

}  // namespace engine
