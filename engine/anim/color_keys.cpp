#include "engine/anim/color_keys.h"

namespace engine {

Color blendColors(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

Color multiplyColors(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color evaluateColorKeys(const std::vector<ColorKey>& keys, float time) {
  // The nearest key at or before `time` and the nearest at or after it; a
  // scan instead of a sorted search so keys typed out of order still work.
  const ColorKey* before = nullptr;
  const ColorKey* after = nullptr;
  for (const ColorKey& k : keys) {
    if (k.time <= time && (!before || k.time > before->time)) before = &k;
    if (k.time >= time && (!after || k.time < after->time)) after = &k;
  }
  if (!before && !after) return Color{};
  if (!before) return after->color;
  if (!after) return before->color;
  const float span = after->time - before->time;
  if (span <= 0) return before->color;
  return blendColors(before->color, after->color, (time - before->time) / span);
}

}  // namespace engine
