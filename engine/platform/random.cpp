#include "engine/platform/random.h"

#include <algorithm>

namespace engine {

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::reseed(std::uint64_t seed) { engine_.seed(seed); }

float Random::value() {
    // 24 bits fit a float's mantissa exactly, so 0 and 1 are both reachable
    // and every step is the same size.
    constexpr std::uint64_t steps = (std::uint64_t{1} << 24) - 1;
    return static_cast<float>(engine_() >> 40) / static_cast<float>(steps);
}

float Random::range(float min, float max) {
    // In double so that huge spans do not overflow; clamped because rounding
    // could land a hair outside the bounds.
    double t = value();
    double picked = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    auto [low, high] = std::minmax(min, max);
    return std::clamp(static_cast<float>(picked), low, high);
}

std::int32_t Random::range(std::int32_t min, std::int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejects the few lowest draws that would make some results more likely
    // than others (2^64 is rarely a multiple of span).
    const std::uint64_t rejectBelow = (0 - span) % span;
    std::uint64_t draw;
    do {
        draw = engine_();
    } while (draw < rejectBelow);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

Random& random() {
    static Random instance{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) | device();
    }()};
    return instance;
}

void seedRandom(std::uint64_t seed) { random().reseed(seed); }

}  // namespace engine
