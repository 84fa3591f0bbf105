// The game in a real window on a virtual X display: the demo scene is drawn
// and its screenshot shows the demo's colours where the scene puts them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <set>

#include "engine/gfx/texture.h"
#include "tests/engine/gfx/pixels.h"
#include "tests/support/own_x_server.h"
#include "tests/support/test_host.h"

namespace engine {
namespace {

using testing_support::looksLike;
using testing_support::Rgb;

// The program runs as a separate process, so all this test can see of it is the exit status, the
// captured text and the screenshot file.
TEST(Window, TheDemoSceneIsDrawnInARealWindow) {
  ASSERT_EQ(testing_support::virtualXServerInstalled(), true) << testing_support::kNoVirtualXServer;
  const auto dir = testing_support::uniqueTempDir("window");
  const std::filesystem::path shot = dir / "shot.png";
  // The shot is asked for at 2, inside the run of 3 given to --seconds, so the file is there once
  // the program has ended.
  std::ofstream(dir / "script.json") << "[{\"at\": 2, \"screenshot\": \"" << shot.string() << "\"}]";
  const std::string cmd = testing_support::onOwnXServer(1600, 900) + SALON_BINARY + " --content " +
                          SALON_SOURCE_DIR + "/tests/fixtures/demo --seconds 3 --script " +
                          (dir / "script.json").string() + " --data-dir " + (dir / "data").string() + " >" +
                          (dir / "out.txt").string() + " 2>&1";
  const int raw = std::system(cmd.c_str());
  const std::string output = testing_support::fileText(dir / "out.txt");
  // WEXITSTATUS means something only after WIFEXITED, hence the order; a run ended by a signal
  // fails here too.
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd << "\n" << output;

  std::string error;
  const std::string png = testing_support::fileText(shot);
  std::shared_ptr<Texture> frame =
      decodePng(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()), &error);
  ASSERT_TRUE(frame) << shot << ": " << error << "\n" << output;
  // The coordinates below hold only for a frame of this size, so a different one ends the test.
  ASSERT_EQ(frame->width(), 1280);
  ASSERT_EQ(frame->height(), 720);

  std::set<uint32_t> colours;
  // A step of 388 bytes visits each 97th pixel, about 9,500 of 921,600, and stays on a pixel's
  // first byte.
  for (size_t i = 0; i < frame->byteSize(); i += 4 * 97) {
    const uint8_t* p = frame->pixels() + i;
    colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
  }
  EXPECT_GT(colours.size(), 20u) << "the frame is blank";

  // Scale 2/3, no bars: output = (world + (960, -540) flipped) × 2/3.
  struct Place { const char* what; int x, y; Rgb colour; };
  // For example, the middle coin at (640, 132) is world (0, 342): (0 + 960) × 2/3 = 640 and (540 -
  // 342) × 2/3 = 132.
  const Place places[] = {
      {"backdrop", 107, 93, Rgb::hex(0xFFF4E6)},
      {"floor", 640, 693, Rgb::hex(0xBDEBD9)},
      {"panel header", 640, 250, Rgb::hex(0xF7C6D9)},
      {"panel card", 500, 450, Rgb::hex(0xFFF4E6)},
      {"play button", 640, 400, Rgb::hex(0xFF5C8A)},
      {"middle coin", 640, 132, Rgb::hex(0xFFC83D)},
      {"flipped coin", 773, 124, Rgb::hex(0xFFC83D)},
  };
  for (const Place& p : places) EXPECT_TRUE(looksLike(*frame, p.x, p.y, p.colour, 6)) << p.what;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
