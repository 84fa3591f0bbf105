// The desktop share panel: what it shows, what closes it, and Copy.
#include "engine/platform/share_sheet.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/screen_space.h"
#include "engine/gfx/ui/text.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace engine {
namespace {

class ShareSheetTest : public ::testing::Test {
 protected:
  // Steps one frame after showing the panel, so tests look at it after the engine has processed
  // it. The returned root must not be used once the panel is closed or replaced.
  GameObject& open() {
    GameObject& root = showShareSheet(host.engine(), "My new look", "I styled Mia at the salon!");
    host.step();
    return root;
  }
  bool isOpen() { return host.engine().activeScene().find("ShareSheet") != nullptr; }
  std::string textOf(const std::string& path) { return host.component<Text>(path).text(); }
  // Press and release each get a frame of their own. The pointer expects reference coordinates, so
  // the canvas point is converted first.
  void tapAt(Vec2 world) {
    host.pointer().press(worldToReference(world));
    host.step();
    host.pointer().release(worldToReference(world));
    host.step();
  }

  testing_support::TestHost host;
};

TEST_F(ShareSheetTest, ShowsTheSubjectAndTheText) {
  open();
  EXPECT_EQ(textOf("ShareSheet/Card/Subject"), "My new look");
  EXPECT_EQ(textOf("ShareSheet/Card/Text"), "I styled Mia at the salon!");
}

TEST_F(ShareSheetTest, CloseAndTheBackdropCloseItButTheCardDoesNot) {
  open();
  tapAt({0, 60});  // the card, between the text and the buttons
  EXPECT_TRUE(isOpen());
  host.click("ShareSheet/Card/Close");
  EXPECT_FALSE(isOpen());

  open();
  tapAt({-800, 400});  // the dimmed backdrop
  EXPECT_FALSE(isOpen());
}

TEST_F(ShareSheetTest, ASecondShareReplacesThePanel) {
  open();
  showShareSheet(host.engine(), "Contest won", "First place!");
  host.step();
  int panels = 0;
  // Adds a bool per scene root, so the sum is the number of panels. Finding one by name would not
  // reveal a duplicate.
  for (const auto& root : host.engine().activeScene().roots()) panels += root->name() == "ShareSheet";
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(textOf("ShareSheet/Card/Subject"), "Contest won");
}

TEST_F(ShareSheetTest, CopyWithoutAClipboardSaysSoAndKeepsItsLabel) {
  // No SDL video subsystem is started here, unlike in the next test, which expects the copy to
  // succeed.
  open();
  testing_support::LogCapture log;
  host.click("ShareSheet/Card/Copy");
  EXPECT_TRUE(log.contains("no clipboard"));
  EXPECT_EQ(textOf("ShareSheet/Card/Copy/Label"), "Copy");
}

TEST_F(ShareSheetTest, CopyPutsTheTextOnTheClipboard) {
  // The last argument 0 keeps a driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // SDL keeps a clipboard of its own there
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  open();
  host.click("ShareSheet/Card/Copy");
  // SDL hands back an allocated string that the caller must release with SDL_free.
  char* copied = SDL_GetClipboardText();
  EXPECT_STREQ(copied, "I styled Mia at the salon!");
  SDL_free(copied);
  EXPECT_EQ(textOf("ShareSheet/Card/Copy/Label"), "Copied");
  // Balances the SDL_InitSubSystem call above, so later tests do not inherit its video subsystem.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
