// Colour keys over a particle's life: {time 0..1, colour}, blended linearly
// between neighbours and held flat before the first and after the last key.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct ColorKey {
  ENGINE_RECORD(ColorKey)
  float time = 0;  // 0 = birth, 1 = death
  Color color;

  void fields(FieldVisitor& v) { ENGINE_FIELDS(v, time, color); }
};

// Channel by channel, alpha included.
Color blendColors(Color a, Color b, float t);
Color multiplyColors(Color a, Color b);

// White when there are no keys. Keys need not be in time order.
Color evaluateColorKeys(const std::vector<ColorKey>& keys, float time);

}  // namespace engine
