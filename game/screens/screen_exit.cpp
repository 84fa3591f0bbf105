#include "game/screens/screen_exit.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/gfx/renderer.h"
#include "engine/platform/log.h"

using namespace engine;

namespace {

SceneManager& scenes() { return Engine::current().scenes(); }

std::shared_ptr<AsyncSceneLoad> startBackgroundLoad(const SceneTarget& target) {
  if (const auto* name = std::get_if<std::string>(&target)) return scenes().loadSceneAsync(*name);
  return scenes().loadSceneAsync(std::get<int>(target));
}

}  // namespace

std::string describeTarget(const SceneTarget& target) {
  if (const auto* name = std::get_if<std::string>(&target)) return "'" + *name + "'";
  return "at build position " + std::to_string(std::get<int>(target));
}

bool ScreenExit::canOpen(const SceneTarget& target) {
  if (const auto* name = std::get_if<std::string>(&target)) return scenes().hasScene(*name);
  return scenes().hasScene(std::get<int>(target));
}

bool ScreenExit::leave(Component& owner, SceneTarget target, ExitBar bar, LoadingPanels panels) {
  if (leaving_) {
    logWarning(owner.gameObject().path() + ": already on the way to another scene; the press is ignored");
    return false;
  }
  owner_ = owner.anchor();
  bar_ = bar;
  panels_ = panels;
  if (!canOpen(target)) {
    giveBack("scene " + describeTarget(target) + " cannot be opened (not in the build, or no file)");
    return false;
  }
  const bool needsFill = bar.kind == ExitBar::Kind::Timed || bar.kind == ExitBar::Kind::Tweened;
  if (needsFill && !bar.fill) {
    // A bar the scene lacks must not strand the player behind the loading
    // panel: go without one.
    logError(owner.gameObject().path() + ": no loading bar to fill; opening " + describeTarget(target) + " at once");
    bar.kind = ExitBar::Kind::Now;
    bar_ = bar;
  }
  leaving_ = true;
  // The bar's seconds read the scene and decode what it shows first.
  if (bar.kind != ExitBar::Kind::Now) {
    if (const auto* name = std::get_if<std::string>(&target)) scenes().prepareScene(*name);
    else scenes().prepareScene(std::get<int>(target));
  }
  if (panels.hide) panels.hide->setActive(false);
  if (panels.show) panels.show->setActive(true);
  switch (bar.kind) {
    case ExitBar::Kind::Now: loadNow(target); break;
    case ExitBar::Kind::Background: owner.startRoutine(background(std::move(target))); break;
    case ExitBar::Kind::Timed: owner.startRoutine(timed(std::move(target))); break;
    case ExitBar::Kind::Progress: owner.startRoutine(progress(std::move(target))); break;
    case ExitBar::Kind::Tweened: {
      fillTweenedBar(bar.fill, bar.seconds, bar.ease, [this, alive = owner.anchor(), target] {
        if (alive->alive()) loadNow(target);  // the screen may be gone with its scene
      });
      break;
    }
  }
  return leaving_;
}

void ScreenExit::loadNow(const SceneTarget& target) {
  const bool asked = std::holds_alternative<std::string>(target) ? scenes().loadScene(std::get<std::string>(target))
                                                                 : scenes().loadScene(std::get<int>(target));
  if (!asked) giveBack("scene " + describeTarget(target) + " did not load");
}

Routine ScreenExit::timed(SceneTarget target) {
  co_await fillTimedBar(bar_.fill, bar_.seconds);
  loadNow(target);
}

Routine ScreenExit::progress(SceneTarget target) {
  if (bar_.realDelay > 0) co_await realSeconds(bar_.realDelay);
  // Not behind a full-screen ad (a reward paid while its video is still in
  // front may lead here): the player sees the screen go.
  while (Engine::current().time().held) co_await nextFrame();
  std::shared_ptr<AsyncSceneLoad> load = startBackgroundLoad(target);
  if (!load) {
    giveBack("scene " + describeTarget(target) + " did not start loading");
    co_return;
  }
  co_await followLoadProgress(load, bar_.fill, bar_.percent);
  if (load->failed()) giveBack("scene " + describeTarget(target) + " did not load");
}

Routine ScreenExit::background(SceneTarget target) {
  // Behind the loading panel, the pictures it shows first are decoded before
  // the scene is built: its first frame then only draws them.
  Renderer* renderer = Engine::current().findService<Renderer>();
  while (renderer && (scenes().preparing() || renderer->decodingAhead())) co_await nextFrame();
  std::shared_ptr<AsyncSceneLoad> load = startBackgroundLoad(target);
  if (!load) {
    giveBack("scene " + describeTarget(target) + " did not start loading");
    co_return;
  }
  // A plain loop rather than until(): see routine.h on what an until()
  // condition may capture.
  while (!load->isDone()) co_await nextFrame();
  if (load->failed()) giveBack("scene " + describeTarget(target) + " did not load");
}

void ScreenExit::giveBack(const std::string& why) {
  const std::string who = owner_ && owner_->alive() ? owner_->object->path() : std::string("a screen");
  logError(who + ": " + why + "; the screen is given back");
  // Cleared before onGivenBack runs, so the callback may start another exit at once.
  leaving_ = false;
  if (panels_.show) panels_.show->setActive(false);
  if (panels_.hide) panels_.hide->setActive(true);
  if (bar_.fill) bar_.fill->setFillAmount(0);
  if (onGivenBack) onGivenBack();
}
