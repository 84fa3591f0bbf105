// The keyboard's focus ring: a soft glowing outline round the focused
// control, in the studio's look (a white line with a thin plum edge inside
// and an accent-pink glow outside, round corners), so it shows on pale and
// dark backgrounds alike. One small picture, drawn in nine pieces so it fits
// any rectangle without stretching its corners.
#pragma once

#include "engine/core/math.h"

namespace engine {

class DrawContext;

// Round the rectangle [min, max] (world units, y up); `alpha` fades it.
void drawFocusRing(DrawContext& context, Vec2 min, Vec2 max, float alpha);

}  // namespace engine
