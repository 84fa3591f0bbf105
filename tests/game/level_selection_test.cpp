// Level selection: the endless level carousel, the level buttons and the two
// ways back to the menu; the phase carousel; the panels' slide.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/gfx/ui/image.h"
#include "game/core/game_manager.h"
#include "game/game_types.h"
#include "game/screens/handle_phase.h"
#include "game/screens/mrs_manager.h"
#include "game/screens/velmora_level_selection.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::LogCapture;
using testing_support::TestHost;

const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/menus";
constexpr int kSlideFrames = 13;  // a 0.2 s slide at 60 frames a second, and a frame to spare

struct LevelsHost : TestHost {
  explicit LevelsHost(const std::string& scene = "MyLevelSelection") : TestHost(kContent, registerGameTypes) {
    if (!load(scene)) throw std::runtime_error("cannot load " + scene);
    step();
  }
  std::string scene() { return engine().scenes().activeSceneName(); }
  int framesUntil(const std::string& name, int maxFrames = 600) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
      step();
      if (scene() == name) return frame;
    }
    return -1;
  }
  engine::Vec3 at(const std::string& path) { return object(path).localPosition(); }
  VELMORA_LevelSelection& levels() { return component<VELMORA_LevelSelection>("LevelSelection"); }
};

void expectAt(engine::Vec3 got, float x, float y, const std::string& what) {
  EXPECT_NEAR(got.x, x, 1e-3f) << what;
  EXPECT_NEAR(got.y, y, 1e-3f) << what;
  EXPECT_NEAR(got.z, 0, 1e-3f) << what;
}

std::string panel(int i) { return "Canvas/UI/Carousel/Panel" + std::to_string(i); }

TEST(LevelCarousel, ArrowsTurnTheThreePanelsEndlesslyBothWays) {
  struct Press { const char* arrow; int middle; int out; float outX; };
  const std::vector<Press> presses = {
      {"Canvas/UI/Right", 1, 0, -1300}, {"Canvas/UI/Right", 2, 1, -1300}, {"Canvas/UI/Right", 0, 2, -1300},
      {"Canvas/UI/Left", 2, 0, 1300},   {"Canvas/UI/Left", 1, 2, 1300}};
  LevelsHost host;
  for (const Press& p : presses) {
    const std::string what = std::string(p.arrow) + " to " + std::to_string(p.middle);
    host.click(p.arrow);
    host.step(kSlideFrames);
    EXPECT_EQ(host.levels().selectedIndex, p.middle) << what;
    EXPECT_EQ(GameManager::Instance().selectedPlayer, p.middle) << what;
    expectAt(host.at(panel(p.middle)), 0, 67, what + ": the new panel in the middle");
    expectAt(host.at(panel(p.out)), p.outX, 67, what + ": the old one out to the side");
  }
}

TEST(LevelCarousel, TheNewPanelComesInFromTheFarSide) {
  LevelsHost host;
  host.click("Canvas/UI/Left");  // from 0 to the last panel
  host.step(6);                  // half way
  EXPECT_EQ(host.levels().selectedIndex, 2);
  const engine::Vec3 coming = host.at(panel(2));
  EXPECT_LT(coming.x, -300) << "panel 2 slides in from the left";
  EXPECT_GT(host.at(panel(0)).x, 300) << "panel 0 slides out to the right";
}

TEST(LevelCarousel, PressesDuringASlideLandWhereTheLastOneSent) {
  LevelsHost host;
  host.click("Canvas/UI/Right");
  host.click("Canvas/UI/Right");  // panel 1 is still on its way in
  host.step(kSlideFrames);
  expectAt(host.at(panel(2)), 0, 67, "panel 2");
  expectAt(host.at(panel(1)), -1300, 67, "panel 1");
  expectAt(host.at(panel(0)), -1300, 67, "panel 0");
}

TEST(LevelCarousel, UnsetPanelsAndAStrayStartIndexAreLeftOut) {
  LogCapture log;
  LevelsHost host("GappyLevels");  // modesInfo: Panel0, none, Panel2; selectedIndex 7
  EXPECT_TRUE(log.contains("panel 1 is not set"));
  EXPECT_EQ(host.levels().selectedIndex, 0);
  ASSERT_EQ(host.levels().mRS_Managers.size(), 2u);
  host.click("Canvas/UI/Right");
  host.step(kSlideFrames);
  expectAt(host.at(panel(2)), 0, 67, "the second panel there is");
  host.click("Canvas/UI/Right");
  host.step(kSlideFrames);
  expectAt(host.at(panel(0)), 0, 67, "round to the first");
  EXPECT_EQ(GameManager::Instance().selectedPlayer, 0);
}

TEST(LevelSelection, LevelButtonsOpenTheirSalonAfterFourSeconds) {
  struct Case { int button; const char* scene; };
  for (const Case& c : {Case{0, "SalonMode3"}, Case{1, "SalonMode2"}, Case{2, "SalonMode1"}}) {
    LevelsHost host;
    for (int i = 0; i < c.button; ++i) host.click("Canvas/UI/Right");
    host.step(kSlideFrames);
    host.click(panel(c.button) + "/Play");
    EXPECT_FALSE(host.object("Canvas/UI").activeSelf()) << c.scene;
    EXPECT_TRUE(host.object("Canvas/Loading").activeSelf()) << c.scene;
    EXPECT_EQ(static_cast<int>(host.levels().loadLevel), c.button);
    EXPECT_NEAR(host.framesUntil(c.scene), 4 * 60 - 1, 2) << c.scene;
  }
}

