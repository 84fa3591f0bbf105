// The reference screen: 1920 × 1080 pixels, origin at the top-left, y down.
// The world (and the UI canvas) use the same units with the origin at the
// screen's centre and y up, so positions read as written in scene files.
#pragma once

#include "engine/core/math.h"

namespace engine {

constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;

inline Vec2 referenceToWorld(Vec2 screen) {
  return {screen.x - kReferenceWidth / 2, kReferenceHeight / 2 - screen.y};
}
inline Vec2 worldToReference(Vec2 world) {
  return {world.x + kReferenceWidth / 2, kReferenceHeight / 2 - world.y};
}

}  // namespace engine
