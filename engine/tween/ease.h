#pragma once

#include <optional>
#include <string_view>

#include "engine/core/enum_info.h"

namespace engine {

// Easing curves: progress t in [0, 1] to eased progress. Every curve starts
// at exactly 0 and ends at exactly 1; back and elastic overshoot in between.
enum class Ease {
    Linear,
    InOutSine,
    OutQuad,
    InQuad,
    InOutQuad,
    OutBack,
    InBack,
    InBounce,
    OutBounce,
    OutElastic,
    InElastic,
    OutExpo,
    InOutCubic,
};

// Names as scene files and animation data write them.
ENGINE_ENUM(Ease, {{"linear", 0},
                   {"easeInOutSine", 1},
                   {"easeOutQuad", 2},
                   {"easeInQuad", 3},
                   {"easeInOutQuad", 4},
                   {"easeOutBack", 5},
                   {"easeInBack", 6},
                   {"easeInBounce", 7},
                   {"easeOutBounce", 8},
                   {"easeOutElastic", 9},
                   {"easeInElastic", 10},
                   {"easeOutExpo", 11},
                   {"easeInOutCubic", 12}});

// The ease a tween uses when its caller names none: quick start, soft landing.
constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1] (NaN counts as 0).
float evaluateEase(Ease ease, float t);

// The ease with this name ("easeOutBack"), or nothing if there is none.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine
