// Ways out of a screen: each bar reaches its target, and a target that
// cannot be opened gives the screen back instead of stranding the player.
#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "game/game_types.h"
#include "game/screens/screen_exit.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::TestHost;

// Each test opens the fixture scene Start in a host, calls leave with a kind of bar and a target
// given by name or build position, then steps frames and checks which scene is active. While the
// exit runs, leaving() is true and further presses are refused; a failed target ends in
// onGivenBack, which the host counts. The step counts rest on 60 steps to a second. The host's
// owner pointer belongs to the Start screen, so it is used only while that scene is active.
const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/exit";

// Holds a ScreenExit and nothing else, so leaving can be tried without a real screen's own
// behaviour.
class ExitOwner : public engine::Component {
  ENGINE_COMPONENT(ExitOwner)
 public:
  ScreenExit exit;
};

struct ExitHost : TestHost {
  ExitHost() : TestHost(kContent, registerGameTypes) {
    load("Start");
    owner = &object("Screen").addComponent<ExitOwner>();
    // The callback keeps the host's address, so a host must stay where it was built and not be
    // copied or moved.
    owner->exit.onGivenBack = [this] { ++givenBack; };
  }
  engine::Ref<engine::Image> fill() { return component<engine::Image>("Canvas/Loading/Fill"); }
  engine::Ref<engine::Text> percent() { return component<engine::Text>("Canvas/Loading/Percent"); }
  // The order matters: the interface first, the loading panel second.
  LoadingPanels panels() { return {object("Canvas/Ui"), object("Canvas/Loading")}; }
  bool leave(SceneTarget target, ExitBar bar) { return owner->exit.leave(*owner, std::move(target), bar, panels()); }
  std::string scene() { return engine().scenes().activeSceneName(); }

  ExitOwner* owner = nullptr;
  int givenBack = 0;
};

// Names a kind of bar before a host exists. A real ExitBar may need the fill image of a loaded
// scene, so barOf builds it later, once for each host.
enum class Bar { Now, Background, Timed, Tweened, Progress };

ExitBar barOf(Bar kind, ExitHost& host) {
  switch (kind) {
    case Bar::Now: return ExitBar::now();
    case Bar::Background: return ExitBar::background();
    case Bar::Timed: return ExitBar::timed(host.fill(), 1);
    case Bar::Tweened: return ExitBar::tweened(host.fill(), 0.5f);
    case Bar::Progress: return ExitBar::progress(host.fill(), host.percent(), 0.5f);
  }
  return {};
}

const char* nameOf(Bar kind) {
  // Indexed by the enum's value, so a new kind needs its name at the same position here, and an
  // entry in kBars to be tested.
  const char* names[] = {"now", "background", "timed", "tweened", "progress"};
  return names[static_cast<int>(kind)];
}

constexpr Bar kBars[] = {Bar::Now, Bar::Background, Bar::Timed, Bar::Tweened, Bar::Progress};

TEST(ScreenExit, EveryBarReachesItsTarget) {
  for (Bar kind : kBars) {
    // Position 1 and the name must lead to the same scene.
    for (const SceneTarget& target : {SceneTarget{std::string("MyMainMenu")}, SceneTarget{1}}) {
      ExitHost host;
      ASSERT_TRUE(host.leave(target, barOf(kind, host))) << nameOf(kind);
      EXPECT_TRUE(host.owner->exit.leaving());
      // 120 steps are two seconds, twice the longest bar, so reaching the limit means the exit did
      // not happen.
      host.stepUntil([&] { return host.scene() != "Start"; }, 120);
      EXPECT_EQ(host.scene(), "MyMainMenu") << nameOf(kind) << " to " << describeTarget(target);
      EXPECT_EQ(host.givenBack, 0);
    }
  }
}

// A scene without its bar: the player still gets where she pressed for.
TEST(ScreenExit, AMissingBarStillLeaves) {
  for (ExitBar bar : {ExitBar::timed(nullptr, 1), ExitBar::tweened(nullptr, 0.5f)}) {
    ExitHost host;
    // Made before leave, so that a message logged during the call itself is caught.
    testing_support::LogCapture logs;
    ASSERT_TRUE(host.leave(std::string("MyMainMenu"), bar));
    host.stepUntil([&] { return host.scene() != "Start"; }, 120);
    EXPECT_EQ(host.scene(), "MyMainMenu");
    EXPECT_TRUE(logs.contains("no loading bar to fill"));
  }
}

