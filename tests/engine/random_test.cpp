/*
 * Checks that a seeded generator repeats its draws, matches pinned numbers and keeps within its
 * bounds. The sequence tests compare whole runs of mixed draws, so a difference in one kind of
 * draw, or in how far it moves the generator on, shows in what follows. The bounds tests draw
 * thousands of values from a fixed seed and record what was seen, which makes their results
 * repeatable. One test seeds the process-wide source and leaves it seeded.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace engine {
namespace {

// A mix of every kind of draw, so a change to any mapping shows up.
std::vector<double> drawMix(Random& source, int count) {
    std::vector<double> drawn;
    for (int i = 0; i < count; ++i) {
        drawn.push_back(source.value());
        drawn.push_back(source.range(-2.5f, 10.0f));
        // Integer arguments pick the integer overload of range, the float ones above the other. An
        // int32_t widens to double without loss, so comparing the vectors compares the draws
        // exactly.
        drawn.push_back(source.range(-100, 100));
    }
    return drawn;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random a(1234);
    Random b(1234);
    Random other(1235);
    const auto first = drawMix(a, 500);

    EXPECT_EQ(drawMix(b, 500), first);
    EXPECT_NE(drawMix(other, 500), first);
    // By now this source has made 1500 draws, so matching the first run again means reseed puts
    // back the whole starting state.
    a.reseed(1234);
    EXPECT_EQ(drawMix(a, 500), first);
}

// Pinned (worked out apart from this code) so that a seed means the same game
// on every platform and build.
TEST(RandomTest, SeedGivesTheKnownSequence) {
    Random source(42);
    // The four expectations draw from one source in turn. Swapping or adding a draw here changes
    // the values that the later lines see.
    EXPECT_FLOAT_EQ(source.value(), 0.75515556f);
    EXPECT_FLOAT_EQ(source.range(0.0f, 100.0f), 63.903141f);
    EXPECT_EQ(source.range(0, 1000), 450);
    EXPECT_EQ(source.range(-50, 50), 12);
}

TEST(RandomTest, ProcessWideSourceFollowsSeedRandom) {
    seedRandom(99);
    Random expected(99);
    EXPECT_EQ(drawMix(random(), 50), drawMix(expected, 50));
}

TEST(RandomTest, FloatsStayInsideTheirBoundsAndReachBothEnds) {
    struct Case {
        float a;
        float b;
    };
    // Float bounds may come reversed or equal. The last pair is 6e38 apart, more than a float can
    // hold, so computing the width in float would overflow.
    const Case cases[] = {{0.0f, 1.0f}, {-3.0f, 7.5f}, {7.5f, -3.0f}, {2.0f, 2.0f}, {-3.0e38f, 3.0e38f}};
    Random source(7);
    for (const Case& c : cases) {
        const float low = std::min(c.a, c.b);
        const float high = std::max(c.a, c.b);
        // Starting each extreme at the opposite bound lets the first draw replace it.
        float seenLow = high;
        float seenHigh = low;
        for (int i = 0; i < 20000; ++i) {
            float x = source.range(c.a, c.b);
            ASSERT_GE(x, low) << c.a << ".." << c.b;
            ASSERT_LE(x, high) << c.a << ".." << c.b;
            seenLow = std::min(seenLow, x);
            seenHigh = std::max(seenHigh, x);
        }
        const float nearEnd = (high - low) * 0.01f;
        EXPECT_LE(seenLow, low + nearEnd) << c.a << ".." << c.b;
        EXPECT_GE(seenHigh, high - nearEnd) << c.a << ".." << c.b;
    }
    for (int i = 0; i < 20000; ++i) {
        float x = source.value();
        ASSERT_GE(x, 0.0f);
        ASSERT_LE(x, 1.0f);
    }
}

TEST(RandomTest, IntsCoverEveryValueBelowTheExclusiveEnd) {
    struct Case {
        int32_t min;
        int32_t maxExclusive;
    };
    const Case cases[] = {{0, 6}, {-3, 2}, {10, 11}};
    Random source(11);
    for (const Case& c : cases) {
        // One counter per allowed value: {-3, 2} gives five, with -3 counted at index 0 and 1 at
        // index 4.
        std::vector<int> hits(static_cast<size_t>(c.maxExclusive - c.min), 0);
        for (int i = 0; i < 6000; ++i) {
            int32_t x = source.range(c.min, c.maxExclusive);
            ASSERT_GE(x, c.min);
            ASSERT_LT(x, c.maxExclusive);
            ++hits[static_cast<size_t>(x - c.min)];
        }
        EXPECT_EQ(std::count(hits.begin(), hits.end(), 0), 0) << c.min << ".." << c.maxExclusive;
    }
}

TEST(RandomTest, IntRangeEdges) {
    Random source(3);
    // Unlike the float form, an empty or reversed integer range is not swapped: it gives its first
    // bound.
    EXPECT_EQ(source.range(5, 5), 5);
    EXPECT_EQ(source.range(5, 4), 5);
    EXPECT_EQ(source.range(INT32_MAX, INT32_MIN), INT32_MAX);
    for (int i = 0; i < 1000; ++i) {
        // This span is 4294967295 wide, too much for an int32_t, so the width has to be worked out
        // in a wider or unsigned type.
        int32_t x = source.range(INT32_MIN, INT32_MAX);
        ASSERT_LT(x, INT32_MAX);
    }
}

}  // namespace
}  // namespace engine
