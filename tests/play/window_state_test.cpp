// The window between starts: what of a window.json is used (a damaged or
// out-of-limits one not at all, a window off every display centred, a gone
// display traded for the first), and a real window under Xvfb that closes
// at one size and opens at it again when no size is asked for.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/gfx/window_state.h"
#include "tests/support/own_x_server.h"
#include "tests/support/accepted_consent.h"
#include "tests/support/test_host.h"

namespace {

namespace fs = std::filesystem;
using engine::DisplayBounds;
using engine::WindowPlacement;
using engine::WindowState;

// Two displays side by side, as saved windows meet them.
const std::vector<DisplayBounds> kTwoDisplays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};

struct FileCase {
  const char* what;
  std::string text;
  std::optional<WindowPlacement> opens;  // none: the file is ignored
};

TEST(WindowStateFile, EachFileOpensTheWindowAsItCanOrNotAtAll) {
  auto file = [](int w, int h, int x, int y, int display) {
    return engine::windowStateJson({w, h, x, y, display, false}).dump();
  };
  auto at = [](int display, std::optional<int> x, std::optional<int> y, int w, int h) {
    return WindowPlacement{display, x, y, w, h};
  };
  const FileCase cases[] = {
      {"a good file", file(1100, 640, 200, 150, 0), at(0, 200, 150, 1100, 640)},
      {"on the second display", file(1000, 700, 2000, 100, 1), at(1, 2000, 100, 1000, 700)},
      {"cut short", R"({"width": 1100, "height": 6)", std::nullopt},
      {"not an object", "[1100, 640]", std::nullopt},
      {"empty", "", std::nullopt},
      {"a size as text", R"({"width": "1100", "height": 640, "x": 0, "y": 0, "display": 0, "fullScreen": false})",
       std::nullopt},
      {"no full-screen member", R"({"width": 1100, "height": 640, "x": 0, "y": 0, "display": 0})", std::nullopt},
      {"a negative width", file(-1100, 640, 0, 0, 0), std::nullopt},
      {"a width below the least", file(319, 640, 0, 0, 0), std::nullopt},
      {"a huge height", file(1100, 16385, 0, 0, 0), std::nullopt},
      {"a size past any integer", R"({"width": 1e40, "height": 640, "x": 0, "y": 0, "display": 0, "fullScreen": false})",
       std::nullopt},
      {"a position past the limits", file(1100, 640, 70000, 0, 0), std::nullopt},
      {"a display index past the limits", file(1100, 640, 0, 0, 64), std::nullopt},
      {"larger than its display: shrunk to it", file(4000, 3000, 0, 0, 1), at(1, std::nullopt, std::nullopt, 1280, 1024)},
      {"off every display: centred", file(1100, 640, -5000, -5000, 0), at(0, std::nullopt, std::nullopt, 1100, 640)},
      {"its title bar above the display: centred", file(1100, 640, 100, -30, 0), at(0, std::nullopt, std::nullopt, 1100, 640)},
      {"only a sliver across the edge: centred", file(1100, 640, 1850, 100, 0), at(0, std::nullopt, std::nullopt, 1100, 640)},
      {"its display gone: the first one", file(1100, 640, 3300, 100, 2), at(0, std::nullopt, std::nullopt, 1100, 640)},
  };
  const fs::path dir = testing_support::uniqueTempDir("window-state");
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = dir / "window.json";
    std::ofstream(path, std::ios::trunc) << c.text;
    const std::optional<WindowState> read = engine::readWindowStateFile(path);
    ASSERT_EQ(read.has_value(), c.opens.has_value());
    EXPECT_EQ(testing_support::fileText(path), c.text) << "a file that was read is never rewritten";
    if (!read) continue;
    const WindowPlacement p = engine::placeWindow(*read, kTwoDisplays);
    EXPECT_EQ(p.display, c.opens->display);
    EXPECT_EQ(p.x, c.opens->x);
    EXPECT_EQ(p.y, c.opens->y);
    EXPECT_EQ(p.width, c.opens->width);
    EXPECT_EQ(p.height, c.opens->height);
  }
  EXPECT_FALSE(engine::readWindowStateFile(dir / "none.json")) << "no file: a first start";
}

