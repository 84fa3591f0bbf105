// The three ways a screen moves to another scene behind a loading bar.
//
// - Timed: the bar fills at a fixed rate over d seconds of game time, then
//   the target loads at once. A routine: startRoutine(timedLoadingBar(...)).
// - Tweened: a tween fills the bar from 0 to 1 over d seconds with an ease;
//   on completion the target loads at once.
// - Progress: the target loads in the background while the bar and a
//   percentage text follow the load; the engine switches by itself.
#pragma once

#include <string>
#include <variant>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "engine/tween/ease.h"

// A scene by name, or by its position in the build's list.
using SceneTarget = std::variant<std::string, int>;

struct LoadingPanels {
  engine::Ref<engine::GameObject> hide;  // the screen's interface, optional
  engine::Ref<engine::GameObject> show;  // its loading panel, optional
};

// The first step sets the bar to 0. With `requireFillAtStart` false a
// missing bar is skipped there (the splash's way); later steps need it.
engine::Routine timedLoadingBar(engine::Ref<engine::Image> fill, float seconds, SceneTarget target,
                                LoadingPanels panels = {}, bool requireFillAtStart = true);

void tweenedLoadingBar(engine::Ref<engine::Image> fill, float seconds, SceneTarget target,
                       engine::Ease ease = engine::Ease::Linear, engine::Ref<engine::GameObject> show = {});

engine::Routine progressLoadingBar(engine::Ref<engine::Image> fill, engine::Ref<engine::Text> percentText,
                                   SceneTarget target);

// The text of a progress bar at `progress` (0..1): "45%".
std::string progressPercentText(float progress);

// Loads a target at once (the switch comes at the end of the frame).
void loadSceneNow(const SceneTarget& target);
