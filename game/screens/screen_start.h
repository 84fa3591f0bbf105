// The engine state a screen puts in place when it opens. Every screen asks
// for the same few things in the same order and differs only in which:
//
//   startScreen({.fullVolume = true, .guard = LoadGuardOrder::MarkThenLoad, .multiTouchOff = true});
//
// Steps, in this order, each only when asked: game time scale 1; audio
// output un-paused; master volume 1; the progress load guard; the screen
// kept awake; multi-touch off; what the ads may do on this screen. Always,
// after the load guard: the player's music and sound switches (they come
// with the progress).
#pragma once

#include <optional>

#include "game/ads/ad_screen.h"
#include "game/core/load_guard.h"

struct ScreenStart {
  bool timeScaleOne = true;
  bool unpauseAudio = true;
  bool fullVolume = false;
  std::optional<LoadGuardOrder> guard = LoadGuardOrder::LoadThenMark;  // none: the screen loads nothing
  bool keepAwake = false;
  bool multiTouchOff = false;
  // What the screen lets the ads do (banner shown on menus, hidden in play).
  std::optional<AdScreen> ads;
};

void startScreen(const ScreenStart& start);
