// What reaches the screen: sprites at their place through the letterbox, in
// sorting and hierarchy order, flipped and tinted; what is hidden is not
// drawn; broken pictures and failing drawables do not stop the frame.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <stdexcept>

#include "engine/gfx/draw_context.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/screen_pixels.h"
#include "engine/gfx/sdl_frontend.h"
#include "engine/gfx/sprite_renderer.h"
#include "tests/engine/gfx/pixels.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace engine {
namespace {

using testing_support::looksLike;
using testing_support::Rgb;
using testing_support::Screen;
using testing_support::TestHost;

const Rgb kBlack = Rgb::hex(0x000000), kRed = Rgb::hex(0xFF0000), kGreen = Rgb::hex(0x00FF00),
          kBlue = Rgb::hex(0x0000FF), kWhite = Rgb::hex(0xFFFFFF);

// Channels go from 0..255 to 0..1, so 0x80 becomes about 0.502; alpha is passed apart because Rgb
// is used here for its three colour channels alone.
Color colorOf(Rgb c, float a = 1) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, a}; }

// A picture of w × h blocks whose block (x, y), row 0 at the top, is
// paint(x, y). Blocks are 4 pixels a side: SDL's software rasteriser samples
// up to a texel early, which must not cross into the next colour.
std::shared_ptr<Texture> picture(int w, int h, const std::function<Rgb(int, int)>& paint) {
  constexpr int kBlock = 4;
  // The texture is four times the block counts a side: picture(2, 1, ...) gives 8 × 4 pixels, and
  // dividing a pixel's position by kBlock turns it back into the block paint() is asked for.
  auto t = std::make_shared<Texture>(w * kBlock, h * kBlock);
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x) t->setPixel(x, y, colorOf(paint(x / kBlock, y / kBlock)));
  return t;
}

// A UI element stand-in: a filled square on the canvas.
class CanvasSquare : public Component, public Drawable {
  ENGINE_COMPONENT(CanvasSquare)
 public:
  Color color;
  void draw(DrawContext& c) override {
    // The quad spans 100 units about the object's origin and follows its world matrix, so a
    // child's local position moves it. At scale 2/3 it covers about 67 output pixels a side.
    c.drawQuad(nullptr, Quad::of(gameObject().worldMatrix(), -50, -50, 50, 50), QuadUv{}, color);
  }
  // Puts the square in the canvas pass, which comes after the world's sprites whatever their
  // order.
  bool onCanvas() const override { return true; }
  int sortingOrder() const override { return -1000; }  // the canvas ignores it
};

class Thrower : public Component, public Drawable {
  ENGINE_COMPONENT(Thrower)
 public:
  // Throws on each frame it is drawn in, so the renderer has to catch it per drawable for the rest
  // of the frame to appear.
  void draw(DrawContext&) override { throw std::runtime_error("paint spilled"); }
};

// A drawing host at 1280 × 720 (scale 2/3, no bars) on a black background.
class Drawing : public ::testing::Test {
 protected:
  // The content folder is moved into the host and is empty by default; PictureFiles hands in one
  // of its own.
  explicit Drawing(Screen screen = {}, std::filesystem::path content = {}) : host(std::move(content), {}, 60, screen) {
    // Tests look for kBlack where nothing is drawn, which holds because the background is set to
    // black here.
    renderer().setBackground({0, 0, 0, 1});
  }
  Renderer& renderer() { return host.engine().service<Renderer>(); }

  // Makes a root object with one sprite and no picture, which shows as a plain box of its colour.
  // Positions are world units with the origin at the screen's centre and y up. Objects made later
  // come later in the hierarchy, which several tests depend on. The reference stays usable as long
  // as the object lives.
  SpriteRenderer& sprite(const std::string& name, Vec2 at, Vec2 size, Rgb color, int order = 0) {
    GameObject& o = host.engine().createObject(name);
    o.setLocalPosition({at.x, at.y, 0});
    auto& s = o.addComponent<SpriteRenderer>();
    s.size = size;
    s.color = colorOf(color);
    s.order = order;
    return s;
  }

  TestHost host;
};

