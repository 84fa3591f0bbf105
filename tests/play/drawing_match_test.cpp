// The default drawing takes short cuts (pictures scaled once to their size on
// screen, trimmed of their transparent margins, opaque ones copied without
// blending, unchanged frames left as they were); the plain drawing takes
// none. On every state of the game (tests/support/game_states.h, the list
// the benchmarks time), at the sizes the speed goals are set at, and on the
// main screens at odd sizes too, the two must show the same picture. Each case prints how far apart they are;
// when they do not match, both pictures and a map of where they differ are
// written to a temporary folder whose path is printed.
//
// Besides: a picture moved a few pixels or hidden does not match, so the
// comparison can fail; and a frame read back through the runner after a
// frame where nothing changed, or where one picture did, shows what drawing
// that state anew shows (a frame left as it was must still be the right one).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/screen_space.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sdl_frontend.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/ui/image.h"
#include "engine/runner/runner.h"
#include "game/game_types.h"
#include "game/salon/salon_level_screen.h"
#include "tests/support/drawing_match.h"
#include "tests/support/game_states.h"
#include "tests/support/picture_difference.h"
#include "tests/support/test_host.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PictureDifference;

// What still counts as the same picture. An upright picture scaled once
// ahead holds the very pixels SDL's stretch gives, so most screens match to
// the level; a turned picture is filled from the trimmed copy, whose texels
// SDL's triangle filler picks one over along edges, and an opaque picture
// copied rather than blended rounds a level or two. A picture moved, missing,
// cut short or drawn in the wrong order changes whole areas, even when each
// picture may be a pixel off: that is what the second figure counts.
using testing_support::kDifferingLevels;
using game_states::GameState;
using game_states::StateRun;

struct OutputSize {
  int width, height;
};
void PrintTo(OutputSize size, std::ostream* out) { *out << size.width << " x " << size.height; }
// The sizes the speed goals are set at: everything scaled down, and the
// reference size.
const OutputSize kGoalSizes[] = {{1280, 720}, {1920, 1080}};
// And for the main screens: a scale that is no simple fraction, and black
// bars above and below.
const OutputSize kOddSizes[] = {{1366, 768}, {1024, 768}};
const char* const kMainScreens[] = {"Splash",        "MainMenu",        "LevelSelection",     "SalonShower",
                                    "FashionStudio", "ContestDressing", "StudioRewardedVideo"};

const std::vector<GameState>& mainScreens() {
  static const std::vector<GameState> states = [] {
    std::vector<GameState> s;
    for (const char* name : kMainScreens) s.push_back(game_states::gameState(name));
    return s;
  }();
  return states;
}

bool matches(const PictureDifference& d) { return testing_support::drawingsMatch(d); }

constexpr int kFps = StateRun::kFps;

game_states::StateRunOptions optionsAt(OutputSize size) {
  return {.width = size.width, .height = size.height, .content = (fs::path(SALON_SOURCE_DIR) / "content").string()};
}

// Reaches the state in a fresh run; its failure says where it went wrong.
std::unique_ptr<StateRun> reach(const GameState& state, OutputSize size) {
  std::unique_ptr<StateRun> run = game_states::reachState(state, optionsAt(size));
  // The frame before the comparison is drawn, the default way.
  if (run->failure.empty()) {
    run->renderer().requestFrame();
    run->runner().frame();
  }
  return run;
}

// The state as it is, drawn now one way and read back. Null, with `failure`
// set, when nothing new was drawn or it could not be read.
std::shared_ptr<engine::Texture> drawNow(engine::Renderer& renderer, bool plain, std::string& failure) {
  renderer.setPlainDrawing(plain);
  const int64_t rendered = renderer.framesRendered();
  renderer.drawFrame();
  // A frame left as it was would show the other way's picture: no comparison.
  if (renderer.framesRendered() != rendered + 1) {
    failure = std::string("drawFrame did not render the ") + (plain ? "plain" : "default") + " drawing";
    return nullptr;
  }
  std::shared_ptr<engine::Texture> picture = renderer.readScreen();
  if (!picture) failure = "the screen could not be read back";
  return picture;
}

