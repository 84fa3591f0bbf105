// The canvas: what the pointer hits, what a click runs, how images fill and
// how texts lay out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/screen_space.h"
#include "engine/gfx/draw_context.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "engine/gfx/ui/text_layout.h"
#include "engine/gfx/ui/ui_input.h"
#include "engine/gfx/ui/ui_rect.h"
#include "tests/engine/gfx/pixels.h"
#include "tests/support/recording_draw_context.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace engine {
namespace {

// Built from the source directory that the build passes in, so the fixtures are found whatever
// folder the tests run from.
const std::filesystem::path kFixtures = std::filesystem::path(SALON_SOURCE_DIR) / "tests/fixtures/ui";

// ---------------------------------------------------------------- helpers

using testing_support::DrawnQuad;
using testing_support::RecordingContext;

// Draws one component by itself into a recorder, so a test sees just that component's quads, even
// when earlier rows have left other elements in the scene.
std::vector<DrawnQuad> drawnBy(Drawable& d) {
  RecordingContext context;
  d.draw(context);
  return context.quads;
}

UiBounds boundsOf(const Quad& q) {
  // Starts from the first corner rather than from zeros; otherwise a quad away from the origin
  // would get bounds stretched to include it.
  UiBounds b{q.corner[0].x, q.corner[0].y, q.corner[0].x, q.corner[0].y};
  for (const Vec2& p : q.corner) {
    b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
    b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

int opaquePixels(const Texture& t) {
  // Counts pixels more than half opaque, which leaves out the faint outer edge of smoothed glyphs.
  int n = 0;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) n += t.pixel(x, y).a > 0.5f ? 1 : 0;
  return n;
}

// A canvas element: an object with a UiRect, placed by its local position.
GameObject& element(Engine& e, const char* name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
  // Creation order matters to the callers: among overlapping elements the one made later is drawn
  // on top and gets the pointer.
  GameObject& o = e.createObject(name, parent);
  // The position is relative to the parent and is the rect's centre: a 400 wide element at x 100
  // spans -100..300.
  o.setLocalPosition({position.x, position.y, 0});
  o.addComponent<UiRect>().size = size;
  return o;
}

// Counts what the pointer delivers to its object.
class PressProbe : public Component {
  ENGINE_COMPONENT(PressProbe)
 public:
  int downs = 0, ups = 0;
  void onPointerDown() override { ++downs; }
  void onPointerUp() override { ++ups; }
};

// The target of the click lists in the fixture scene.
class TapCounter : public Component {
  ENGINE_COMPONENT(TapCounter)
 public:
  // Ops and plain listeners both write to this one list, so a test can check their order relative
  // to each other.
  std::vector<std::string> calls;
  void add(int32_t n) { calls.push_back("Add(" + std::to_string(n) + ")"); }
  void bump() { calls.push_back("Bump"); }
  // Throws on purpose, to show that the rest of the click list still runs.
  void fail() { throw std::runtime_error("the dryer is unplugged"); }
  // Binds the names that a click list uses to the methods; a fixture scene refers to these names,
  // so renaming one here breaks the scene.
  static void ops(OpTable<TapCounter>& op) {
    op("Add", &TapCounter::add);
    op("Bump", &TapCounter::bump);
    op("Fail", &TapCounter::fail);
  }
};

class UiCanvas : public ::testing::Test {
 protected:
  Engine& engine() { return host.engine(); }
  // Takes a canvas point, centred on the screen, and converts it to the pointer's reference
  // coordinates. The step after each change keeps a press and its release in separate steps.
  void pressAt(Vec2 world) {
    host.pointer().press(worldToReference(world));
    host.step();
  }
  void releaseAt(Vec2 world) {
    host.pointer().release(worldToReference(world));
    host.step();
  }
  // The listener keeps clicks by reference and name as a bare pointer, so the vector must outlive
  // the last click and the name should be a string literal.
  Button& button(const char* name, Vec2 position, Vec2 size, std::vector<std::string>& clicks) {
    GameObject& o = element(engine(), name, position, size);
    o.addComponent<Image>();
    Button& b = o.addComponent<Button>();
    b.addListener([&clicks, name] { clicks.push_back(name); });
    return b;
  }

  testing_support::TestHost host;
};

// ---------------------------------------------------------------- hit testing

TEST_F(UiCanvas, ThePointerHitsTheTopmostCatchingElementElseTheWorld) {
  GameObject& world = engine().createObject("World");
  // Catches every point, so getting "World" in a row below means that the canvas let the pointer
  // through.
  host.pointer().addHitLayer(kWorldHitPriority, [&](Vec2) { return &world; });
  std::vector<std::string> clicks;

  GameObject& backdrop = element(engine(), "Backdrop", {0, 0}, {0, 0});
  // The zero size given above doesn't matter once stretch is on: the backdrop covers the whole
  // canvas and would take each miss if it were a raycast target.
  backdrop.getComponent<UiRect>()->stretch = true;
  backdrop.addComponent<Image>().setRaycastTarget(false);
  element(engine(), "Card", {0, 0}, {400, 300}).addComponent<Image>();
  button("A", {-500, 0}, {200, 100}, clicks);  // x -600..-400
  Button& b = button("B", {-420, 0}, {200, 100}, clicks);  // x -520..-320, drawn over A
  // The position is local to B, so the icon's centre is at -420 + 40 = -380 and it spans
  // -400..-360. The probe at -380 is past A's right edge at -400, so A can't be what answers.
  element(engine(), "Icon", {40, 0}, {40, 40}, &b.gameObject()).addComponent<Image>();
  element(engine(), "Off", {500, 0}, {200, 200}).addComponent<Image>().setEnabled(false);
  button("Hidden", {500, 300}, {200, 200}, clicks).gameObject().setActive(false);
  GameObject& tilted = element(engine(), "Tilted", {0, -350}, {300, 40});
  tilted.addComponent<Image>();
  tilted.setLocalEuler({0, 0, 90});  // now 40 wide, 300 tall
  element(engine(), "Foam", {700, -300}, {100, 100}).addComponent<Image>().setWorldSpace(true);

  struct Case { const char* why; Vec2 point; const char* gets; };
  // Two points tell the turned rectangle from the unturned one. Turned, it covers x -20..20 and y
  // -500..-200, so (0, -480) is inside; unturned it covered x -150..150 and y -370..-330, which is
  // where (120, -350) lies.
  const Case cases[] = {
      {"an image over a backdrop that lets the pointer through", {0, 0}, "Card"},
      {"only the backdrop, which is no target", {0, 200}, "World"},
      {"only the lower button", {-580, 0}, "A"},
      {"two buttons overlap: the later one is on top", {-450, 0}, "B"},
      {"a button's icon hands the press to its button", {-380, 0}, "B"},
      {"a switched-off image", {500, 0}, "World"},
      {"a button on an inactive object", {500, 300}, "World"},
      {"inside the turned rectangle", {0, -480}, "Tilted"},
      {"where the rectangle was before turning", {120, -350}, "World"},
      {"a world-space image is drawn with the sprites, not on the canvas", {700, -300}, "World"},
  };
  for (const Case& c : cases) {
    GameObject* hit = host.pointer().hitTest(c.point);
    ASSERT_NE(hit, nullptr) << c.why;
    EXPECT_EQ(hit->name(), c.gets) << c.why;
  }
}

TEST_F(UiCanvas, AClickIsAPressAndAReleaseOverTheSameButton) {
  std::vector<std::string> clicks;
  // The probes sit on the buttons' own objects, so they hear the same presses and releases as the
  // buttons do.
  PressProbe& a = button("A", {-500, 0}, {200, 100}, clicks).gameObject().addComponent<PressProbe>();
  PressProbe& b = button("B", {-420, 0}, {200, 100}, clicks).gameObject().addComponent<PressProbe>();
  struct Case { const char* why; Vec2 press; Vec2 release; std::vector<std::string> clicks; int upsOnA; };
  // A spans x -600..-400 and B -520..-320. So -580 is on A alone, -450 is on both with B on top,
  // and -340 is on B alone.
  const Case cases[] = {
      {"press and release on A", {-580, 0}, {-580, 0}, {"A"}, 1},
      {"on the overlap, only the top button", {-450, 0}, {-450, 0}, {"B"}, 0},
      {"press on A, release on B", {-580, 0}, {-340, 0}, {}, 1},
      {"press on A, release on empty canvas", {-580, 0}, {300, 300}, {}, 1},
  };
  for (const Case& c : cases) {
    clicks.clear();
    // The buttons are shared by the rows, so the counts start again each time.
    a.ups = b.ups = 0;
    pressAt(c.press);
    releaseAt(c.release);
    EXPECT_EQ(clicks, c.clicks) << c.why;
    // The release goes to the pressed object, wherever it happens.
    EXPECT_EQ(a.ups, c.upsOnA) << c.why;
    // Each row presses exactly one of the two buttons, and only that one gets the release, so the
    // two counts add up to 1.
    EXPECT_EQ(b.ups, 1 - c.upsOnA) << c.why;
  }
}

TEST_F(UiCanvas, ANonInteractableButtonSwallowsThePressDimmedAndDoesNothing) {
  GameObject& world = engine().createObject("World");
  // The probe would count a press that fell through the disabled button to the world behind it.
  PressProbe& worldProbe = world.addComponent<PressProbe>();
  host.pointer().addHitLayer(kWorldHitPriority, [&](Vec2) { return &world; });
  std::vector<std::string> clicks;
  Button& play = button("Play", {0, 0}, {300, 100}, clicks);
  Image& pill = *play.getComponent<Image>();
  pill.setColor({1, 0.36f, 0.54f, 1});

  play.setInteractable(false);
  // The image's own alpha is 1, so half strength shows as 0.5. The button changes the tint that is
  // drawn, while the image's color() stays as set, as the comparisons below rely on.
  EXPECT_FLOAT_EQ(drawnBy(pill).at(0).tint.a, 0.5f) << "dimmed to half";
  pressAt({0, 0});
  EXPECT_FALSE(play.pressed());
  releaseAt({0, 0});
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(worldProbe.downs, 0) << "the world under it never hears of the press";

  // The same button is used again, which also shows that the press it ignored left nothing behind.
  play.setInteractable(true);
  EXPECT_EQ(drawnBy(pill).at(0).tint, pill.color()) << "back to its own colour";
  pressAt({0, 0});
  const Color held = drawnBy(pill).at(0).tint;
  EXPECT_LT(held.r, pill.color().r) << "darker while held";
  // Holding darkens the colour but leaves the alpha alone, which keeps it distinct from the
  // disabled look.
  EXPECT_EQ(held.a, 1);
  releaseAt({0, 0});
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
  EXPECT_EQ(drawnBy(pill).at(0).tint, pill.color());
}

TEST(UiClickList, RunsEachEntryWithItsArgumentThenTheListenersPastAFailure) {
  // TapCounter is registered as the host starts, before load(), because the scene's components are
  // looked up in the registry by type.
  testing_support::TestHost host(kFixtures, [] { registry().add<TapCounter>(); });
  ASSERT_TRUE(host.load("Buttons"));
  std::vector<CaughtError> errors;
  host.engine().addErrorListener([&](const CaughtError& e) { errors.push_back(e); });
  TapCounter& counter = host.component<TapCounter>("Counter");
  Button& play = host.component<Button>("Canvas/Play");
  // The failing listener is added before the good one, so "listener" in the calls proves that the
  // run went on past the exception.
  play.addListener([] { throw std::runtime_error("the towel is wet"); });
  play.addListener([&] { counter.calls.push_back("listener"); });

  host.click("op:Add(3)");

  // The click list runs first and the listeners after it. Fail leaves no entry here; its exception
  // arrives in errors instead.
  EXPECT_EQ(counter.calls, (std::vector<std::string>{"Add(3)", "Bump", "listener"}));
  // One error for the op and one for the listener, in the order they were thrown: each call is
  // caught separately. Fatal, because both are indexed below.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].text.find("unplugged"), std::string::npos);
  EXPECT_NE(errors[1].text.find("wet"), std::string::npos);
}

// ---------------------------------------------------------------- geometry

TEST_F(UiCanvas, AStretchedRectCoversItsParentOrTheCanvasInsideItsMargin) {
  GameObject& panel = element(engine(), "Panel", {100, 50}, {400, 300});
  GameObject& inner = element(engine(), "Inner", {0, 0}, {1, 1}, &panel);
  inner.getComponent<UiRect>()->stretch = true;
  // Taken off on each side, 20 across and 10 up and down. The panel spans x -100..300 and y
  // -100..200, so the inner rect is left with x -80..280 and y -90..190. Its own 1 x 1 size is
  // ignored.
  inner.getComponent<UiRect>()->stretchMargin = {20, 10};
  // With no parent, a stretched rect takes the canvas itself: 1920 x 1080 around the origin, so x
  // starts at -960 and y ends at 540.
  GameObject& screen = element(engine(), "Screen", {0, 0}, {1, 1});
  screen.getComponent<UiRect>()->stretch = true;

  const UiBounds in = boundsOf(inner.getComponent<UiRect>()->worldQuad());
  EXPECT_FLOAT_EQ(in.x0, 100 - 200 + 20);
  EXPECT_FLOAT_EQ(in.x1, 100 + 200 - 20);
  EXPECT_FLOAT_EQ(in.y0, 50 - 150 + 10);
  EXPECT_FLOAT_EQ(in.y1, 50 + 150 - 10);
  const UiBounds all = boundsOf(screen.getComponent<UiRect>()->worldQuad());
  EXPECT_FLOAT_EQ(all.x0, -960);
  EXPECT_FLOAT_EQ(all.y1, 540);

  panel.setLocalPosition({1400, 50, 0});  // a panel sliding out takes its insides along
  // No step runs between the move and this line, so the quad has to be worked out from the
  // parent's current position: 1400 - 200 + 20 = 1220.
  EXPECT_FLOAT_EQ(boundsOf(inner.getComponent<UiRect>()->worldQuad()).x0, 1400 - 200 + 20);
}

TEST_F(UiCanvas, AFillCutsTheQuadAndThePictureTogether) {
  // A 400 × 40 bar centred on (100, 50): x -100..300, y 30..70.
  struct Case {
    const char* why;
    ImageFillMethod method;
    // 0 fills from the left or the bottom, 1 from the right or the top.
    int32_t origin;
    float amount;  // through setFillAmount
    UiBounds quad;
    float u0, u1, vTop, vBottom;
  };
  using M = ImageFillMethod;
  // A quarter from the right keeps 0.25 x 400 = 100 pixels, x 200..300, and the matching last
  // quarter of the picture, u 0.75..1. v runs downwards, so the lower half of the bar shows v
  // 0.5..1. If the quad were cut without the picture, the image would look squeezed.
  const Case cases[] = {
      {"no fill method ignores the amount", M::None, 0, 0.5f, {-100, 30, 300, 70}, 0, 1, 0, 1},
      {"half, from the left", M::Horizontal, 0, 0.5f, {-100, 30, 100, 70}, 0, 0.5f, 0, 1},
      {"a quarter, from the right", M::Horizontal, 1, 0.25f, {200, 30, 300, 70}, 0.75f, 1, 0, 1},
      {"half, from the bottom", M::Vertical, 0, 0.5f, {-100, 30, 300, 50}, 0, 1, 0.5f, 1},
      {"half, from the top", M::Vertical, 1, 0.5f, {-100, 50, 300, 70}, 0, 1, 0, 0.5f},
      {"more than full is full", M::Horizontal, 0, 1.7f, {-100, 30, 300, 70}, 0, 1, 0, 1},
  };
  // The contents don't matter, since only the quad and its texture coordinates are read.
  auto picture = std::make_shared<Texture>(8, 8);
  for (const Case& c : cases) {
    Image& bar = element(engine(), c.why, {100, 50}, {400, 40}).addComponent<Image>();
    bar.setSprite(picture);
    bar.setFillMethod(c.method);
    bar.setFillOrigin(c.origin);
    // The setter limits the amount to 0..1, which is why 1.7 gives the full bar.
    bar.setFillAmount(c.amount);
    const auto quads = drawnBy(bar);
    ASSERT_EQ(quads.size(), 1u) << c.why;
    const UiBounds q = boundsOf(quads[0].quad);
    EXPECT_FLOAT_EQ(q.x0, c.quad.x0) << c.why;
    EXPECT_FLOAT_EQ(q.x1, c.quad.x1) << c.why;
    EXPECT_FLOAT_EQ(q.y0, c.quad.y0) << c.why;
    EXPECT_FLOAT_EQ(q.y1, c.quad.y1) << c.why;
    // Two opposite edges can be read from few corners: 0 gives the left u and the bottom v, 1 the
    // right u, and 2 the top v.
    const QuadUv& uv = quads[0].uv;  // bottom-left, bottom-right, top-right, top-left
    EXPECT_FLOAT_EQ(uv.corner[0].x, c.u0) << c.why;
    EXPECT_FLOAT_EQ(uv.corner[1].x, c.u1) << c.why;
    EXPECT_FLOAT_EQ(uv.corner[2].y, c.vTop) << c.why;
    EXPECT_FLOAT_EQ(uv.corner[0].y, c.vBottom) << c.why;
  }

  Image& empty = element(engine(), "Empty", {0, 0}, {400, 40}).addComponent<Image>();
  empty.setFillMethod(M::Horizontal);
  empty.setFillAmount(-0.2f);
  EXPECT_EQ(empty.fillAmount(), 0);
  EXPECT_TRUE(drawnBy(empty).empty()) << "an empty bar draws nothing";
}

// The picture is scaled by the smaller of 300/200 and 300/100, which is 1.5. That gives 300 x 150,
// centred with 75 free above and below.
TEST_F(UiCanvas, PreserveAspectFitsThePictureInsideTheRect) {
  Image& icon = element(engine(), "Icon", {0, 0}, {300, 300}).addComponent<Image>();
  icon.setSprite(std::make_shared<Texture>(200, 100));
  icon.setPreserveAspect(true);
  const UiBounds q = boundsOf(drawnBy(icon).at(0).quad);
  EXPECT_FLOAT_EQ(q.width(), 300);
  EXPECT_FLOAT_EQ(q.height(), 150);
  EXPECT_FLOAT_EQ(q.centre().y, 0);
}

// ---------------------------------------------------------------- text

TEST(UiTextLayout, BreaksAtSpacesNewlinesAndInsideOverlongWords) {
  // Ten pixels a character; continuation bytes of UTF-8 take no room.
  const MeasureText measure = [](std::string_view s) {
    // In UTF-8 a continuation byte has 10 as its top two bits. Leaving those out makes the
    // two-byte "é" count once, so its width is 10 and not 20.
    return 10 * static_cast<int>(std::count_if(s.begin(), s.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
  };
  struct Case { const char* text; int width; std::vector<std::string> lines; };
  // A width of 0 means no limit. "cut and" measures exactly 70 and stays on one line, so the limit
  // is inclusive, and the space at the break is dropped. A double newline leaves an empty line,
  // and an empty text still gives one line. An overlong word starts on a line of its own before it
  // is cut, so "a" stands alone.
  const Case cases[] = {
      {"cut and dry", 0, {"cut and dry"}},
      {"cut and dry", 70, {"cut and", "dry"}},
      {"wash\nrinse", 0, {"wash", "rinse"}},
      {"wash\n\nrinse", 200, {"wash", "", "rinse"}},
      {"shampooing", 40, {"sham", "pooi", "ng"}},
      {"a shampooing", 40, {"a", "sham", "pooi", "ng"}},
      {"crème brûlée", 60, {"crème", "brûlée"}},
      {"ééééé", 20, {"éé", "éé", "é"}},
      {"", 100, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(breakLines(c.text, c.width, measure), c.lines) << c.text << " @" << c.width;
}

TEST(UiTextLayout, ShortensALongLineInTheMiddleBetweenCharacters) {
  const MeasureText measure = [](std::string_view s) {
    return 10 * static_cast<int>(std::count_if(s.begin(), s.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
  };
  struct Case { const char* text; int width; std::string line; };
  // At 120 there is room for twelve characters. The ellipsis takes one and leaves eleven: five at
  // the front and six at the end, so the odd one goes to the end. At 130 it is six and six. When
  // not even the ellipsis fits, as at 5, it is returned alone.
  const Case cases[] = {
      {"/home/ada/Pictures", 180, "/home/ada/Pictures"},
      {"/home/ada/Pictures", 0, "/home/ada/Pictures"},
      {"/home/ada/Pictures/photo.png", 120, "/home\u2026to.png"},
      {"/home/ada/Pictures/photo.png", 130, "/home/\u2026to.png"},
      {"crème brûlée", 70, "crè\u2026lée"},
      {"ééééé", 40, "é\u2026éé"},
      {"shampoo", 5, "\u2026"},
  };
  for (const Case& c : cases) {
    const std::string line = shortenInTheMiddle(c.text, c.width, measure);
    EXPECT_EQ(line, c.line) << c.text << " @" << c.width;
    // Narrower rows are left out: 0 means no limit, and at 5 the ellipsis itself is 10 wide.
    if (c.width >= 10) EXPECT_LE(measure(line), c.width) << c.text;
  }
}

TEST_F(UiCanvas, TextDrawsItsGlyphsInItsColour) {
  Text& title = element(engine(), "Title", {0, 0}, {800, 120}).addComponent<Text>();
  title.setText("Level Complete");
  title.setFontSize(72);
  title.setColor({0.29f, 0.13f, 0.25f, 1});
  const auto quads = drawnBy(title);
  // The whole text comes as a single quad with the glyphs in its texture, coloured by the tint.
  ASSERT_EQ(quads.size(), 1u);
  ASSERT_NE(quads[0].texture, nullptr);
  // A rough lower bound: enough to tell real glyphs from an empty texture without depending on the
  // font's exact shapes.
  EXPECT_GT(opaquePixels(*quads[0].texture), 500);
  EXPECT_EQ(quads[0].tint, title.color());
  const UiBounds q = boundsOf(quads[0].quad);
  // A range from 64.8 to 108, because the exact line height depends on the font.
  EXPECT_GT(q.height(), 72 * 0.9f) << "fontSize is the height in reference pixels";
  EXPECT_LT(q.height(), 72 * 1.5f);
}

TEST_F(UiCanvas, WrappedTextTakesMoreLinesInANarrowerRect) {
  GameObject& o = element(engine(), "Body", {0, 0}, {1400, 400});
  Text& body = o.addComponent<Text>();
  body.setText("You styled three clients and earned plenty of coins for the salon.");
  body.setFontSize(34);
  body.setWrap(true);
  const UiBounds wide = boundsOf(drawnBy(body).at(0).quad);

  // size is a plain field written behind the Text's back, so the Text has to see the new width at
  // its next draw.
  o.getComponent<UiRect>()->size = {300, 400};
  const UiBounds narrow = boundsOf(drawnBy(body).at(0).quad);
  EXPECT_GE(narrow.height(), wide.height() * 3) << "at least three lines where one fitted";
  EXPECT_LE(narrow.width(), 300);

  body.setWrap(false);
  // One line again, shrunk toward its floor since it cannot fit 300 wide.
  EXPECT_LE(boundsOf(drawnBy(body).at(0).quad).height(), wide.height()) << "unwrapped, one line again";
}

TEST_F(UiCanvas, AlignmentPlacesTheTextInItsRect) {
  // The rect: 600 × 200 around (100, 0), so x -200..400, y -100..100.
  struct Case { TextAlignment alignment; float left, centreX, right; float top, centreY, bottom; };
  using A = TextAlignment;
  // Marks a side that the row doesn't pin. NaN isn't equal even to itself, so the checks below
  // must use isnan.
  const float any = NAN;
  // Each row pins one horizontal and one vertical value. y points up, so Upper is at 100 and Lower
  // at -100.
  const Case cases[] = {
      {A::UpperLeft, -200, any, any, 100, any, any},
      {A::UpperCenter, any, 100, any, 100, any, any},
      {A::MiddleRight, any, any, 400, any, 0, any},
      {A::MiddleCenter, any, 100, any, any, 0, any},
      {A::LowerLeft, -200, any, any, any, any, -100},
      {A::LowerRight, any, any, 400, any, any, -100},
  };
  for (const Case& c : cases) {
    Text& label = element(engine(), "Label", {100, 0}, {600, 200}).addComponent<Text>();
    label.setText("Style");
    label.setFontSize(40);
    label.setAlignment(c.alignment);
    const UiBounds q = boundsOf(drawnBy(label).at(0).quad);
    const std::string name = enumName(c.alignment);
    // Snapped to whole pixels, so within one.
    if (!std::isnan(c.left)) { EXPECT_NEAR(q.x0, c.left, 1) << name; }
    if (!std::isnan(c.centreX)) { EXPECT_NEAR(q.centre().x, c.centreX, 1) << name; }
    if (!std::isnan(c.right)) { EXPECT_NEAR(q.x1, c.right, 1) << name; }
    if (!std::isnan(c.top)) { EXPECT_NEAR(q.y1, c.top, 1) << name; }
    if (!std::isnan(c.centreY)) { EXPECT_NEAR(q.centre().y, c.centreY, 1) << name; }
    if (!std::isnan(c.bottom)) { EXPECT_NEAR(q.y0, c.bottom, 1) << name; }
  }
}

TEST(UiTextFailure, TextThatCannotBeRenderedIsLoggedOnceAndDrawsNothing) {
  testing_support::TestHost host(kFixtures);
  struct Case { const char* why; const char* font; int32_t size; const char* logged; };
  const Case cases[] = {
      {"a file that is no font", "fonts/not-a-font.ttf", 36, "cannot be loaded"},
      {"a size of nothing", "", 0, "font size 0"},
  };
  for (const Case& c : cases) {
    // Captures afresh for each row, so the count below can't include messages from the row before.
    testing_support::LogCapture log;
    Text& text = element(host.engine(), "Broken", {0, 0}, {300, 100}).addComponent<Text>();
    text.setFont(Asset<Font>(c.font));
    text.setFontSize(c.size);
    text.setText("Hello");
    // Drawing three times shows that the failure is remembered: the text stays blank and the
    // message isn't repeated with each frame.
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(drawnBy(text).empty()) << c.why;
    EXPECT_TRUE(log.contains(c.logged)) << c.why;
    // Counts only the lines about this object, so other messages in the log don't disturb the
    // result.
    const auto aboutIt = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
      return l.find("'Broken' is not drawn") != std::string::npos;
    });
    EXPECT_EQ(aboutIt, 1) << c.why;
  }
}

// ---------------------------------------------------------------- on screen

// A drawing host at 1280 × 720 (scale 2/3) on a black background.
class UiOnScreen : public ::testing::Test {
 protected:
  // Black lets a test take a pixel with any light in it as drawn by its element.
  UiOnScreen() { host.engine().service<Renderer>().setBackground({0, 0, 0, 1}); }
  // The output pixel showing a canvas point.
  testing_support::Rgb at(const Texture& frame, Vec2 world) {
    // Canvas points have their origin at the centre, so the camera turns them into output pixels;
    // the fraction is then cut off to pick one pixel.
    const Vec2 p = host.engine().service<Renderer>().camera().worldToOutput(world);
    return testing_support::pixelAt(frame, static_cast<int>(p.x), static_cast<int>(p.y));
  }

  testing_support::TestHost host{{}, {}, 60, testing_support::Screen{}};
};

TEST_F(UiOnScreen, AHalfFilledBarShowsItsLeftHalf) {
  Image& bar = element(host.engine(), "Bar", {0, 0}, {800, 60}).addComponent<Image>();
  bar.setColor({1, 0, 0, 1});
  bar.setFillMethod(ImageFillMethod::Horizontal);
  bar.setFillAmount(0.5f);
  const auto frame = host.drawFrame();
  const testing_support::Rgb red = testing_support::Rgb::hex(0xFF0000), black = testing_support::Rgb::hex(0);
  struct Case { Vec2 point; testing_support::Rgb shows; };
  // The bar covers x -400..400 and y -30..30, and half of it ends at x 0. The points at -10 and 10
  // stand close on either side of that edge, and (-200, 40) is just above the bar.
  const Case cases[] = {{{-390, 0}, red}, {{-10, 20}, red}, {{10, -20}, black}, {{390, 0}, black}, {{-200, 40}, black}};
  for (const Case& c : cases) {
    const auto got = at(*frame, c.point);
    EXPECT_EQ(got.text(), c.shows.text()) << "at (" << c.point.x << ", " << c.point.y << ")";
  }
}

TEST_F(UiOnScreen, TextShowsItsGlyphsInItsColour) {
  Text& word = element(host.engine(), "Word", {0, 0}, {800, 200}).addComponent<Text>();
  word.setText("Snip & Style");
  word.setFontSize(96);
  word.setColor({1, 0.36f, 0.54f, 1});
  const auto frame = host.drawFrame();
  int inColour = 0, lit = 0;
  for (int y = 0; y < frame->height(); ++y)
    for (int x = 0; x < frame->width(); ++x) {
      const auto p = testing_support::pixelAt(*frame, x, y);
      // Includes the dim edge pixels, where the glyph blends into the black.
      if (p.r + p.g + p.b > 0) ++lit;
      // The text's colour in bytes: 0.36 x 255 is about 92 and 0.54 x 255 about 138, with 4 to
      // spare for rounding.
      if (std::abs(p.r - 255) <= 4 && std::abs(p.g - 92) <= 4 && std::abs(p.b - 138) <= 4) ++inColour;
    }
  EXPECT_GT(inColour, 2000) << "glyph cores in the text's colour";
  // A filled box in another shade would raise lit and not inColour. The factor of 3 leaves room
  // for the blended edges of thin strokes.
  EXPECT_LT(lit, inColour * 3) << "the glyphs, not a box around them";
}

TEST(UiShowcase, TheFixtureSceneShowsItsBarFilledAndItsRetryDimmed) {
  testing_support::TestHost host(kFixtures, {}, 60, testing_support::Screen{});
  ASSERT_TRUE(host.load("Showcase"));
  const auto frame = host.drawFrame();
  const Camera& camera = host.engine().service<Renderer>().camera();
  struct Case { const char* what; Vec2 point; testing_support::Rgb shows; };
  // The first two points lie at the same height on either side of the bar's middle, so together
  // they show both the fill and where it stops.
  const Case cases[] = {
      {"the filled half of the bar", {-200, 10}, testing_support::Rgb::hex(0xFF5C8A)},
      {"the empty half of the bar", {200, 10}, testing_support::Rgb::hex(0xD9C8F5)},
      {"Retry's mint at half strength over the pink card", {330, -200}, {218, 217, 217}},
  };
  // The points are canvas positions, so they go through the camera before the frame is read; the
  // tolerance of 4 a channel allows for rounding in the blend.
  for (const Case& c : cases) {
    const Vec2 p = camera.worldToOutput(c.point);
    EXPECT_TRUE(testing_support::looksLike(*frame, static_cast<int>(p.x), static_cast<int>(p.y), c.shows, 4))
        << c.what;
  }
}

}  // namespace
}  // namespace engine
