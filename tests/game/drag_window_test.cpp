// A scripted mouse in a real window on a virtual X display: the script's
// pointer steps go in as the window's own mouse events (a drag that strays
// off the picture is held at its edge, as the window's mouse handling does),
// a hovering mouse moves no tool, a press beside the tool picks it up and a
// held drag carries it. The run is on the fixed step, so its frames are exact.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/screen_space.h"
#include "engine/gfx/texture.h"
#include "tests/engine/gfx/pixels.h"
#include "tests/support/own_x_server.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::looksLike;
using testing_support::Rgb;

std::shared_ptr<engine::Texture> readPng(const std::filesystem::path& file, std::string& error) {
  const std::string png = testing_support::fileText(file);
  return engine::decodePng(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()), &error);
}

TEST(DragInAWindow, AHoveringMouseMovesNothingAndAHeldDragCarriesTheTool) {
  ASSERT_EQ(testing_support::virtualXServerInstalled(), true) << testing_support::kNoVirtualXServer;
  const auto dir = testing_support::uniqueTempDir("drag-window");
  // Reference pixels; the comb waits at (360, 540), the world's (-600, 0).
  std::ofstream(dir / "script.json") << R"([
    {"at": 0.3, "move": [1400, 800]},
    {"at": 0.5, "screenshot": ")" << (dir / "hover.png").string() << R"("},
    {"at": 0.6, "press": [1200, 300]},
    {"at": 0.7, "move": [1000, 400]},
    {"at": 0.8, "move": [800, 600]},
    {"at": 0.85, "screenshot": ")" << (dir / "held.png").string() << R"("},
    {"at": 0.87, "move": [2100, 600]},
    {"at": 0.9, "release": true},
    {"at": 1.0, "move": [1500, 200]}])";
  const std::string cmd = testing_support::onOwnXServer(1600, 900) + SALON_BINARY + " --content " +
                          SALON_SOURCE_DIR + "/tests/fixtures/drag --scene Window --fixed-step --seconds 1.2" +
                          " --script " + (dir / "script.json").string() + " --data-dir " + (dir / "data").string() +
                          " --dump " + (dir / "dump.json").string() + " --trace " + (dir / "trace.jsonl").string() +
                          " >" + (dir / "out.txt").string() + " 2>&1";
  const int raw = std::system(cmd.c_str());
  const std::string output = testing_support::fileText(dir / "out.txt");
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd << "\n" << output;

  // The 1280 × 720 window shows the reference screen at 2/3.
  auto pixel = [](engine::Vec2 reference) {
    return std::pair<int, int>{static_cast<int>(reference.x * 2 / 3), static_cast<int>(reference.y * 2 / 3)};
  };
  const Rgb tool = Rgb::hex(0xFF5C8A), backdrop = Rgb::hex(0xFFF4E6);
  struct Look {
    const char* shot;
    engine::Vec2 at;
    Rgb colour;
    const char* what;
  };
  for (const Look& l : {Look{"hover.png", {360, 540}, tool, "the comb waits at its place"},
                        Look{"hover.png", {1400, 800}, backdrop, "nothing came under the hovering mouse"},
                        Look{"held.png", {800, 600}, tool, "the comb is under the held button"},
                        Look{"held.png", {360, 540}, backdrop, "and has left its place"}}) {
    std::string error;
    std::shared_ptr<engine::Texture> frame = readPng(dir / l.shot, error);
    ASSERT_TRUE(frame) << l.shot << ": " << error << "\n" << output;
    const auto [x, y] = pixel(l.at);
    EXPECT_TRUE(looksLike(*frame, x, y, l.colour, 6)) << l.shot << ": " << l.what;
  }

  // Let go where the last held move took it, held at the picture's right
  // edge; the hover after it changed nothing.
  const auto dump = nlohmann::json::parse(testing_support::fileText(dir / "dump.json"));
  const engine::Vec2 lifted = engine::referenceToWorld({engine::kReferenceWidth - 1, 600});
  bool sawComb = false;
  for (const auto& o : dump["objects"]) {
    if (o["path"] != "Comb") continue;
    sawComb = true;
    // Within a window pixel: the events went in at whole window pixels.
    EXPECT_NEAR(o["position"][0].get<float>(), lifted.x, 1.5);
    EXPECT_NEAR(o["position"][1].get<float>(), lifted.y, 1.5);
  }
  EXPECT_TRUE(sawComb);

  // The fixed step: exactly 1/60 s a frame, so the release comes in frame 54
  // (the press and release are the comb's own: the press beside it was its).
  int frames = -1;
  std::string clicked;
  std::ifstream trace(dir / "trace.jsonl");
  for (std::string line; std::getline(trace, line);) {
    const auto e = nlohmann::json::parse(line);
    if (e["event"] == "end") frames = e["frames"];
    if (e["event"] == "click") clicked = e["target"].get<std::string>() + "@" + std::to_string(e["frame"].get<int>());
  }
  EXPECT_EQ(frames, 72);
  EXPECT_EQ(clicked, "Comb@54");
  std::filesystem::remove_all(dir);
}

}  // namespace
