// The drawing speed-ups keep the picture: trimmed margins, copies scaled to
// the shown size, opaque pictures unblended and frames left as they were
// when nothing changed all show what plain drawing shows.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/gfx/picture_content.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sdl_texture_cache.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/window_renderer.h"
#include "tests/engine/gfx/pixels.h"
#include "tests/support/picture_difference.h"
#include "tests/support/test_host.h"

namespace engine {
namespace {

using testing_support::measureDifference;
using testing_support::Screen;
using testing_support::TestHost;

// A picture with `margin` transparent pixels round a soft-edged oval, and a
// darker stripe so a shift shows.
std::shared_ptr<Texture> marginedPicture(int w, int h, int margin, bool opaque = false) {
  auto t = std::make_shared<Texture>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (opaque) {
        t->setPixel(x, y, {x * 1.0f / w, y * 1.0f / h, 0.5f, 1});
        continue;
      }
      if (x < margin || y < margin || x >= w - margin || y >= h - margin) continue;
      const float dx = (x + 0.5f - w / 2.0f) / (w / 2.0f - margin), dy = (y + 0.5f - h / 2.0f) / (h / 2.0f - margin);
      const float a = std::clamp((1 - (dx * dx + dy * dy)) * 4, 0.0f, 1.0f);
      const bool stripe = (y / 6) % 3 == 0;
      t->setPixel(x, y, {stripe ? 0.3f : 0.9f, 0.8f, stripe ? 0.9f : 0.4f, a});
    }
  return t;
}

class FastDrawing : public ::testing::Test {
 protected:
  explicit FastDrawing(Screen screen = {}) : host({}, {}, 60, screen) { renderer().setBackground({0.1f, 0.1f, 0.1f, 1}); }
  Renderer& renderer() { return host.engine().service<Renderer>(); }

  SpriteRenderer& sprite(std::shared_ptr<Texture> picture, Vec2 at, Vec2 size) {
    GameObject& o = host.engine().createObject("Sprite");
    o.setLocalPosition({at.x, at.y, 0});
    auto& s = o.addComponent<SpriteRenderer>();
    s.setPicture(std::move(picture));
    s.size = size;
    return s;
  }

  // The frame as drawn now, one way.
  std::shared_ptr<Texture> drawn(bool plain) {
    renderer().setPlainDrawing(plain);
    renderer().drawFrame();
    return renderer().readScreen();
  }

  TestHost host;
};

struct Placement {
  const char* name;
  float degrees;
  bool flipX, flipY;
  Vec2 size;
  Color tint;
  // Upright pictures are copied from their scaled copy, which holds the
  // very pixels SDL's stretch gives; turned ones are filled as triangles
  // from the trimmed copy, whose edges may round a pixel the other way.
  bool exact;
};

TEST_F(FastDrawing, TrimmedAndScaledPicturesLandWherePlainOnesDo) {
  const Placement cases[] = {
      {"upright, scaled up", 0, false, false, {200, 330}, {1, 1, 1, 1}, true},
      {"upright, scaled down", 0, false, false, {96, 160}, {1, 1, 1, 1}, true},
      {"tinted", 0, false, false, {128, 440}, {0.31f, 0.2f, 0.16f, 1}, true},
      {"mirrored", 0, true, false, {200, 330}, {1, 1, 1, 1}, true},
      {"upside down, faded", 0, false, true, {200, 330}, {1, 1, 1, 0.5f}, true},
      {"tinted and turned a little", 6, false, false, {128, 440}, {0.31f, 0.2f, 0.16f, 1}, false},
      {"turned a quarter", 90, false, false, {200, 330}, {1, 1, 1, 1}, false},
  };
  for (const Placement& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& s = sprite(marginedPicture(96, 160, 12), {37.3f, -21.6f}, c.size);
    s.gameObject().setLocalEuler({0, 0, c.degrees});
    s.flipX = c.flipX;
    s.flipY = c.flipY;
    s.color = c.tint;
    const auto plain = drawn(true);
    for (int frame = 0; frame < 2; ++frame) {
      const auto fast = drawn(false);
      ASSERT_TRUE(plain && fast);
      const auto d = measureDifference(*plain, *fast, 16);
      if (c.exact) EXPECT_EQ(d.differingPixels, 0u) << "frame " << frame << ": " << d.text();
      else EXPECT_LE(d.differingBeyondAPixel, 20u) << "frame " << frame << ": " << d.text();
    }
    host.engine().destroy(s.gameObject());
    host.step();
  }
}

TEST(PictureContent, TheContentIsWhatIsNotFullyTransparent) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> shown;  // pixels with some alpha, of a 6 × 4 picture
    PixelRect want;
  };
  const Case cases[] = {
      {"wholly transparent", {}, {}},
      {"one pixel", {{2, 1}}, {2, 1, 1, 1}},
      {"corners", {{0, 0}, {5, 3}}, {0, 0, 6, 4}},
      {"a middle band", {{1, 1}, {4, 2}, {3, 1}}, {1, 1, 4, 2}},
  };
  for (const Case& c : cases) {
    Texture t(6, 4);
    for (auto [x, y] : c.shown) t.setPixel(x, y, {0, 0, 0, 0.01f});
    const PixelView view{t.pixels(), t.width(), t.height(), t.width() * 4};
    EXPECT_EQ(contentBounds(view, 3), c.want) << c.name;
    EXPECT_FALSE(everyPixelOpaque(view, 3)) << c.name;
  }
  Texture full(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) full.setPixel(x, y, {0.2f, 0.4f, 0.6f, 1});
  EXPECT_TRUE(everyPixelOpaque({full.pixels(), 3, 3, 12}, 3));
}

