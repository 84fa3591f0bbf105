// The window's size, position, display and full-screen state between starts:
// window.json in the data folder, written crash-safely (atomic_file.h) when
// the window closes and read when it opens.
//
//   { "width": 1280, "height": 720, "x": 320, "y": 180, "display": 0, "fullScreen": false }
//
// The size is the window's own (not the full-screen size); the position, in
// desktop coordinates, is that of its top-left corner with the window
// manager's frame (the drawing area's where none is drawn), the point a new
// window is placed by. The file is outside input: one that is not JSON, has a
// member of the wrong kind, or sizes or positions out of limits is logged and
// ignored as a whole (the window opens as on a first start), never rewritten
// until the window closes again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct WindowState {
  int width = 1280;
  int height = 720;
  int x = 0;
  int y = 0;
  int display = 0;
  bool fullScreen = false;

  bool operator==(const WindowState&) const = default;
};

// Limits a saved window must keep; larger or smaller is a damaged file.
constexpr int kMinWindowWidth = 320, kMinWindowHeight = 180;
constexpr int kMaxWindowSide = 16384;
constexpr int kMaxWindowCoordinate = 65536;  // desktops of several displays stay well inside
constexpr int kMaxDisplays = 64;

std::optional<WindowState> parseWindowState(const nlohmann::json& doc, std::string& why);
nlohmann::json windowStateJson(const WindowState& state);

// Null when there is none, or when it cannot be used (logged).
std::optional<WindowState> readWindowStateFile(const std::filesystem::path& file);
// False (logged) when it cannot be written; the old file stays whole.
bool writeWindowStateFile(const std::filesystem::path& file, const WindowState& state);

struct DisplayBounds {
  int x = 0, y = 0, w = 0, h = 0;
};

// Where a saved window opens among the displays there are now: its own
// display when that is still there, else the first (primary). The position
// is kept only while the window's title bar area stays on that display
// (enough of it to grab); otherwise the window is centred on it. The size
// is shrunk to fit the display.
struct WindowPlacement {
  int display = 0;
  std::optional<int> x, y;  // none: centred on `display`
  int width = 0, height = 0;
};
WindowPlacement placeWindow(const WindowState& saved, const std::vector<DisplayBounds>& displays);

}  // namespace engine