// Just inside and just outside each edge of an output rectangle.
void expectRect(const Texture& frame, float x0, float y0, float x1, float y1, Rgb inside, Rgb outside,
                const std::string& what) {
  // Casting drops fractions, so a sample can sit up to a pixel off the true edge; the 3-pixel
  // margins below absorb that.
  const int cx = static_cast<int>((x0 + x1) / 2), cy = static_cast<int>((y0 + y1) / 2);
  const int l = static_cast<int>(x0), r = static_cast<int>(x1), t = static_cast<int>(y0), b = static_cast<int>(y1);
  EXPECT_TRUE(looksLike(frame, cx, cy, inside)) << what << ": centre";
  // Samples lie 3 pixels to either side of an edge, so a rectangle must be more than 6 pixels a
  // side. For x from 140 to 340, columns 143 and 337 must show the inside colour, 137 and 343 the
  // outside one.
  EXPECT_TRUE(looksLike(frame, l + 3, cy, inside)) << what << ": left edge";
  EXPECT_TRUE(looksLike(frame, r - 3, cy, inside)) << what << ": right edge";
  EXPECT_TRUE(looksLike(frame, cx, t + 3, inside)) << what << ": top edge";
  EXPECT_TRUE(looksLike(frame, cx, b - 3, inside)) << what << ": bottom edge";
  EXPECT_TRUE(looksLike(frame, l - 3, cy, outside)) << what << ": left of it";
  EXPECT_TRUE(looksLike(frame, r + 3, cy, outside)) << what << ": right of it";
  EXPECT_TRUE(looksLike(frame, cx, t - 3, outside)) << what << ": above it";
  EXPECT_TRUE(looksLike(frame, cx, b + 3, outside)) << what << ": below it";
}

// World x maps to (x + 960) × 2/3 and world y to (540 - y) × 2/3, since y points up in the world
// and down in the output.
TEST_F(Drawing, ASpriteCoversItsPlaceThroughTheCamera) {
  // At world (-600, 300): output (240, 160) at scale 2/3.
  struct Case { const char* name; Vec2 pivot; Vec3 scale; float degrees; float x0, y0, x1, y1; };
  // The 300 × 150 sprite is 200 × 100 in the output. Centred on (240, 160) it spans 140..340 by
  // 110..210; with its pivot at the bottom-left it grows right and up from that point, to 240..440
  // by 60..160; turned by 90 degrees the sides swap, giving 190..290 by 60..260.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {1, 1, 1}, 0, 140, 110, 340, 210},
      {"pivot bottom-left", {0, 0}, {1, 1, 1}, 0, 240, 60, 440, 160},
      {"pivot top-right", {1, 1}, {1, 1, 1}, 0, 40, 160, 240, 260},
      {"scaled", {0.5f, 0.5f}, {2, 1, 1}, 0, 40, 110, 440, 210},
      {"turned", {0.5f, 0.5f}, {1, 1, 1}, 90, 190, 60, 290, 260},
  };
  SpriteRenderer& s = sprite("Box", {-600, 300}, {300, 150}, kRed);
  for (const Case& c : cases) {
    // Pivot, scale and turn are all set again for each case, as the same sprite is reused and
    // would otherwise keep the last case's values.
    s.pivot = c.pivot;
    s.gameObject().setLocalScale(c.scale);
    s.gameObject().setLocalEuler({0, 0, c.degrees});
    expectRect(*host.drawFrame(), c.x0, c.y0, c.x1, c.y1, kRed, kBlack, c.name);
  }
}

TEST_F(Drawing, TurningIsCounterClockwiseWithYUp) {
  SpriteRenderer& s = sprite("Arrow", {0, 0}, {200, 100}, kWhite);
  s.setPicture(picture(2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; }));
  // After a quarter turn the box is about 67 wide and 133 high in the output, from y 293 to 427,
  // so rows 320 and 400 fall in its upper and lower halves. A clockwise turn would swap the two
  // colours.
  s.gameObject().setLocalEuler({0, 0, 90});
  auto frame = host.drawFrame();
  EXPECT_TRUE(looksLike(*frame, 640, 320, kBlue)) << "the right end turns to the top";
  EXPECT_TRUE(looksLike(*frame, 640, 400, kRed));
}

// Stands apart from Drawing because the screen size comes from the parameter, so the test body
// builds its own host.
class Letterbox : public ::testing::TestWithParam<Screen> {};