// The opaque middle a blended picture is copied by without blending: all
// of it opaque, and as large as the picture's shape allows.
TEST(PictureContent, TheOpaqueCoreHoldsOnlyOpaquePixels) {
  struct Case {
    const char* name;
    std::function<float(int x, int y)> alpha;  // of a 12 × 8 picture
    PixelRect want;
  };
  const Case cases[] = {
      {"opaque with a soft rim", [](int x, int y) { return x == 0 || y == 0 || x == 11 || y == 7 ? 0.5f : 1.0f; },
       {1, 1, 10, 6}},
      {"round corners", [](int x, int y) { return (x < 2 || x > 9) && (y < 2 || y > 5) ? 0.0f : 1.0f; },
       {2, 0, 8, 8}},
      {"a hole in the middle row", [](int x, int y) { return x == 3 && y == 4 ? 0.2f : 1.0f; }, {4, 0, 8, 8}},
      {"translucent throughout", [](int, int) { return 0.6f; }, {}},
  };
  for (const Case& c : cases) {
    Texture t(12, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 12; ++x) t.setPixel(x, y, {0.5f, 0.3f, 0.2f, c.alpha(x, y)});
    const PixelView view{t.pixels(), t.width(), t.height(), t.width() * 4};
    const PixelRect core = opaqueCore(view, 3, {0, 0, 12, 8});
    EXPECT_EQ(core, c.want) << c.name;
    for (int y = core.y; y < core.y + core.h; ++y)
      for (int x = core.x; x < core.x + core.w; ++x) ASSERT_EQ(c.alpha(x, y), 1.0f) << c.name << " at " << x << "," << y;
  }
}

// Frames through the draw stage: one that changes nothing is left as it
// was, anything drawn that changes renders it again.
TEST_F(FastDrawing, OnlyAFrameThatChangesSomethingIsRenderedAgain) {
  auto picture = marginedPicture(64, 64, 4);
  SpriteRenderer& s = sprite(picture, {0, 0}, {300, 300});
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"moved a little", [&] { s.gameObject().setLocalPosition({0.25f, 0, 0}); }},
      {"tinted", [&] { s.color = {1, 0.5f, 0.5f, 1}; }},
      {"faded", [&] { s.color.a = 0.5f; }},
      {"its pixels written", [&] { picture->setPixel(30, 30, {0, 0, 1, 1}); }},
      {"another picture", [&] { s.setPicture(marginedPicture(64, 64, 8)); }},
      {"hidden", [&] { s.gameObject().setActive(false); }},
      {"shown again", [&] { s.gameObject().setActive(true); }},
      {"the background", [&] { renderer().setBackground({0.3f, 0, 0, 1}); }},
      {"the window exposed", [&] { renderer().invalidate(); }},
  };
  host.drawFrame();
  for (const Change& c : changes) {
    const int64_t rendered = renderer().framesRendered(), unchanged = renderer().framesUnchanged();
    host.drawFrame();
    EXPECT_EQ(renderer().framesRendered(), rendered) << "at rest before: " << c.name;
    EXPECT_EQ(renderer().framesUnchanged(), unchanged + 1) << "at rest before: " << c.name;
    c.make();
    host.drawFrame();
    EXPECT_EQ(renderer().framesRendered(), rendered + 1) << c.name;
  }
  renderer().setPlainDrawing(true);
  const int64_t rendered = renderer().framesRendered();
  host.drawFrame();
  host.drawFrame();
  EXPECT_EQ(renderer().framesRendered(), rendered + 2) << "plain drawing renders every frame";
}

