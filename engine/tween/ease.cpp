/*
 * Maps progress to eased progress through a table of curve functions indexed by the enum value.
 * evaluateEase settles both ends and NaN before the table is read, so the curves only see t
 * strictly between 0 and 1. easeFromName turns text into the same enum values using the name list
 * in the header.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
// Elastic: period 0.3, with the phase shift that puts the first swing at 0.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticShift = kElasticPeriod / 4;

float linear(float t) { return t; }
float inOutSine(float t) { return (1 - std::cos(kPi * t)) / 2; }
float outQuad(float t) { return 1 - (1 - t) * (1 - t); }
float inQuad(float t) { return t * t; }
float inOutQuad(float t) {
    if (t < 0.5f) return 2 * t * t;
    const float u = 2 - 2 * t;
    return 1 - u * u / 2;
}
float outBack(float t) {
    const float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}
float inBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
// Four parabolas of equal steepness. k is w squared, so the first reaches 1 at t = 1/w; the later
// ones are shifted and lifted to meet at 1 too, as at t = 2/w, where the second gives 0.25 + 0.75.
float outBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float w = 2.75f;
    if (t < 1 / w) return k * t * t;
    if (t < 2 / w) {
        t -= 1.5f / w;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / w) {
        t -= 2.25f / w;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / w;
    return k * t * t + 0.984375f;
}
float inBounce(float t) { return 1 - outBounce(1 - t); }
float outElastic(float t) {
    return std::exp2(-10 * t) * std::sin((t - kElasticShift) * 2 * kPi / kElasticPeriod) + 1;
}
float inElastic(float t) { return 1 - outElastic(1 - t); }
float outExpo(float t) { return 1 - std::exp2(-10 * t); }
float inOutCubic(float t) {
    if (t < 0.5f) return 4 * t * t * t;
    const float u = 2 - 2 * t;
    return 1 - u * u * u / 2;
}

// In the order of the enum.
constexpr std::array<float (*)(float), 13> kCurves = {
    linear, inOutSine, outQuad,  inQuad,     inOutQuad, outBack, inBack,
    inBounce, outBounce, outElastic, inElastic, outExpo, inOutCubic,
};
// Checks the count alone: two swapped entries would still compile and play the wrong curves.
static_assert(kCurves.size() == static_cast<size_t>(Ease::InOutCubic) + 1);

}  // namespace

float evaluateEase(Ease ease, float t) {
    // The ends are pinned, not computed: elastic and expo only approach 1,
    // and a tween must land exactly where it was sent.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    const auto index = static_cast<size_t>(ease);
    // A value outside the enum falls back to linear; a negative one becomes a huge index and fails
    // the same test.
    return index < kCurves.size() ? kCurves[index](t) : t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    if (auto value = enumInfo<Ease>().valueOf(name)) return static_cast<Ease>(*value);
    return std::nullopt;
}

}  // namespace engine