TEST_P(Letterbox, BarsAreBlackAndThePictureFitsBetweenThem) {
  const Screen screen = GetParam();
  TestHost host({}, {}, 60, screen);
  // The colour is left at its default, which the check below expects to show as white.
  auto& s = host.engine().createObject("Background").addComponent<SpriteRenderer>();
  s.size = {2400, 1400};  // larger than the reference screen: must not spill onto the bars
  auto frame = host.drawFrame();
  ASSERT_EQ(frame->width(), screen.width);
  ASSERT_EQ(frame->height(), screen.height);
  const Vec2 size = host.engine().service<Renderer>().screenSize();
  EXPECT_EQ(size.x, screen.width);
  // The smaller ratio wins, so the whole 1920 × 1080 picture fits and the spare room is split
  // evenly into two bars.
  const float scale = std::min(screen.width / 1920.0f, screen.height / 1080.0f);
  const float w = 1920 * scale, h = 1080 * scale;
  const float x0 = (screen.width - w) / 2, y0 = (screen.height - h) / 2;
  expectRect(*frame, x0, y0, x0 + w, y0 + h, kWhite, kBlack, std::to_string(screen.width) + "x" +
                                                                 std::to_string(screen.height));
}

// 1280 × 1024 gives scale 2/3 and bars of 152 rows above and below; 1600 × 720 gives the same
// scale with bars of 160 columns at the sides; 800 × 800 gives scale 0.417, a picture 450 high and
// bars of 175 rows.
INSTANTIATE_TEST_SUITE_P(Shapes, Letterbox,
                         ::testing::Values(Screen{1280, 1024}, Screen{1600, 720}, Screen{800, 800}));

TEST_F(Drawing, SortingOrderDecidesWhatIsOnTopThenHierarchyOrder) {
  struct Case { int first, second; Rgb top; };
  // The higher order is on top, below zero too: -3 beats -7. At equal orders the blue sprite wins
  // because it was created second.
  const Case cases[] = {{1, 0, kRed}, {0, 1, kBlue}, {0, 0, kBlue}, {-3, -7, kRed}};
  SpriteRenderer& first = sprite("First", {0, 0}, {300, 300}, kRed);
  SpriteRenderer& second = sprite("Second", {0, 0}, {300, 300}, kBlue);
  for (const Case& c : cases) {
    first.order = c.first;
    second.order = c.second;
    EXPECT_TRUE(looksLike(*host.drawFrame(), 640, 360, c.top)) << c.first << " vs " << c.second;
  }
}

TEST_F(Drawing, TheCanvasIsDrawnOverTheWorldInHierarchyOrder) {
  // Order 1000 against the squares' -1000 would put the sprite on top if the two were compared.
  sprite("World", {0, 0}, {600, 600}, kRed, 1000);
  GameObject& canvas = host.engine().createObject("Canvas");
  canvas.createChild("Under").addComponent<CanvasSquare>().color = colorOf(kGreen);
  GameObject& over = canvas.createChild("Over");
  // 50 units are about 33 output pixels, so this square covers x 640 to 707 while its sibling
  // covers 607 to 673. Column 620 shows the sibling alone, 660 lies where they overlap, and 490 is
  // outside both but inside the red sprite.
  over.setLocalPosition({50, 0, 0});
  over.addComponent<CanvasSquare>().color = colorOf(kBlue);
  auto frame = host.drawFrame();
  EXPECT_TRUE(looksLike(*frame, 640 - 20, 360, kGreen));
  EXPECT_TRUE(looksLike(*frame, 640 + 20, 360, kBlue)) << "the later sibling is on top";
  EXPECT_TRUE(looksLike(*frame, 640 - 150, 360, kRed));
}

TEST_F(Drawing, FlipsMirrorThePicture) {
  // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
  auto quadrants = picture(2, 2, [](int x, int y) { return y == 0 ? (x == 0 ? kRed : kGreen) : (x == 0 ? kBlue : kWhite); });
  struct Case { bool flipX, flipY; Rgb topLeft, topRight; };
  // The top two quadrants are enough to tell the four cases apart: flipX swaps them, flipY brings
  // up the bottom row, blue and white.
  const Case cases[] = {
      {false, false, kRed, kGreen}, {true, false, kGreen, kRed}, {false, true, kBlue, kWhite}, {true, true, kWhite, kBlue}};
  SpriteRenderer& s = sprite("Tile", {0, 0}, {300, 300}, kWhite);
  s.setPicture(quadrants);
  for (const Case& c : cases) {
    s.flipX = c.flipX;
    s.flipY = c.flipY;
    auto frame = host.drawFrame();
    // The tile covers 200 output pixels a side, so 50 pixels from the centre is the middle of a
    // quadrant, far from the seams.
    EXPECT_TRUE(looksLike(*frame, 640 - 50, 360 - 50, c.topLeft)) << c.flipX << c.flipY;
    EXPECT_TRUE(looksLike(*frame, 640 + 50, 360 - 50, c.topRight)) << c.flipX << c.flipY;
  }
}

TEST_F(Drawing, TheColourMultipliesThePictureAlphaIncluded) {
  struct Case { Rgb pixel; Color tint; Rgb shown; };
  // Channels multiply one by one: 0x80 times 0.5 gives 0x40, while red times a tint without red
  // gives black.
  const Case cases[] = {
      {kWhite, {1, 0.5f, 0.25f, 1}, Rgb::hex(0xFF8040)},
      {Rgb::hex(0x80FF40), {0.5f, 1, 1, 1}, Rgb::hex(0x40FF40)},
      {kWhite, {1, 1, 1, 0.5f}, Rgb::hex(0x808080)},  // half over the black background
      {Rgb::hex(0xFF0000), {0, 1, 1, 1}, kBlack},
  };
  SpriteRenderer& s = sprite("Tinted", {0, 0}, {300, 300}, kWhite);
  for (const Case& c : cases) {
    s.setPicture(picture(4, 4, [&](int, int) { return c.pixel; }));
    s.color = c.tint;
    EXPECT_TRUE(looksLike(*host.drawFrame(), 640, 360, c.shown)) << c.shown.text();
  }
}

TEST_F(Drawing, ChangedPixelsShowAndGonePicturesFreeTheirCopies) {
  SpriteRenderer& s = sprite("Swatch", {0, 0}, {300, 300}, kWhite);
  auto swatch = picture(2, 2, [](int, int) { return kRed; });
  s.setPicture(swatch);
  EXPECT_TRUE(looksLike(*host.drawFrame(), 640, 360, kRed));
  // Writes into the same texture object without another setPicture, so the renderer has to notice
  // the change by itself.
  for (int y = 0; y < swatch->height(); ++y)
    for (int x = 0; x < swatch->width(); ++x) swatch->setPixel(x, y, colorOf(kBlue));
  EXPECT_TRUE(looksLike(*host.drawFrame(), 640, 360, kBlue)) << "the GPU copy follows the revision";

  EXPECT_EQ(renderer().textureCopies(), 1u);
  s.setPicture(nullptr);
  // Both references must go, the sprite's and the test's; while either remains, the picture still
  // exists.
  swatch.reset();
  // The count is checked after ten more frames, so the copy need not be freed at once.
  for (int i = 0; i < 10; ++i) host.drawFrame();
  EXPECT_EQ(renderer().textureCopies(), 0u) << "a picture that is gone takes its copy with it";
}

TEST_F(Drawing, TintsOfOnePictureDoNotLeakIntoEachOther) {
  // Upright and turned quads take different paths through the software
  // renderer; the tint must stay with each quad.
  auto white = picture(4, 4, [](int, int) { return kWhite; });
  // The pieces share one texture and alternate between upright and turned, red or blue next to
  // white, so a tint left over from a neighbour would show. Their centres are 400 units apart,
  // enough for the turned ones not to overlap the others.
  const struct { const char* name; Vec2 at; float degrees; Rgb tint; } pieces[] = {
      {"upright red", {-600, 0}, 0, kRed}, {"turned white", {-200, 0}, 30, kWhite},
      {"upright white", {200, 0}, 0, kWhite}, {"turned blue", {600, 0}, 30, kBlue}};
  for (const auto& p : pieces) {
    SpriteRenderer& s = sprite(p.name, p.at, {200, 200}, p.tint);
    s.setPicture(white);
    s.gameObject().setLocalEuler({0, 0, p.degrees});
  }
  auto frame = host.drawFrame();
  for (const auto& p : pieces) {
    // The same mapping as the camera's: -600 becomes column 240 and 600 becomes 1040.
    const int x = static_cast<int>((p.at.x + 960) * 2 / 3);
    EXPECT_TRUE(looksLike(*frame, x, 360, p.tint)) << p.name;
  }
}

