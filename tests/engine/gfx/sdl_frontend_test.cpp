// The SDL frontend's side of input and the operating system: window pixels
// become reference pixels through the letterbox, bars do not take presses,
// one finger counts unless multi-touch is on, and the trace keeps hearing of
// links once the frontend's own services are installed.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/gfx/sdl_os_services.h"
#include "engine/platform/os_services.h"
#include "tests/support/test_host.h"

namespace engine {
namespace {

using testing_support::Screen;
using testing_support::TestHost;

// The helpers put made-up events on SDL's queue, the next host.step() takes them in, and the tests
// then read the resulting pointer or OS services. Positions reach the pointer in reference pixels
// with y down from the picture's top: window (x, y) becomes (x * 1.5, (y - 152) * 1.5).
void mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

// SDL gives finger positions as fractions of the window: 0.25 of 1280 is pixel 320, reference x
// 480.
void finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  SDL_PushEvent(&e);
}

// 1280 × 1024: the picture is 1280 × 720 at scale 2/3 between bars of 152.
class SdlInput : public ::testing::Test {
 protected:
  TestHost host{{}, {}, 60, Screen{1280, 1024}};
  Pointer& pointer() { return host.pointer(); }
};

TEST_F(SdlInput, MousePixelsBecomeReferencePixelsThroughTheLetterbox) {
  mouse(SDL_MOUSEBUTTONDOWN, 640, 512);
  host.step();
  EXPECT_TRUE(pointer().isDown());
  EXPECT_NEAR(pointer().screenPosition().x, 960, 0.01);
  EXPECT_NEAR(pointer().screenPosition().y, 540, 0.01);
  // Row 152 is the picture's first below the top bar, hence y 0.
  mouse(SDL_MOUSEMOTION, 320, 152);
  host.step();
  EXPECT_NEAR(pointer().screenPosition().x, 480, 0.01);
  EXPECT_NEAR(pointer().screenPosition().y, 0, 0.01);
}

TEST_F(SdlInput, BarsTakeNoPressesAndStrayingOntoThemIsClamped) {
  mouse(SDL_MOUSEBUTTONDOWN, 640, 40);
  host.step();
  EXPECT_FALSE(pointer().isDown()) << "a press on the top bar";
  // These three events arrive in one step and must be handled in order: the press lands on the
  // picture, then the drag leaves it. Row 1000 would be (1000 - 152) * 1.5 = 1272, so it is held
  // at 1079, the last of 1080 rows.
  mouse(SDL_MOUSEBUTTONUP, 640, 40);
  mouse(SDL_MOUSEBUTTONDOWN, 640, 500);
  mouse(SDL_MOUSEMOTION, 640, 1000);
  host.step();
  EXPECT_TRUE(pointer().isDown());
  EXPECT_NEAR(pointer().screenPosition().y, 1079, 0.01) << "held at the picture's bottom edge";
  mouse(SDL_MOUSEBUTTONUP, 640, 1000);
  // Ignoring this release because it lies on a bar would leave the pointer stuck down.
  host.step();
  EXPECT_FALSE(pointer().isDown()) << "released on the bar all the same";
}

TEST_F(SdlInput, OnlyTheFirstFingerCountsUnlessMultiTouchIsOn) {
  finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f);
  finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f);
  host.step();
  EXPECT_NEAR(pointer().screenPosition().x, 480, 0.01) << "the second finger is ignored";
  finger(SDL_FINGERUP, 2, 0.75f, 0.5f);
  host.step();
  EXPECT_TRUE(pointer().isDown()) << "lifting the second finger releases nothing";
  finger(SDL_FINGERUP, 1, 0.25f, 0.5f);
  host.step();
  EXPECT_FALSE(pointer().isDown());

  os().setMultiTouch(true);
  finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f);
  finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f);
  // Both presses are passed on in order, so the pointer ends at the second: 0.75 * 1280 * 1.5 =
  // 1440.
  host.step();
  EXPECT_NEAR(pointer().screenPosition().x, 1440, 0.01) << "with multi-touch every finger is passed on";
}

TEST(SdlOs, TheFrontendsServicesKeepTheListenersAndGoWithIt) {
  std::vector<std::string> heard;
  {
    TestHost host({}, {}, 60, Screen{});
    ASSERT_TRUE(dynamic_cast<SdlOsServices*>(&os()));
    ASSERT_TRUE(os().onUrlOpened) << "the trace hooks the services before the frontend opens";
    // The installed listener is copied before it is replaced, so the wrapper can record the
    // address and still pass it on.
    auto hook = os().onUrlOpened;
    os().onUrlOpened = [&](const std::string& url) { heard.push_back(url); hook(url); };
    os().openUrl("https://example.com/salon");
    // A refused address must reach neither the record nor the listener, so both lists hold just
    // the first one.
    os().openUrl("file:///etc/passwd");
    EXPECT_EQ(os().openedUrls(), std::vector<std::string>{"https://example.com/salon"})
        << "headless: recorded, refusal rules kept";
  }
  // `heard` is declared outside the block because the listener refers to it for as long as the
  // host lives.
  EXPECT_EQ(heard, std::vector<std::string>{"https://example.com/salon"});
  EXPECT_FALSE(dynamic_cast<SdlOsServices*>(&os())) << "nothing may point at the closed window";
}

}  // namespace
}  // namespace engine