TEST(WindowStateFile, AWrittenStateReadsBackWhole) {
  const fs::path path = testing_support::uniqueTempDir("window-state-write") / "window.json";
  const WindowState state{1366, 768, -200, 40, 1, true};
  ASSERT_TRUE(engine::writeWindowStateFile(path, state));
  EXPECT_EQ(engine::readWindowStateFile(path), state);
}

// One start of the executable in a window on a virtual display, with its
// own options and script steps (ended by a quit at 1 s); the status it
// ended with.
int startInAWindow(const fs::path& dir, const std::string& name, const std::string& options,
                   const std::string& steps = "") {
  const fs::path script = dir / (name + ".json");
  std::ofstream(script) << "[" << steps << R"({"at": 1, "quit": true}])";
  const std::string cmd = testing_support::onOwnXServer(1920, 1080) + SALON_BINARY +
                          " --fixed-step --scene MyMainMenu --data-dir " + (dir / "data").string() + options +
                          " --script " + script.string() + " >>" + (dir / "out.txt").string() + " 2>&1";
  const int raw = std::system(cmd.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The width and height in a PNG's header.
std::pair<uint32_t, uint32_t> pngSize(const fs::path& file) {
  const std::string bytes = testing_support::fileText(file);
  if (bytes.size() < 24) return {0, 0};
  auto word = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {word(16), word(20)};
}

nlohmann::json savedWindow(const fs::path& dir) {
  return nlohmann::json::parse(testing_support::fileText(dir / "data" / "window.json"), nullptr, false);
}

TEST(WindowRestart, TheWindowsSizeAndFullScreenSurviveARestart) {
  ASSERT_EQ(testing_support::virtualXServerInstalled(), true) << testing_support::kNoVirtualXServer;
  const fs::path dir = testing_support::uniqueTempDir("window-restart");
  testing_support::writeAcceptedConsent(dir / "data");

  ASSERT_EQ(startInAWindow(dir, "first", " --window 1100x640"), 0) << testing_support::fileText(dir / "out.txt");
  const nlohmann::json first = savedWindow(dir);
  ASSERT_TRUE(first.is_object()) << "the first run left no window file";
  EXPECT_EQ(first["width"], 1100);
  EXPECT_EQ(first["height"], 640);

  // Told the file's size was used: the log line, and the size saved again.
  fs::remove(dir / "data" / "log.txt");
  ASSERT_EQ(startInAWindow(dir, "second", ""), 0) << testing_support::fileText(dir / "out.txt");
  const std::string log = testing_support::fileText(dir / "data" / "log.txt");
  EXPECT_NE(log.find("window: 1100x640 on display 0 (as it was closed)"), std::string::npos) << log;
  const nlohmann::json second = savedWindow(dir);
  ASSERT_TRUE(second.is_object());
  EXPECT_EQ(second["width"], 1100);
  EXPECT_EQ(second["height"], 640);

  // Full screen: the whole display is drawn, the window's own size is kept
  // for later, and the next start opens in full screen again.
  const std::string shot = (dir / "full.png").string();
  ASSERT_EQ(startInAWindow(dir, "third", "",
                           R"({"at": 0.4, "key": "F11"}, {"at": 0.8, "screenshot": ")" + shot + R"("}, )"),
            0)
      << testing_support::fileText(dir / "out.txt");
  EXPECT_EQ(pngSize(shot), (std::pair<uint32_t, uint32_t>{1920, 1080})) << "the display's size is drawn";
  const nlohmann::json third = savedWindow(dir);
  ASSERT_TRUE(third.is_object());
  EXPECT_EQ(third["fullScreen"], true);
  EXPECT_EQ(third["width"], 1100) << "the window's own size stays for coming back";

  fs::remove(dir / "data" / "log.txt");
  const std::string again = (dir / "again.png").string();
  ASSERT_EQ(startInAWindow(dir, "fourth", "", R"({"at": 0.8, "screenshot": ")" + again + R"("}, )"), 0)
      << testing_support::fileText(dir / "out.txt");
  EXPECT_NE(testing_support::fileText(dir / "data" / "log.txt").find("full screen (as it was closed)"),
            std::string::npos);
  EXPECT_EQ(pngSize(again), (std::pair<uint32_t, uint32_t>{1920, 1080}));
}

}  // namespace