TEST_F(Drawing, OnlyActiveEnabledDrawablesAreDrawn) {
  // hide gets the host, the parent and the sprite because the cases act at different levels, from
  // the component up to the whole object tree.
  struct Case { const char* name; std::function<void(TestHost&, GameObject&, SpriteRenderer&)> hide; };
  const Case cases[] = {
      {"component disabled", [](TestHost&, GameObject&, SpriteRenderer& s) { s.setEnabled(false); }},
      {"object off", [](TestHost&, GameObject&, SpriteRenderer& s) { s.gameObject().setActive(false); }},
      {"parent off", [](TestHost&, GameObject& parent, SpriteRenderer&) { parent.setActive(false); }},
      {"destroyed", [](TestHost& h, GameObject& parent, SpriteRenderer&) { h.engine().destroy(parent); h.step(); }},
  };
  for (const Case& c : cases) {
    GameObject& parent = host.engine().createObject(std::string("Parent ") + c.name);
    const AnchorPtr alive = parent.anchor();  // outlives the object when the case destroys it
    auto& s = parent.createChild("Box").addComponent<SpriteRenderer>();
    s.size = {300, 300};
    // Proves the box was visible first, so that the black afterwards comes from hiding it.
    ASSERT_TRUE(looksLike(*host.drawFrame(), 640, 360, kWhite)) << c.name;
    c.hide(host, parent, s);
    EXPECT_TRUE(looksLike(*host.drawFrame(), 640, 360, kBlack)) << c.name;
    // Clears this case's objects, unless the case did so itself; a parent left behind would add to
    // the next case's scene.
    if (alive->alive()) host.engine().destroy(parent);
    host.step();
  }
}

TEST_F(Drawing, SurvivorsOfSceneLoadsAreDrawnAfterTheActiveScene) {
  SpriteRenderer& kept = sprite("Kept", {0, 0}, {300, 300}, kBlue);
  host.engine().dontDestroyOnLoad(kept.gameObject());
  // Created after Kept with the same order, so creation order alone would put red on top; blue
  // shows that the kept objects come after the scene's own.
  sprite("Local", {0, 0}, {300, 300}, kRed);
  EXPECT_TRUE(looksLike(*host.drawFrame(), 640, 360, kBlue));
}

TEST_F(Drawing, AFailingDrawableIsLoggedAndTheRestIsDrawn) {
  testing_support::LogCapture log;
  // Created before the green sprite, so the failing drawable comes ahead of it in the hierarchy.
  host.engine().createObject("Spill").addComponent<Thrower>();
  sprite("After", {0, 0}, {300, 300}, kGreen);
  EXPECT_TRUE(looksLike(*host.drawFrame(), 640, 360, kGreen));
  EXPECT_TRUE(log.contains("Thrower.draw on 'Spill': paint spilled"));
}

