/*
 * Moves a fill image, and for a background load a percentage text, while a scene change is
 * pending. The two routines advance once per frame; the tweened bar leaves its steps to a tween
 * and reports through a callback.
 */
#include "game/screens/loading_bars.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"

using namespace engine;

Routine fillTimedBar(Ref<Image> fill, float seconds) {
  fill->setFillAmount(0);
  const Time& time = Engine::current().time();
  for (;;) {
    if (fill->fillAmount() < 1) {
      // For 4 seconds, a 0.02 second frame adds 0.005; zero or negative seconds fill the bar on
      // the first step.
      fill->setFillAmount(seconds > 0 ? fill->fillAmount() + time.deltaTime / seconds : 1.0f);
    }
    if (fill->fillAmount() >= 1) co_return;  // full on this frame: go now
    co_await nextFrame();
  }
}

void fillTweenedBar(Ref<Image> fill, float seconds, Ease ease, std::function<void()> onFull) {
  fill->setFillAmount(0);
  tween::value(fill->gameObject(), 0, 1, seconds,
               [fill](float v) {
                 if (fill) fill->setFillAmount(v);
               })
      .ease(ease)
      .onComplete(std::move(onFull));
}

std::string progressPercentText(float progress) {
  return std::to_string(static_cast<int>(std::floor(progress * 100))) + "%";
}

Routine followLoadProgress(std::shared_ptr<AsyncSceneLoad> load, Ref<Image> fill, Ref<Text> percentText) {
  while (!load->isDone()) {
    const float p = load->progress();
    percentText->setText(progressPercentText(p));
    fill->setFillAmount(p);
    // From 0.9 the display reads full, but the loop goes on until the load reports done.
    if (p >= 0.9f) {
      percentText->setText("100%");
      fill->setFillAmount(1);
    }
    co_await nextFrame();
  }
}
