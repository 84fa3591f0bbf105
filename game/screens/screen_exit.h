// ScreenExit: the one way out of a screen. A screen holds one and leaves
// through it, naming the target (by name, or by build position), the bar
// that covers the load and the panels to switch:
//
//   exit_.leave(*this, "MyLevelSelection", ExitBar::timed(fillBar, 4), {uiPanel, loadingPanel});
//
// One way out at a time: a press while the screen is already leaving is
// ignored. A target that cannot be opened (not in the build, no file, or a
// file that does not load) is logged, and the screen is given back to the
// player: the loading panel hidden, the interface shown, the bar emptied and
// the screen's `onGivenBack` run so it can clear its own loading state.
// Nobody is left behind a full bar.
//
// The bar's routine runs on the owner component: put the owner outside the
// panel it hides, or the routine would stop with the panel.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/screens/loading_bars.h"

struct LoadingPanels {
  engine::Ref<engine::GameObject> hide;  // the screen's interface, optional
  engine::Ref<engine::GameObject> show;  // its loading panel, optional
};

struct ExitBar {
  enum class Kind { Now, Background, Timed, Tweened, Progress };
  Kind kind = Kind::Now;
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::Text> percent;  // progress bar
  float seconds = 0;                  // timed and tweened bars
  engine::Ease ease = engine::Ease::Linear;
  float realDelay = 0;  // progress bar: real seconds before the load starts

  // At once, with no bar (the switch comes at the end of the frame).
  static ExitBar now() { return {}; }
  // In the background with no bar to follow it; the engine switches when ready.
  static ExitBar background() { return with(Kind::Background, nullptr, 0); }
  static ExitBar timed(engine::Ref<engine::Image> fill, float seconds) { return with(Kind::Timed, fill, seconds); }
  static ExitBar tweened(engine::Ref<engine::Image> fill, float seconds, engine::Ease ease = engine::Ease::Linear) {
    ExitBar bar = with(Kind::Tweened, fill, seconds);
    bar.ease = ease;
    return bar;
  }
  static ExitBar progress(engine::Ref<engine::Image> fill, engine::Ref<engine::Text> percent, float realDelay = 0) {
    ExitBar bar = with(Kind::Progress, fill, 0);
    bar.percent = percent;
    bar.realDelay = realDelay;
    return bar;
  }

 private:
  static ExitBar with(Kind kind, engine::Ref<engine::Image> fill, float seconds) {
    ExitBar bar;
    bar.kind = kind;
    bar.fill = fill;
    bar.seconds = seconds;
    return bar;
  }
};

// "'MyMainMenu'" or "at build position 1", for log lines.
std::string describeTarget(const SceneTarget& target);

class ScreenExit {
 public:
  // Runs after the screen was given back (a way out that failed).
  std::function<void()> onGivenBack;

  bool leaving() const { return leaving_; }
  // Whether the target is there to be opened (in the build, with a file).
  static bool canOpen(const SceneTarget& target);

  // False when the press was ignored (already leaving) or the target
  // cannot be opened (the screen is given back at once).
  bool leave(engine::Component& owner, SceneTarget target, ExitBar bar, LoadingPanels panels = {});

 private:
  engine::Routine timed(SceneTarget target);
  engine::Routine progress(SceneTarget target);
  engine::Routine background(SceneTarget target);
  void loadNow(const SceneTarget& target);
  void giveBack(const std::string& why);

  bool leaving_ = false;
  engine::AnchorPtr owner_;  // the screen, weakly: log lines name it while it lives
  ExitBar bar_;
  LoadingPanels panels_;
};