TEST(LevelSelection, MenuAndBackReturnToTheMainMenuAfterThreeSeconds) {
  struct Case { const char* button; bool interfaceStays; };
  for (const Case& c : {Case{"Canvas/UI/Menu", false}, Case{"Canvas/UI/Back", true}}) {
    LevelsHost host;
    host.click(c.button);
    EXPECT_EQ(host.object("Canvas/UI").activeSelf(), c.interfaceStays) << c.button;
    EXPECT_TRUE(host.object("Canvas/Loading").activeSelf()) << c.button;
    EXPECT_NEAR(host.framesUntil("MyMainMenu"), 3 * 60, 2) << c.button;
  }
}

// Back leaves the level buttons up; a press on one must not start a second bar.
TEST(LevelSelection, TheFirstWayOutTakenIsTheOneFollowed) {
  LevelsHost host;
  host.click("Canvas/UI/Back");
  host.step(30);
  const float fill = host.component<engine::Image>("Canvas/Loading/Fill").fillAmount();
  host.click(panel(0) + "/Play");
  // A second bar would restart the fill from 0, then fill it twice as fast.
  const float after = host.component<engine::Image>("Canvas/Loading/Fill").fillAmount();
  EXPECT_GT(after, fill);
  EXPECT_LT(after, fill + 3.0f / 180) << "the bar goes on filling from where it was, at its own pace";
  EXPECT_GT(host.framesUntil("MyMainMenu", 200), 0);
}

TEST(LevelSelection, AButtonWithoutASalonOpensNothing) {
  for (int button : {-1, 3}) {
    LevelsHost host;
    LogCapture log;
    host.levels().SelectItem(button);
    EXPECT_TRUE(log.contains("has no salon scene")) << button;
    EXPECT_FALSE(host.object("Canvas/Loading").activeSelf()) << button;
    host.step(300);
    EXPECT_EQ(host.scene(), "MyLevelSelection") << button;
  }
}

TEST(PhaseCarousel, TheRightArrowHidesAtTheLastPanelAndComesBackOnlyFromTheFirst) {
  struct Press { const char* arrow; int middle; bool rightShown; };
  const std::vector<Press> presses = {
      {"Canvas/Right", 1, false},  // the last panel: nothing further right
      {"Canvas/Left", 0, false},   // from panel 1 the arrow stays as it was
      {"Canvas/Left", 0, true},    // from panel 0: shown, panel 0 slides in again
  };
  LevelsHost host("Phases");
  for (const Press& p : presses) {
    const std::string what = std::string(p.arrow) + " to " + std::to_string(p.middle);
    host.click(p.arrow);
    host.step(kSlideFrames);
    EXPECT_EQ(host.component<HandlePhase>("Phases").selectedIndex, p.middle) << what;
    EXPECT_EQ(GameManager::Instance().selectedPlayer, p.middle) << what;
    EXPECT_EQ(host.object("Canvas/Right").activeSelf(), p.rightShown) << what;
    expectAt(host.at("Canvas/Row/Phase" + std::to_string(p.middle)), 0, 0, what);
  }
  expectAt(host.at("Canvas/Row/Phase1"), 2300, 0, "panel 1 went out to the right");
}

TEST(PanelMove, LoopsAndTimeStreams) {
  struct Case { LoopType loop; bool realTime; float timeScale; int frames; float x; };
  const std::vector<Case> cases = {
      {LoopType::none, false, 1, 90, 600},      // arrives and stays
      {LoopType::pingPong, false, 1, 50, 200},  // on its way back
      {LoopType::loop, false, 1, 50, 400},      // started over from 0
      {LoopType::none, false, 0, 60, 0},        // game time stands still
      {LoopType::none, true, 0, 60, 600},       // real time goes on
  };
  for (const Case& c : cases) {
    LevelsHost host;
    host.engine().time().timeScale = c.timeScale;
    auto& mover = host.component<MRS_Manager>(panel(1));
    host.object(panel(1)).setLocalPosition({0, 0, 0});
    mover.MoveTo({600, 0, 0}, 0.5f, true, c.realTime, engine::Ease::Linear, c.loop);
    host.step(c.frames);
    EXPECT_NEAR(host.at(panel(1)).x, c.x, 12) << static_cast<int>(c.loop) << " after " << c.frames;
  }
}

// The game's own level selection: it loads, and its arrows turn its panels.
TEST(LevelSelection, TheGamesSceneLoadsAndTurns) {
  TestHost host({}, registerGameTypes);
  LogCapture log;
  ASSERT_TRUE(host.load("MyLevelSelection")) << (log.lines.empty() ? "" : log.lines.front());
  host.step();
  auto& levels = host.component<VELMORA_LevelSelection>("LevelSelection");
  EXPECT_EQ(levels.mRS_Managers.size(), 3u);
  host.click("Canvas/UI/Right");
  host.step(kSlideFrames);
  EXPECT_EQ(levels.selectedIndex, 1);
  expectAt(host.object("Canvas/UI/Carousel/Panel1").localPosition(), 0, 67, "the game's panel 1");
}

}  // namespace
