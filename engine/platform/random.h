#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one seedable uniform source. The mapping from raw engine output
// to floats and ints is our own, so a seed gives the same sequence with every
// standard library (std::uniform_*_distribution differs between them).
class Random {
public:
    explicit Random(std::uint64_t seed);
    void reseed(std::uint64_t seed);

    // In [0, 1], both ends included.
    float value();
    // Between min and max, both included; the order of the bounds does not matter.
    float range(float min, float max);
    // In [min, maxExclusive); min when maxExclusive <= min.
    std::int32_t range(std::int32_t min, std::int32_t maxExclusive);

private:
    std::mt19937_64 engine_;
};

// The process-wide source, seeded from std::random_device at first use.
// Meant for the main thread.
Random& random();
void seedRandom(std::uint64_t seed);

}  // namespace engine
