// The three loading bars a screen shows while it moves to another scene.
// These only move the bar; ScreenExit (screen_exit.h) owns the load and
// what happens when it fails.
//
// - Timed: the bar fills at a fixed rate over d seconds of game time (it
//   holds while the time scale is 0), then the target loads at once.
// - Tweened: a tween fills the bar from 0 to 1 over d seconds with an ease;
//   on completion the target loads at once.
// - Progress: the target loads in the background while the bar and a
//   percentage text follow the load; the engine switches by itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "engine/tween/ease.h"

// A scene by name, or by its position in the build's list.
using SceneTarget = std::variant<std::string, int>;

// The first step sets the bar to 0; the routine ends on the frame the bar
// is full.
engine::Routine fillTimedBar(engine::Ref<engine::Image> fill, float seconds);

// Sets the bar to 0 and tweens it to 1; `onFull` runs when the tween ends.
void fillTweenedBar(engine::Ref<engine::Image> fill, float seconds, engine::Ease ease, std::function<void()> onFull);

// Follows a background load until it reports done (switched or failed).
engine::Routine followLoadProgress(std::shared_ptr<engine::AsyncSceneLoad> load, engine::Ref<engine::Image> fill,
                                   engine::Ref<engine::Text> percentText);

// The text of a progress bar at `progress` (0..1): "45%".
std::string progressPercentText(float progress);
