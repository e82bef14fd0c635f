/*
 * Checks a seeded random generator: its raw 32-bit output against fixed values, its repeatability,
 * and the limits of its integer and float ranges. The integer range leaves out its maximum, while
 * the float range may reach both ends. Each test seeds its own generator, so a failure repeats on
 * the next run.
 */
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

using engine::Random;

namespace {

// Mixes raw, integer and float draws, so two generators agree only if every kind of draw advances
// the state alike.
std::vector<std::uint32_t> mixedDraws(Random& random) {
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(random.nextUint());
        draws.push_back(static_cast<std::uint32_t>(random.range(-100, 100)));
        // Scaling before the cast keeps the fraction: 0.25 becomes 250000, where a bare cast would
        // give 0.
        draws.push_back(static_cast<std::uint32_t>(random.range(0.0f, 1.0f) * 1e6f));
    }
    return draws;
}

} // namespace

TEST(Random, MatchesThePublishedPcg32Output) {
    // Replays and saved seeds depend on this exact sequence staying the same on every platform.
    Random random(42);
    for (std::uint32_t expected :
         {0xa15c02b7U, 0x7b47f409U, 0xba1d3330U, 0x83d2f293U, 0xbfa4784bU, 0xcbed606eU}) {
        EXPECT_EQ(random.nextUint(), expected);
    }
}

TEST(Random, SameSeedGivesTheSameSequenceAndReseedingRestartsIt) {
    Random first(7);
    Random second(7);
    const std::vector<std::uint32_t> draws = mixedDraws(first);
    EXPECT_EQ(mixedDraws(second), draws);
    first.seed(7);
    EXPECT_EQ(mixedDraws(first), draws);
    Random other(8);
    EXPECT_NE(mixedDraws(other), draws);
}

TEST(Random, IntRangeCoversMinToJustBelowMax) {
    Random random(3);
    // The extremes start reversed so that the first draw replaces both.
    int lowest = INT_MAX;
    int highest = INT_MIN;
    for (int i = 0; i < 10000; ++i) {
        const int value = random.range(-3, 4);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_EQ(lowest, -3);
    EXPECT_EQ(highest, 3);

    for (int i = 0; i < 1000; ++i) {
        // This span is 4294967295, too wide for a signed int subtraction.
        const int value = random.range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
    }
}

TEST(Random, IntRangeWithMaxNotAboveMinReturnsMin) {
    Random random(5);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 2), 5);
    EXPECT_EQ(random.range(5, 6), 5);
}

TEST(Random, FloatsStayWithinTheirInclusiveBounds) {
    Random random(11);
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 10000; ++i) {
        const float unit = random.value();
        lowest = std::min(lowest, unit);
        highest = std::max(highest, unit);
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        const float value = random.range(-2.5f, 7.25f);
        ASSERT_GE(value, -2.5f);
        ASSERT_LE(value, 7.25f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(random.range(4.0f, 4.0f), 4.0f);
}