TEST_F(FastDrawing, APictureFromAFileKeepsOnlyItsDrawnCopy) {
  const auto dir = testing_support::uniqueTempDir("drawn-file");
  Texture red(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) red.setPixel(x, y, {1, 0, 0, 1});
  std::vector<uint8_t> png;
  ASSERT_TRUE(encodePng(red, png));
  std::ofstream(dir / "red.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());

  std::shared_ptr<Texture> loaded = Texture::loadAsset(dir / "red.png");
  ASSERT_TRUE(loaded);
  sprite(loaded, {0, 0}, {400, 400});
  EXPECT_TRUE(testing_support::looksLike(*host.drawFrame(), 640, 360, {255, 0, 0}));
  EXPECT_FALSE(loaded->pixelsHeld()) << "the decoded pixels went once the copy was made";
  // Written to later, the picture is read again, changed, and drawn so.
  loaded->setPixel(4, 4, {0, 0, 1, 1});
  const auto frame = host.drawFrame();
  EXPECT_TRUE(testing_support::looksLike(*frame, 640 + 16, 360 + 16, {0, 0, 255}, 40));
  EXPECT_TRUE(testing_support::looksLike(*frame, 640 - 80, 360 - 80, {255, 0, 0}));
  EXPECT_TRUE(loaded->pixelsHeld()) << "a picture of its own keeps its pixels";
  std::filesystem::remove_all(dir);
}

TEST(WindowRenderer, AGpuIsKnownByItsDeviceNode) {
  struct Case {
    const char* name;
    std::vector<std::string> nodes;
    bool gpu;
  };
  const Case cases[] = {
      {"no devices", {}, false},
      {"only a display card node", {"dri/card0"}, false},
      {"a render node", {"dri/card0", "dri/renderD128"}, true},
      {"NVIDIA's driver", {"nvidia0", "nvidiactl"}, true},
  };
  for (const Case& c : cases) {
    const auto dir = testing_support::uniqueTempDir("devices");
    for (const std::string& node : c.nodes) {
      std::filesystem::create_directories((dir / node).parent_path());
      std::ofstream(dir / node).put('\n');
    }
    EXPECT_EQ(gpuDevicePresent(dir), c.gpu) << c.name;
    std::filesystem::remove_all(dir);
  }
}

// A copy at source size that only feeds scaled copies goes after a while;
// the picture is drawn right when anything needs it again (a new size is
// stretched from it at once), read again from its file.
TEST_F(FastDrawing, ACopyLetGoOfComesBackWhenNeeded) {
  const auto dir = testing_support::uniqueTempDir("idle-source");
  std::vector<uint8_t> png;
  ASSERT_TRUE(encodePng(*marginedPicture(96, 160, 12), png));
  std::ofstream(dir / "oval.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  std::shared_ptr<Texture> oval = Texture::loadAsset(dir / "oval.png");
  ASSERT_TRUE(oval);
  SpriteRenderer& shown = sprite(oval, {-200, 0}, {200, 330});
  SpriteRenderer& ticker = sprite(marginedPicture(8, 8, 0, true), {600, 0}, {20, 20});  // changes every frame
  host.drawFrame();
  const size_t withSource = renderer().copyBytes();
  for (int i = 0; i <= SdlTextureCache::kSourceFramesKeptUnused + 16; ++i) {
    ticker.gameObject().setLocalPosition({600.0f + i % 2, 0, 0});
    host.drawFrame();
  }
  EXPECT_LT(renderer().copyBytes(), withSource) << "the copy at source size went";
  EXPECT_FALSE(oval->pixelsHeld());
  // A size it was not shown at: stretched from the copy at source size,
  // which comes back from the file.
  shown.size = {150, 250};
  const auto stretched = host.drawFrame();
  const int64_t made = renderer().scaledCopiesMade();
  std::shared_ptr<Texture> scaled;
  for (int i = 1; i < SdlTextureCache::kSteadyFramesForCopy; ++i) {  // the same size again: its scaled copy, made from it
    shown.gameObject().setLocalPosition({-190.0f - i % 2, 0, 0});
    scaled = host.drawFrame();
  }
  EXPECT_EQ(renderer().scaledCopiesMade(), made + 1);
  const auto plain = drawn(true);
  ASSERT_TRUE(stretched && scaled && plain);
  const testing_support::Rgb middle = testing_support::pixelAt(*stretched, 507, 360);
  EXPECT_GT(middle.r + middle.g + middle.b, 3 * 100) << "stretched, it shows: " << middle.text();
  const auto second = measureDifference(*plain, *scaled, 16);
  EXPECT_EQ(second.differingPixels, 0u) << second.text();
  std::filesystem::remove_all(dir);
}

// A large picture that zooms is stretched while it moves: its sizes come one
// a frame or repeat for a frame or two, and a copy made for any of them would
// be dropped soon after. Once it rests at a size, that one gets its copy. A
// small one (a pulsing ring) is copied as soon as a size repeats: cheap to
// copy, dearer to stretch every frame.
TEST_F(FastDrawing, AZoomMakesNoScaledCopyUntilItRests) {
  struct Zoom {
    const char* name;
    float pixelsPerFrame;
  };
  const Zoom zooms[] = {{"a fast zoom, a new size each frame", 3.0f},
                        {"a slow zoom, each size held for two frames", 0.5f},
                        {"a slower zoom, each size held for four frames", 0.25f}};
  for (const Zoom& z : zooms) {
    SCOPED_TRACE(z.name);
    SpriteRenderer& ad = sprite(marginedPicture(320, 180, 0, true), {0, 0}, {600, 338});
    host.drawFrame();  // its first size: made at once
    const int64_t before = renderer().scaledCopiesMade();
    for (int i = 1; i <= 120; ++i) {
      ad.size = {600 + z.pixelsPerFrame * i, 338 + z.pixelsPerFrame * i * 0.5625f};
      host.drawFrame();
    }
    EXPECT_EQ(renderer().scaledCopiesMade(), before) << "copies made during the zoom";
    for (int i = 0; i < SdlTextureCache::kSteadyFramesForCopy + 2; ++i) {
      ad.gameObject().setLocalPosition({static_cast<float>(i % 2), 0, 0});  // so each frame is drawn
      host.drawFrame();
    }
    EXPECT_EQ(renderer().scaledCopiesMade(), before + 1) << "the size it rests at";
    const auto fast = host.drawFrame();
    const auto plain = drawn(true);
    renderer().setPlainDrawing(false);
    ASSERT_TRUE(fast && plain);
    const auto d = measureDifference(*plain, *fast, 16);
    EXPECT_EQ(d.differingPixels, 0u) << d.text();
    host.engine().destroy(ad.gameObject());
    host.step();
  }
  SpriteRenderer& ring = sprite(marginedPicture(200, 200, 10), {0, 0}, {80, 80});
  host.drawFrame();
  const int64_t before = renderer().scaledCopiesMade();
  for (int i = 1; i <= 20; ++i) {
    ring.size = {80 + 0.5f * i, 80 + 0.5f * i};
    host.drawFrame();
  }
  EXPECT_GE(renderer().scaledCopiesMade(), before + 5) << "a small picture's repeated sizes are copied";
}

// A tinted picture is drawn from a copy with its tint worked in once the
// tint holds; a fading one keeps modulating its copy and makes none a frame.
TEST_F(FastDrawing, ATintThatHoldsIsWorkedIntoACopyAFadeMakesNone) {
  SpriteRenderer& label = sprite(marginedPicture(200, 120, 6), {0, 0}, {150, 90});
  label.color = {0.3f, 0.15f, 0.25f, 1};
  host.drawFrame();  // its size: made at once
  int64_t before = renderer().scaledCopiesMade();
  for (int i = 1; i <= 30; ++i) {
    label.color.a = 1 - i / 40.0f;
    host.drawFrame();
  }
  EXPECT_EQ(renderer().scaledCopiesMade(), before) << "copies made during the fade";
  for (int i = 0; i < 4; ++i) {
    label.gameObject().setLocalPosition({static_cast<float>(i % 2), 0, 0});  // so each frame is drawn
    host.drawFrame();
  }
  EXPECT_EQ(renderer().scaledCopiesMade(), before + 1) << "the tint it rests at";
  const auto fast = host.drawFrame();
  const auto plain = drawn(true);
  renderer().setPlainDrawing(false);
  ASSERT_TRUE(fast && plain);
  const auto d = measureDifference(*plain, *fast, 16);
  EXPECT_EQ(d.differingPixels, 0u) << d.text();
}

// A hidden panel's pictures made ahead are drawn as they are on its first
// frame, and do not take the place of a picture's first size elsewhere.
// A frame where a small part changed is rendered only there, and a panel
// that opens over the rest is drawn over what shows; what shows is what a
// whole render of it shows, bars or none. (Sizes stay: a new size is
// stretched until its copy is made, which a second render would change.)
class PartlyChangedFrames : public FastDrawing, public ::testing::WithParamInterface<Screen> {
 protected:
  PartlyChangedFrames() : FastDrawing(GetParam()) {}
};

TEST_P(PartlyChangedFrames, ShowWhatAWholeRenderShows) {
  sprite(marginedPicture(320, 180, 0, true), {0, 0}, {1920, 1080});  // an opaque backdrop
  SpriteRenderer& badge = sprite(marginedPicture(64, 64, 6), {-500, 300}, {120, 120});
  SpriteRenderer& over = sprite(marginedPicture(96, 160, 12), {-470, 260}, {200, 330});  // over the badge
  over.color = {1, 1, 1, 0.6f};
  // Controls at two edges, and a panel that opens over everything (drawn last).
  GameObject& bar = sprite(marginedPicture(200, 20, 2), {0, 500}, {1800, 70}).gameObject();
  GameObject& column = sprite(marginedPicture(20, 200, 2), {880, -40}, {120, 900}).gameObject();
  GameObject& veil = sprite(marginedPicture(16, 9, 0, true), {0, 0}, {1920, 1080}).gameObject();
  veil.getComponent<SpriteRenderer>()->color = {0.3f, 0.1f, 0.25f, 0.63f};
  GameObject& card = sprite(marginedPicture(120, 80, 8), {0, 20}, {1080, 740}).gameObject();
  veil.setActive(false);
  card.setActive(false);
  host.drawFrame();
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"the badge moves a little", [&] { badge.gameObject().setLocalPosition({-497.5f, 301, 0}); }},
      {"the badge moves off the screen's edge", [&] { badge.gameObject().setLocalPosition({-990, 560, 0}); }},
      {"the quad over it fades", [&] { over.color.a = 0.3f; }},
      {"the controls at the edges go", [&] { bar.setActive(false), column.setActive(false); }},
      {"they come back as a panel opens over all", [&] {
         bar.setActive(true), column.setActive(true), veil.setActive(true), card.setActive(true);
       }},
      {"the panel's card moves over the veil", [&] { card.setLocalPosition({0, 24, 0}); }},
      {"a control goes under the panel", [&] { bar.setActive(false); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    c.make();
    const int64_t inPart = renderer().framesRenderedInPart();
    const auto part = host.drawFrame();
    EXPECT_EQ(renderer().framesRenderedInPart(), inPart + 1);
    renderer().drawFrame();
    const auto whole = renderer().readScreen();
    ASSERT_TRUE(part && whole);
    const auto d = measureDifference(*whole, *part, 0);
    EXPECT_EQ(d.differingPixels, 0u) << d.text();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PartlyChangedFrames,
                         ::testing::Values(Screen{1280, 720}, Screen{1024, 768}, Screen{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace engine