TEST_F(Drawing, TheReadBackFrameSurvivesAPngRoundTripAndIsTheScreenshot) {
  sprite("Box", {-300, 100}, {400, 200}, Rgb::hex(0xF7C6D9));
  SpriteRenderer& half = sprite("Glass", {100, -100}, {400, 200}, kWhite);
  // Partly transparent, so the frame also holds a blended colour that must survive encoding and
  // decoding unchanged.
  half.color.a = 0.4f;
  const auto dir = testing_support::uniqueTempDir("shot");
  // The test does not create the nested folder, so taking the screenshot has to.
  const std::string file = (dir / "nested/shot.png").string();
  std::string error;
  // This call is just the request; the file is written by the drawFrame below, which is why it has
  // to come first.
  ASSERT_TRUE(host.runner().frontend()->screenshot(file, error)) << error;
  auto frame = host.drawFrame();

  std::vector<uint8_t> png;
  ASSERT_TRUE(encodePng(*frame, png, &error)) << error;
  std::shared_ptr<Texture> back = decodePng(png, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_TRUE(std::equal(frame->pixels(), frame->pixels() + frame->byteSize(), back->pixels()));

  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<uint8_t> saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::shared_ptr<Texture> shot = decodePng(saved, &error);
  ASSERT_TRUE(shot) << file << ": " << error;
  EXPECT_TRUE(std::equal(frame->pixels(), frame->pixels() + frame->byteSize(), shot->pixels()))
      << "the screenshot is the frame drawn in the step after it was asked for";
  std::filesystem::remove_all(dir);
}

// Takes a photo of the frame from a routine at the end of the frame, as the
// studio's camera does.
class Photographer : public Component {
  ENGINE_COMPONENT(Photographer)
 public:
  std::shared_ptr<Texture> photo;
  // The read comes after the co_await, so it sees this frame's picture once the objects have been
  // updated, and photo stays null until then.
  Routine snap() {
    co_await endOfFrame();
    photo = Engine::current().service<Renderer>().readScreen();
  }
};

TEST_F(Drawing, HeadlessFramesAreDrawnOnlyWhenSomeoneReadsThem) {
  sprite("Box", {0, 0}, {300, 300}, kGreen);
  host.step();
  EXPECT_FALSE(renderer().drawnThisFrame()) << "no one looks at a headless frame";
  host.drawFrame();
  EXPECT_TRUE(renderer().drawnThisFrame());

  auto& camera = host.engine().createObject("Camera").addComponent<Photographer>();
  camera.startRoutine(camera.snap());
  // A plain step, which drew nothing above; here the routine's read makes the frame get drawn.
  host.step();
  ASSERT_TRUE(camera.photo);
  EXPECT_TRUE(looksLike(*camera.photo, 640, 360, kGreen)) << "an end-of-frame routine reads the drawn frame";
}

// The photo's read-back goes into memory made ahead, and again into the same
// once no one reads the last one; never into pixels someone still holds.
TEST_F(Drawing, AReadBackReusesItsMemoryOnlyOnceNoOneHoldsIt) {
  sprite("Box", {0, 0}, {300, 300}, kGreen);
  host.drawFrame();
  std::shared_ptr<ScreenPixels> first = renderer().readScreenPixels();
  ASSERT_TRUE(first);
  // Kept as a bare address to compare with later; it is not read through, so it may outlive its
  // buffer.
  const uint32_t* memory = first->xrgb.data();
  std::shared_ptr<ScreenPixels> second = renderer().readScreenPixels();
  ASSERT_TRUE(second);
  EXPECT_NE(second->xrgb.data(), memory) << "the first is still held: its pixels are not read into";
  // Both reads are of the same frame, so the centre pixel, at row 360 of 1280-pixel rows plus 640,
  // must agree.
  EXPECT_EQ(first->xrgb[360 * 1280 + 640], second->xrgb[360 * 1280 + 640]);
  const uint32_t* again = second->xrgb.data();
  // Both are let go before the third read; the buffer expected back is the second's, the last one
  // read into.
  first.reset();
  second.reset();
  const std::shared_ptr<ScreenPixels> third = renderer().readScreenPixels();
  ASSERT_TRUE(third);
  EXPECT_EQ(third->xrgb.data(), again) << "no one holds the last: read into again";
  EXPECT_TRUE(looksLike(*third->picture(), 640, 360, kGreen));
}

// Pictures named by path, in a content folder of the test's own.
class PictureFiles : public Drawing {
 protected:
  PictureFiles() : Drawing(Screen{}, makeContent()) {}
  // Static because it runs before the Drawing base is built, to supply that base's content folder.
  static std::filesystem::path makeContent() {
    const auto dir = testing_support::uniqueTempDir("pictures");
    std::filesystem::create_directories(dir / "art");
    std::vector<uint8_t> png;
    Texture bar(30, 15);
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 30; ++x) bar.setPixel(x, y, colorOf(kGreen));
    encodePng(bar, png);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it.
    std::ofstream(dir / "art/bar.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    std::ofstream(dir / "art/broken.png") << "not a picture";
    return dir;
  }
  // Runs before the base's host is destroyed, while the content root still names this test's
  // folder.
  ~PictureFiles() override { std::filesystem::remove_all(engine::contentRoot()); }
};

TEST_F(PictureFiles, SizeZeroDrawsThePictureAtItsOwnSize) {
  SpriteRenderer& s = sprite("Bar", {0, 0}, {0, 0}, kWhite);
  s.sprite.setPath("art/bar.png");
  // 30 × 15 units become 20 × 10 output pixels about the centre (640, 360), hence 630..650 by
  // 355..365.
  expectRect(*host.drawFrame(), 630, 355, 650, 365, kGreen, kBlack, "30 x 15 at scale 2/3");
}

TEST_F(PictureFiles, ABrokenPictureIsLoggedOnceAndNotDrawn) {
  testing_support::LogCapture log;
  // Given a size and a red colour, so falling back to a plain box would show as red at the centre.
  SpriteRenderer& s = sprite("Broken", {0, 0}, {300, 300}, kRed);
  s.sprite.setPath("art/broken.png");
  sprite("Other", {-500, 0}, {100, 100}, kBlue);
  auto frame = host.drawFrame();
  EXPECT_TRUE(looksLike(*frame, 640, 360, kBlack)) << "no coloured box in its place";
  EXPECT_TRUE(looksLike(*frame, 307, 360, kBlue));
  // The count after the first frame is the baseline, as one failure may log more than one line;
  // three further frames must add none.
  const size_t lines = log.lines.size();
  EXPECT_GE(lines, 1u);
  EXPECT_TRUE(log.contains("broken.png"));
  for (int i = 0; i < 3; ++i) host.drawFrame();
  EXPECT_EQ(log.lines.size(), lines) << "not again every frame";
}

}  // namespace
}  // namespace engine
