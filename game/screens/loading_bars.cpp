#include "game/screens/loading_bars.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"

using namespace engine;

void loadSceneNow(const SceneTarget& target) {
  SceneManager& scenes = Engine::current().scenes();
  if (const auto* name = std::get_if<std::string>(&target)) scenes.loadScene(*name);
  else scenes.loadScene(std::get<int>(target));
}

Routine timedLoadingBar(Ref<Image> fill, float seconds, SceneTarget target, LoadingPanels panels,
                        bool requireFillAtStart) {
  if (panels.hide) panels.hide->setActive(false);
  if (panels.show) panels.show->setActive(true);
  if (requireFillAtStart || fill) fill->setFillAmount(0);
  const Time& time = Engine::current().time();
  for (;;) {
    if (fill->fillAmount() < 1) {
      fill->setFillAmount(fill->fillAmount() + time.deltaTime / seconds);
    }
    if (fill->fillAmount() >= 1) break;  // full on this frame: go now
    co_await nextFrame();
  }
  loadSceneNow(target);
}

void tweenedLoadingBar(Ref<Image> fill, float seconds, SceneTarget target, Ease ease, Ref<GameObject> show) {
  if (show) show->setActive(true);
  fill->setFillAmount(0);
  tween::value(fill->gameObject(), 0, 1, seconds, [fill](float v) {
        if (fill) fill->setFillAmount(v);
      })
      .ease(ease)
      .onComplete([target] { loadSceneNow(target); });
}

std::string progressPercentText(float progress) {
  return std::to_string(static_cast<int>(std::floor(progress * 100))) + "%";
}

Routine progressLoadingBar(Ref<Image> fill, Ref<Text> percentText, SceneTarget target) {
  SceneManager& scenes = Engine::current().scenes();
  std::shared_ptr<AsyncSceneLoad> load;
  if (const auto* name = std::get_if<std::string>(&target)) load = scenes.loadSceneAsync(*name);
  else load = scenes.loadSceneAsync(std::get<int>(target));
  if (!load) co_return;  // not in the build: logged, the screen stays
  while (!load->isDone()) {
    const float p = load->progress();
    percentText->setText(progressPercentText(p));
    fill->setFillAmount(p);
    if (p >= 0.9f) {
      percentText->setText("100%");
      fill->setFillAmount(1);
    }
    co_await nextFrame();
  }
}
