/*
 * Checks rounding of doubles to the nearest whole number with ties going to the even one, and a
 * variant that returns an int. The tests cover ties, near-ties, infinities, NaN, values beyond the
 * int range and changed floating-point modes.
 */
#include "engine/util/Rounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <limits>

using namespace engine;

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {0.4, 0},
        {0.6, 1},
        {-0.6, -1},
        {7.0, 7},
        {0.49999999999999994, 0},
        {2.5000000000000004, 3},
        {1e300, 1e300},
    };
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(roundHalfEven(value), rounded) << "for " << value;
    }
    // Negative zero equals zero in a comparison, so only the sign bit shows that the sign
    // survived.
    EXPECT_TRUE(std::signbit(roundHalfEven(-0.4)));
    EXPECT_TRUE(std::isinf(roundHalfEven(std::numeric_limits<double>::infinity())));
}

TEST(Rounding, DoesNotDependOnTheFloatingPointRoundingMode) {
    // The mode outlives the test, so it is put back for whatever runs next.
    const int previous = std::fegetround();
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        EXPECT_EQ(roundHalfEven(2.5), 2);
        EXPECT_EQ(roundHalfEven(-3.5), -4);
        EXPECT_EQ(roundHalfEven(1.2), 1);
    }
    std::fesetround(previous);
}

TEST(Rounding, ToIntSaturatesAndMapsNanToZero) {
    // 2147483647.5 would tie to 2147483648, one above INT_MAX, so it saturates.
    const std::pair<double, int> cases[] = {
        {2.5, 2},
        {-1.5, -2},
        {2147483646.5, 2147483646},
        {2147483647.5, INT_MAX},
        {-2147483648.5, INT_MIN},
        {1e12, INT_MAX},
        {-1e12, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(roundHalfEvenToInt(value), rounded) << "for " << value;
    }
}