struct Named {
  const char* name;  // of its file, without ".png"
  const engine::Texture& picture;
};

// The two pictures of a mismatch and where they differ, in a folder of their
// own that is kept.
std::string keepPictures(const std::string& name, Named expected, Named drawn) {
  const fs::path dir = testing_support::uniqueTempDir("drawing-mismatch-" + name);
  std::string error;
  std::string said = "pictures in " + dir.string();
  const std::shared_ptr<engine::Texture> map =
      testing_support::differencePicture(expected.picture, drawn.picture, kDifferingLevels);
  if (!testing_support::writePng(expected.picture, dir / (std::string(expected.name) + ".png"), error) ||
      !testing_support::writePng(drawn.picture, dir / (std::string(drawn.name) + ".png"), error) ||
      (map && !testing_support::writePng(*map, dir / "difference.png", error)))
    said += " (not all written: " + error + ")";
  return said;
}

std::string sizeName(OutputSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// ---------------------------------------------------------------- plain and default alike

class DrawingMatch : public ::testing::TestWithParam<std::tuple<GameState, OutputSize>> {};

TEST_P(DrawingMatch, DefaultDrawingShowsThePlainPicture) {
  const auto& [screen, size] = GetParam();
  const std::string name = screen.name + "_" + sizeName(size);
  const std::unique_ptr<StateRun> run = reach(screen, size);
  ASSERT_EQ(run->failure, "");

  std::string failure;
  const std::shared_ptr<engine::Texture> plain = drawNow(run->renderer(), true, failure);
  ASSERT_TRUE(plain) << failure;
  const std::shared_ptr<engine::Texture> fast = drawNow(run->renderer(), false, failure);
  ASSERT_TRUE(fast) << failure;
  ASSERT_EQ(fast->width(), size.width);
  ASSERT_EQ(fast->height(), size.height);

  const PictureDifference d = testing_support::measureDifference(*plain, *fast, kDifferingLevels);
  std::printf("drawing match %s: %s\n", name.c_str(), d.text().c_str());
  RecordProperty("differing_pixels", static_cast<int>(d.differingPixels));
  RecordProperty("mean_levels", std::to_string(d.meanAbsolute));
  RecordProperty("largest_levels", d.largest);
  RecordProperty("differing_pixels_beyond_a_pixel", static_cast<int>(d.differingBeyondAPixel));
  EXPECT_TRUE(matches(d)) << name << ": " << d.text() << "; " << keepPictures(name, {"plain", *plain}, {"default", *fast});
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<GameState, OutputSize>>& info) {
  return std::get<0>(info.param).name + "_" + sizeName(std::get<1>(info.param));
}

// Every state of the game at the sizes the speed goals are set at; the main
// screens at the odd sizes too.
INSTANTIATE_TEST_SUITE_P(GameScreens, DrawingMatch,
                         ::testing::Combine(::testing::ValuesIn(game_states::gameStates()),
                                            ::testing::ValuesIn(kGoalSizes)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(GameScreensOddSizes, DrawingMatch,
                         ::testing::Combine(::testing::ValuesIn(mainScreens()), ::testing::ValuesIn(kOddSizes)),
                         caseName);

// ---------------------------------------------------------------- nothing decoded twice

// While a screen is reached and then played on for a few seconds, drawn
// every frame, no picture file is decoded a second time: a picture an
// animation or a button swaps in and out stays loaded for the scene. (The
// splash screen leaves by itself too soon to play on; a screen reached
// through other scenes is held to it from when it was reached.)
class DecodesOnce : public ::testing::TestWithParam<GameState> {};

TEST_P(DecodesOnce, NoPictureIsReadAgainWhileTheScreenPlays) {
  const GameState& screen = GetParam();
  const std::unique_ptr<StateRun> run = reach(screen, {1280, 720});
  ASSERT_EQ(run->failure, "");
  const std::map<fs::path, int64_t> reached = engine::Texture::fileDecodes();
  for (int i = 0; i < 4 * kFps; ++i) {
    run->renderer().requestFrame();
    run->runner().frame();
  }
  ASSERT_EQ(run->sceneName(), screen.scene);
  for (const auto& [file, decodes] : engine::Texture::fileDecodes()) {
    // A run through several scenes reads a picture once in each.
    if (screen.start.empty()) {
      EXPECT_LE(decodes, 1) << file.string();
    }
    const auto before = reached.find(file);
    EXPECT_LE(decodes - (before == reached.end() ? 0 : before->second), before == reached.end() ? 1 : 0)
        << file.string() << " read again while the screen played on";
  }
}

INSTANTIATE_TEST_SUITE_P(GameScreens, DecodesOnce, ::testing::ValuesIn(mainScreens().begin() + 1, mainScreens().end()),
                         [](const auto& info) { return info.param.name; });

// A level restarted in the same room reads none of its pictures from their
// files again: the old scene's stay loaded until the new one took them over.
TEST(DecodesOnceAcrossARestart, ARestartedLevelReadsNoPictureAgain) {
  StateRun run("SalonMode1", optionsAt({1280, 720}));
  ASSERT_EQ(run.failure, "");
  game_states::gameState("SalonShower").reach(run);
  ASSERT_EQ(run.failure, "");
  run.renderer().requestFrame();
  run.runner().frame();
  const std::map<fs::path, int64_t> before = engine::Texture::fileDecodes();
  const engine::Scene* old = &run.engine().activeScene();
  engine::GameObject* controller = run.find("LevelScreen/Controller");
  ASSERT_TRUE(controller);
  controller->getComponent<ZEM_GameController>()->RetryLevel();
  for (int i = 0; i < 10 * kFps && &run.engine().activeScene() == old; ++i) run.frames(1);
  ASSERT_NE(&run.engine().activeScene(), old) << "the level did not start again";
  for (int i = 0; i < 2 * kFps; ++i) {
    run.renderer().requestFrame();
    run.runner().frame();
  }
  for (const auto& [file, decodes] : engine::Texture::fileDecodes()) {
    const auto was = before.find(file);
    if (was != before.end()) {
      EXPECT_EQ(decodes, was->second) << file.string() << " read again";
    }
  }
}

// The salon's loading panel (its full-screen backdrop, the bar, the title)
// was made ready while the level played: the Retry press that shows it
// decodes no picture and makes no scaled copy on its frame.
TEST(DecodesOnceAcrossARestart, APreparedLoadingPanelShowsWithoutReadingOrCopying) {
  StateRun run("SalonMode1", optionsAt({1280, 720}));
  ASSERT_EQ(run.failure, "");
  game_states::gameState("SalonShower").reach(run);
  ASSERT_EQ(run.failure, "");
  for (int i = 0; i < 3; ++i) {
    run.renderer().requestFrame();
    run.runner().frame();
  }
  engine::GameObject* controller = run.find("LevelScreen/Controller");
  ASSERT_TRUE(controller);
  const Gameplay_UI& ui = controller->getComponent<ZEM_GameController>()->gameplay_UI;
  ASSERT_FALSE(ui.loadingPanel->activeInHierarchy());
  const std::map<fs::path, int64_t> before = engine::Texture::fileDecodes();
  const int64_t copies = run.renderer().scaledCopiesMade();
  controller->getComponent<ZEM_GameController>()->RetryLevel();
  ASSERT_TRUE(ui.loadingPanel->activeInHierarchy());
  run.renderer().requestFrame();
  run.runner().frame();
  EXPECT_GT(run.renderer().drawnCount(), 0u);
  EXPECT_EQ(engine::Texture::fileDecodes(), before) << "a picture of the panel was read on its first show";
  EXPECT_EQ(run.renderer().scaledCopiesMade(), copies) << "the panel's first show made scaled copies";
}

// ---------------------------------------------------------------- the comparison can fail

struct Spoiler {
  const char* what;
  std::function<void(engine::GameObject&)> spoil;
};

// The menu's title badge, spoiled after the plain drawing of a frame and
// before its second drawing, at the reference size (a reference pixel is a
// pixel). The second drawing is plain too, so the comparison is shown able
// to fail whatever the default drawing does, and the default one, as the
// cases above compare.
TEST(DrawingMatchControl, ASpoiledPictureDoesNotMatch) {
  const Spoiler spoilers[] = {
      {"moved 3 pixels right",
       [](engine::GameObject& o) { o.setLocalPosition(o.localPosition() + engine::Vec3{3, 0, 0}); }},
      {"hidden", [](engine::GameObject& o) { o.setActive(false); }},
  };
  for (const Spoiler& s : spoilers) {
    for (const bool secondPlain : {true, false}) {
      const std::string what = std::string("badge ") + s.what + (secondPlain ? ", plain" : ", default");
      SCOPED_TRACE(what);
      const std::unique_ptr<StateRun> run = reach(game_states::gameState("MainMenu"), {1920, 1080});
      ASSERT_EQ(run->failure, "");
      engine::GameObject* badge = run->find("Canvas/Menu/Badge");
      ASSERT_TRUE(badge && badge->activeInHierarchy());

      std::string failure;
      const std::shared_ptr<engine::Texture> plain = drawNow(run->renderer(), true, failure);
      ASSERT_TRUE(plain) << failure;
      s.spoil(*badge);
      const std::shared_ptr<engine::Texture> spoiled = drawNow(run->renderer(), secondPlain, failure);
      ASSERT_TRUE(spoiled) << failure;

      const PictureDifference d = testing_support::measureDifference(*plain, *spoiled, kDifferingLevels);
      std::printf("drawing match control, %s: %s\n", what.c_str(), d.text().c_str());
      EXPECT_FALSE(matches(d)) << what << " still counts as the same picture: " << d.text();
    }
  }
}

// ---------------------------------------------------------------- frames read back through the runner

// The frame drawn in the coming step, as a headless screenshot takes it.
std::shared_ptr<engine::Texture> readThroughRunner(StateRun& run) {
  std::shared_ptr<engine::Texture> frame;
  dynamic_cast<engine::SdlFrontend&>(*run.runner().frontend()).readNextFrame([&](std::shared_ptr<engine::Texture> drawn) { frame = std::move(drawn); });
  run.runner().frame();
  return frame;
}

struct BetweenFrames {
  const char* what;
  const char* path;  // the object changed; null: nothing changes
  std::function<void(engine::GameObject&)> change;
};

// Two frames in a row read back through the runner, the default way, on the
// level selection, which holds still once it is in: the second shows what
// drawing that state anew shows, whether nothing changed in between (a frame
// that may be left as it was) or one picture did.
TEST(DrawingMatchNextFrame, ReadBackShowsTheFrameAsItIs) {
  const BetweenFrames cases[] = {
      {"nothing changed", nullptr, nullptr},
      {"the guest hidden", "Canvas/UI/Carousel/Panel0/Guest", [](engine::GameObject& o) { o.setActive(false); }},
      {"the play button moved 100 pixels right", "Canvas/UI/Carousel/Panel0/Play",
       [](engine::GameObject& o) { o.setLocalPosition(o.localPosition() + engine::Vec3{100, 0, 0}); }},
      {"the play button recoloured", "Canvas/UI/Carousel/Panel0/Play",
       [](engine::GameObject& o) { o.getComponent<engine::Image>()->setColor({0.2f, 0.9f, 0.3f, 1}); }},
      {"the guest given another picture", "Canvas/UI/Carousel/Panel0/Guest/Figure0/Body",
       [](engine::GameObject& o) {
         o.getComponent<engine::Image>()->setSprite(engine::Asset<engine::Texture>("art/ui/panel_card.png"));
       }},
  };
  for (const BetweenFrames& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<StateRun> run = reach(game_states::gameState("LevelSelection"), {1280, 720});
    ASSERT_EQ(run->failure, "");
    const std::shared_ptr<engine::Texture> first = readThroughRunner(*run);
    ASSERT_TRUE(first);
    if (c.path) {
      engine::GameObject* o = run->find(c.path);
      ASSERT_TRUE(o) << c.path;
      c.change(*o);
    }
    const std::shared_ptr<engine::Texture> second = readThroughRunner(*run);
    ASSERT_TRUE(second);
    std::string failure;
    const std::shared_ptr<engine::Texture> anew = drawNow(run->renderer(), false, failure);
    ASSERT_TRUE(anew) << failure;

    const PictureDifference d = testing_support::measureDifference(*anew, *second, kDifferingLevels);
    const PictureDifference sinceFirst = testing_support::measureDifference(*first, *second, kDifferingLevels);
    std::printf("drawing match next frame, %s: %s; since the first frame: %s; frames left as they were: %lld\n",
                c.what, d.text().c_str(), sinceFirst.text().c_str(),
                static_cast<long long>(run->renderer().framesUnchanged()));
    EXPECT_TRUE(matches(d)) << d.text() << "; " << keepPictures("next-frame", {"drawn-anew", *anew}, {"read-back", *second});
    // The change must show, or this case could not tell a stale frame.
    if (c.path) EXPECT_FALSE(matches(sinceFirst)) << "the change does not show: " << sinceFirst.text();
    else EXPECT_TRUE(matches(sinceFirst)) << "the screen moved by itself: " << sinceFirst.text();
  }
}

// ---------------------------------------------------------------- the measure itself

// A 40 × 30 grey picture with a white 10 × 10 square at (x, y), or none.
engine::Texture squareAt(int x, int y) {
  engine::Texture t(40, 30);
  for (int py = 0; py < t.height(); ++py)
    for (int px = 0; px < t.width(); ++px) {
      const bool in = x >= 0 && px >= x && px < x + 10 && py >= y && py < y + 10;
      uint8_t* p = t.pixels() + (static_cast<size_t>(py) * t.width() + px) * 4;
      p[0] = p[1] = p[2] = in ? 255 : 100;
      p[3] = 255;
    }
  return t;
}

TEST(PictureDifference, TellsEdgesAPixelOffFromPicturesMovedOrMissing) {
  struct Case {
    const char* what;
    engine::Texture other;
    size_t differing, beyondAPixel;
  };
  const engine::Texture base = squareAt(10, 10);
  const Case cases[] = {
      {"the same", squareAt(10, 10), 0, 0},
      {"one pixel right: two columns differ, none beyond", squareAt(11, 10), 20, 0},
      // Beyond: the two columns furthest from the other square, and the
      // next one except where the corners' grey is within a pixel.
      {"three pixels right", squareAt(13, 10), 60, 56},
      {"missing", squareAt(-1, 0), 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PictureDifference d = testing_support::measureDifference(base, c.other, kDifferingLevels);
    ASSERT_TRUE(d.sameSize);
    EXPECT_EQ(d.differingPixels, c.differing);
    EXPECT_EQ(d.differingBeyondAPixel, c.beyondAPixel);
    EXPECT_NEAR(d.meanAbsolute, c.differing * 155.0 * 3 / (40 * 30 * 4), 1e-9);
  }
  EXPECT_FALSE(testing_support::measureDifference(base, engine::Texture(30, 40), kDifferingLevels).sameSize);
  EXPECT_FALSE(testing_support::differencePicture(base, engine::Texture(30, 40), kDifferingLevels));
}

}  // namespace
