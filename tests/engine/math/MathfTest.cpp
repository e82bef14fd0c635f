/*
 * Checks the scalar helpers: rounding, angles, wrapping, interpolation, comparison and damped
 * following. Most tests run a small table of inputs and expected results, with the weight on ties,
 * negative input, range ends and wrap-around. The smoothDamp tests instead run many frames in a
 * row, since that function keeps its state in a velocity which the caller owns and passes back in
 * each time.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Mathf, RoundHalfEvenTiesGoToEvenNeighbour) {
    struct Case {
        float in;
        float out;
    };
    // Ties go to the even side: 2.5 gives 2 but 3.5 gives 4. For -0.5 a result of -0.0 would pass
    // too, as it compares equal to 0. 16777216 is 2^24, a float with no room for a fraction, so it
    // must come back unchanged.
    const Case cases[] = {{2.5f, 2.0f},    {3.5f, 4.0f},
                          {-2.5f, -2.0f},  {-3.5f, -4.0f},
                          {0.5f, 0.0f},    {1.5f, 2.0f},
                          {-0.5f, 0.0f},   {-1.5f, -2.0f},
                          {2.4999f, 2.0f}, {2.5001f, 3.0f},
                          {-2.6f, -3.0f},  {7.0f, 7.0f},
                          {0.0f, 0.0f},    {16777216.0f, 16777216.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(mathf::roundHalfEven(c.in), c.out) << c.in;
        EXPECT_EQ(mathf::roundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

TEST(Mathf, FloorAndCeilRoundTowardsTheRightInfinity) {
    // A plain cast to int cuts towards zero and would give -1 here.
    EXPECT_EQ(mathf::floorToInt(-1.5f), -2);
    EXPECT_EQ(mathf::ceilToInt(-1.5f), -1);
    EXPECT_EQ(mathf::floorToInt(1.5f), 1);
    EXPECT_EQ(mathf::ceilToInt(1.5f), 2);
    EXPECT_EQ(mathf::ceilToInt(2.0f), 2);
}

TEST(Mathf, DeltaAngleIsShortestSignedDifference) {
    struct Case {
        float current;
        float target;
        float delta;
    };
    // Results lie above -180 and up to 180, so an exact half turn reads +180 in either direction.
    // From -725 to 5 is 730 degrees, which is 10 after two full turns.
    const Case cases[] = {{0, 90, 90},   {0, 270, -90},  {350, 10, 20},  {10, 350, -20},
                          {0, 180, 180}, {180, 0, 180},  {0, -180, 180}, {720, 0, 0},
                          {0, 540, 180}, {-90, 90, 180}, {45, 44, -1},   {-725, 5, 10}};
    for (const Case& c : cases) {
        EXPECT_NEAR(mathf::deltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;
    }
}

TEST(Mathf, LerpAngleGoesTheShortWayAcrossZero) {
    // The midpoint may come back as 0 or 360, so it is compared as an angle and not as a number.
    EXPECT_NEAR(mathf::deltaAngle(mathf::lerpAngle(350.0f, 10.0f, 0.5f), 0.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(mathf::lerpAngle(10.0f, 350.0f, 0.25f), 5.0f, 1e-4f);
    // t is limited to 1, giving 10 - 20 = -10; the result is not wrapped to 350.
    EXPECT_NEAR(mathf::lerpAngle(10.0f, 350.0f, 2.0f), -10.0f, 1e-4f);
}

TEST(Mathf, RepeatWrapsIntoHalfOpenRange) {
    struct Case {
        float t;
        float length;
        float out;
    };
    // Negative input wraps upwards: -1 in a length of 3 gives 2. The -1e-8 case is there because
    // adding 360 to it rounds to exactly 360 in float, which lies outside the range.
    const Case cases[] = {{0, 3, 0},  {3, 3, 0},       {4, 3, 1},        {-1, 3, 2},
                          {-3, 3, 0}, {7.5f, 2.5f, 0}, {-1e-8f, 360, 0}, {725, 360, 5}};
    for (const Case& c : cases) {
        const float r = mathf::repeat(c.t, c.length);
        EXPECT_NEAR(r, c.out, 1e-4f) << c.t << " mod " << c.length;
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, c.length);
    }
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
    struct Case {
        float t;
        float out;
    };
    // The pattern repeats every 4, twice the length. 6.5 wraps to 2.5, which is past the turn at
    // 2, so it reads 4 - 2.5 = 1.5.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}, {5, 1}, {-1, 1}, {6.5f, 1.5f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(mathf::pingPong(c.t, 2.0f), c.out, 1e-5f) << c.t;
    }
}

TEST(Mathf, LerpFamilyClampsOnlyWhenItShould) {
    EXPECT_EQ(mathf::lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_EQ(mathf::lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_EQ(mathf::lerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    EXPECT_EQ(mathf::inverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    // The range may run downwards: (15 - 20) / (10 - 20) = 0.5.
    EXPECT_EQ(mathf::inverseLerp(20.0f, 10.0f, 15.0f), 0.5f);
    EXPECT_EQ(mathf::inverseLerp(10.0f, 20.0f, 40.0f), 1.0f);
    // An empty range gives 0 instead of a division by zero.
    EXPECT_EQ(mathf::inverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
}

// The curve is 3t² - 2t³ with t limited to 0..1: a tenth of the way gives 0.03 - 0.002 = 0.028.
TEST(Mathf, SmoothStepEasesInAndOut) {
    EXPECT_EQ(mathf::smoothStep(2.0f, 4.0f, 0.0f), 2.0f);
    EXPECT_EQ(mathf::smoothStep(2.0f, 4.0f, 1.0f), 4.0f);
    EXPECT_EQ(mathf::smoothStep(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(mathf::smoothStep(2.0f, 4.0f, 3.0f), 4.0f);
    // Slow near the ends: well under the linear 10% after a tenth of the way.
    EXPECT_NEAR(mathf::smoothStep(0.0f, 1.0f, 0.1f), 0.028f, 1e-6f);
}

TEST(Mathf, MoveTowardsStepsWithoutOvershoot) {
    EXPECT_EQ(mathf::moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(mathf::moveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // Just 1 is left of an allowed step of 3, so it lands on the target.
    EXPECT_EQ(mathf::moveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, SignAndApproximately) {
    EXPECT_EQ(mathf::sign(0.0f), 1.0f);
    // Zero counts as positive, and -0.0 does as well.
    EXPECT_EQ(mathf::sign(-0.0f), 1.0f);
    EXPECT_EQ(mathf::sign(-3.0f), -1.0f);
    EXPECT_TRUE(mathf::approximately(0.1f + 0.2f, 0.3f));
    // The tolerance grows with the size of the values: a gap of 1 is accepted at a million, while
    // 1e-4 next to zero is not.
    EXPECT_TRUE(mathf::approximately(1e6f, 1e6f + 1.0f));
    EXPECT_FALSE(mathf::approximately(0.0f, 1e-4f));
    EXPECT_FALSE(mathf::approximately(1e6f, 1e6f + 100.0f));
}

TEST(Mathf, SmoothDampSettlesOnTargetWithoutOvershoot) {
    float position = 0.0f;
    float velocity = 0.0f;
    float previous = position;
    for (int frame = 0; frame < 300; ++frame) {
        // velocity is read and updated by the call, so it must be kept between frames. kInfinity
        // leaves the speed unlimited.
        position = mathf::smoothDamp(position, 10.0f, velocity, 0.3f, mathf::kInfinity, 1.0f / 60.0f);
        ASSERT_GE(position, previous);
        ASSERT_LE(position, 10.0f);
        previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(Mathf, SmoothDampDoesNotDependOnFrameRate) {
    float fast = 0.0f;
    float fastVelocity = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        // 120 frames of 1/120 s and, below, 30 frames of 1/30 s both cover one second, so position
        // and velocity should agree.
        fast = mathf::smoothDamp(fast, 10.0f, fastVelocity, 0.5f, mathf::kInfinity, 1.0f / 120.0f);
    }
    float slow = 0.0f;
    float slowVelocity = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        slow = mathf::smoothDamp(slow, 10.0f, slowVelocity, 0.5f, mathf::kInfinity, 1.0f / 30.0f);
    }
    EXPECT_NEAR(fast, slow, 1e-3f);
    EXPECT_NEAR(fastVelocity, slowVelocity, 1e-3f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndStopsAtTarget) {
    float position = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        const float before = position;
        // At 2 units a second, the 5 seconds simulated cover at most 10 of the 1000 units, so the
        // chase is still under way when the loop ends.
        position = mathf::smoothDamp(position, 1000.0f, velocity, 0.1f, 2.0f, 1.0f / 60.0f);
        ASSERT_LE(velocity, 2.0f);
        ASSERT_LE(position - before, 2.0f / 60.0f);
    }
    // A long chase runs close to the limit.
    EXPECT_GT(velocity, 1.8f);

    // Rushing at the target faster than the spring would carry it past: it stops there instead.
    float rushing = 50.0f;
    // At 50 units a second a 0.1 s frame could cover 5 units, while just 0.1 is left.
    EXPECT_EQ(mathf::smoothDamp(9.9f, 10.0f, rushing, 0.3f, mathf::kInfinity, 0.1f), 10.0f);
    // The speed must be cleared as well, or the next call would carry the value off the target.
    EXPECT_EQ(rushing, 0.0f);
}