// Not in the build, in the build without a file, and a file that does not load.
TEST(ScreenExit, ATargetThatCannotBeOpenedGivesTheScreenBack) {
  for (Bar kind : kBars) {
    for (const SceneTarget& target : {SceneTarget{std::string("Nowhere")}, SceneTarget{7},
                                      SceneTarget{std::string("NoFile")}, SceneTarget{std::string("Broken")}}) {
      ExitHost host;
      const std::string what = std::string(nameOf(kind)) + " to " + describeTarget(target);
      testing_support::LogCapture log;
      host.leave(target, barOf(kind, host));
      // A fixed count, since success here means the scene does not change. The steps left after
      // the bar has run also show that the screen is given back once and not again.
      host.step(120);
      EXPECT_EQ(host.scene(), "Start") << what;
      EXPECT_EQ(host.givenBack, 1) << what;
      EXPECT_FALSE(host.owner->exit.leaving()) << what;
      EXPECT_FALSE(host.object("Canvas/Loading").activeSelf()) << what << ": the loading panel is hidden";
      EXPECT_TRUE(host.object("Canvas/Ui").activeSelf()) << what << ": the interface is back";
      EXPECT_EQ(host.fill()->fillAmount(), 0) << what;
      EXPECT_TRUE(log.contains("the screen is given back")) << what;
      // The player can take another way out at once.
      EXPECT_TRUE(host.leave(std::string("MyMainMenu"), ExitBar::now())) << what;
      host.step();
      EXPECT_EQ(host.scene(), "MyMainMenu") << what;
    }
  }
}

TEST(ScreenExit, APressWhileLeavingIsIgnored) {
  ExitHost host;
  ASSERT_TRUE(host.leave(std::string("MyMainMenu"), ExitBar::timed(host.fill(), 1)));
  // 30 steps are half of the one-second bar, hence a fill near 0.5.
  host.step(30);
  // Broken would give the screen back if it were taken up, so arriving at the menu shows that the
  // first target was kept.
  EXPECT_FALSE(host.leave(std::string("Broken"), ExitBar::now()));
  EXPECT_NEAR(host.fill()->fillAmount(), 0.5f, 0.02f) << "the first bar fills at its own pace";
  // 61 steps in all, one past the full second.
  host.step(31);
  EXPECT_EQ(host.scene(), "MyMainMenu");
}

TEST(ScreenExit, TimedBarHoldsWhileTimeStands) {
  ExitHost host;
  host.leave(std::string("MyMainMenu"), ExitBar::timed(host.fill(), 1));
  host.engine().time().timeScale = 0;
  // Two seconds of frames would fill the bar twice over, but it counts scaled time and stays put.
  host.step(120);
  EXPECT_EQ(host.scene(), "Start");
  host.engine().time().timeScale = 1;
  host.step(61);
  EXPECT_EQ(host.scene(), "MyMainMenu");
}

TEST(ScreenExit, TweenedBarFollowsItsEase) {
  ExitHost host;
  host.leave(1, ExitBar::tweened(host.fill(), 0.5f, engine::Ease::InOutSine));
  // 15 of the 30 steps in half a second. The ease there is (1 - cos(pi / 2)) / 2 = 0.5.
  host.step(15);
  EXPECT_NEAR(host.fill()->fillAmount(), 0.5f, 0.02f) << "half way through an in-out sine";
  host.step(16);
  EXPECT_EQ(host.scene(), "MyMainMenu") << "by build position 1";
}

TEST(ScreenExit, ProgressBarWaitsItsDelayThenFollowsTheLoad) {
  ExitHost host;
  host.leave(std::string("MyMainMenu"), ExitBar::progress(host.fill(), host.percent(), 0.5f));
  // 29 steps are about 0.483 seconds, just short of the delay. The few steps after it cover the
  // rest of the delay and the load.
  host.step(29);
  EXPECT_EQ(host.scene(), "Start") << "half a real second first";
  host.stepUntil([&] { return host.scene() != "Start"; }, 5);
  EXPECT_EQ(host.scene(), "MyMainMenu");
}

TEST(LoadingBars, ProgressTextIsTheWholePercent) {
  struct Case { float progress; const char* text; };
  // The percent is cut, not rounded: 0.899 gives 89, where rounding would give 90. 0.45f lies
  // slightly under 0.45, so its product with 100 is 45 in float but 44.9999988 in double, which
  // would be cut to 44.
  for (const Case& c : {Case{0, "0%"}, Case{0.45f, "45%"}, Case{0.899f, "89%"}, Case{1, "100%"}}) {
    EXPECT_EQ(progressPercentText(c.progress), c.text) << c.progress;
  }
}

}  // namespace
