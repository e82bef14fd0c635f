/*
 * Checks the scalar math helpers: rounding, angle wrapping, interpolation, stepping and damped
 * motion. Most tests are tables or single calls around the edges, such as ties, negative input,
 * half turns and zero-width ranges. The damping tests run whole simulated stretches, passing the
 * velocity back in on each frame, since the function keeps its state there.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Math, RoundHalfEvenTiesGoToEvenNeighbour) {
    struct Case {
        float in;
        float out;
    };
    // Ties go to the even side, so 2.5 gives 2 while 3.5 gives 4. The values just beside 2.5 must
    // round the usual way. 16777216 is 2 to the 24th, where floats no longer have a fraction and
    // must come back unchanged.
    const Case cases[] = {{2.5f, 2.0f},    {3.5f, 4.0f},
                          {-2.5f, -2.0f},  {-3.5f, -4.0f},
                          {0.5f, 0.0f},    {1.5f, 2.0f},
                          {-0.5f, 0.0f},   {-1.5f, -2.0f},
                          {2.4999f, 2.0f}, {2.5001f, 3.0f},
                          {-2.6f, -3.0f},  {7.0f, 7.0f},
                          {0.0f, 0.0f},    {16777216.0f, 16777216.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(math::roundHalfEven(c.in), c.out) << c.in;
        EXPECT_EQ(math::roundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

TEST(Math, FloorAndCeilRoundTowardsTheRightInfinity) {
    EXPECT_EQ(math::floorToInt(-1.5f), -2);
    EXPECT_EQ(math::ceilToInt(-1.5f), -1);
    EXPECT_EQ(math::floorToInt(1.5f), 1);
    EXPECT_EQ(math::ceilToInt(1.5f), 2);
    EXPECT_EQ(math::ceilToInt(2.0f), 2);
}

TEST(Math, DeltaAngleIsShortestSignedDifference) {
    struct Case {
        float current;
        float target;
        float delta;
    };
    // Results lie above -180 and up to 180, so an exact half turn is +180 in either direction. For
    // -725 to 5 the raw difference is 730, and taking off two full turns leaves 10.
    const Case cases[] = {{0, 90, 90},   {0, 270, -90},  {350, 10, 20},  {10, 350, -20},
                          {0, 180, 180}, {180, 0, 180},  {0, -180, 180}, {720, 0, 0},
                          {0, 540, 180}, {-90, 90, 180}, {45, 44, -1},   {-725, 5, 10}};
    for (const Case& c : cases) {
        EXPECT_NEAR(math::deltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;
    }
}

TEST(Math, LerpAngleGoesTheShortWayAcrossZero) {
    // Halfway from 350 to 10 may come out as 360 or 0, so it is compared as an angle.
    EXPECT_NEAR(math::deltaAngle(math::lerpAngle(350.0f, 10.0f, 0.5f), 0.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(math::lerpAngle(10.0f, 350.0f, 0.25f), 5.0f, 1e-4f);
    // The factor is clamped to 1, giving 10 - 20 = -10; the result is not wrapped to 350.
    EXPECT_NEAR(math::lerpAngle(10.0f, 350.0f, 2.0f), -10.0f, 1e-4f);
}

TEST(Math, RepeatWrapsIntoHalfOpenRange) {
    struct Case {
        float t;
        float length;
        float out;
    };
    // For -1e-8, adding the length rounds to exactly 360 in float, which lies outside the range.
    // The strict upper check in the loop catches that.
    const Case cases[] = {{0, 3, 0},  {3, 3, 0},       {4, 3, 1},        {-1, 3, 2},
                          {-3, 3, 0}, {7.5f, 2.5f, 0}, {-1e-8f, 360, 0}, {725, 360, 5}};
    for (const Case& c : cases) {
        const float r = math::repeat(c.t, c.length);
        EXPECT_NEAR(r, c.out, 1e-4f) << c.t << " mod " << c.length;
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, c.length);
    }
}

TEST(Math, PingPongBouncesBetweenZeroAndLength) {
    struct Case {
        float t;
        float out;
    };
    // With length 2 the pattern repeats every 4: 6.5 wraps to 2.5, which is 0.5 past the top and
    // so comes back as 1.5.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}, {5, 1}, {-1, 1}, {6.5f, 1.5f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(math::pingPong(c.t, 2.0f), c.out, 1e-5f) << c.t;
    }
}

TEST(Math, LerpFamilyClampsOnlyWhenItShould) {
    EXPECT_EQ(math::lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_EQ(math::lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_EQ(math::lerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    EXPECT_EQ(math::inverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(math::inverseLerp(20.0f, 10.0f, 15.0f), 0.5f);
    EXPECT_EQ(math::inverseLerp(10.0f, 20.0f, 40.0f), 1.0f);
    // A range of zero width would divide by zero; 0 is the agreed answer.
    EXPECT_EQ(math::inverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
}

TEST(Math, SmoothStepEasesInAndOut) {
    EXPECT_EQ(math::smoothStep(2.0f, 4.0f, 0.0f), 2.0f);
    EXPECT_EQ(math::smoothStep(2.0f, 4.0f, 1.0f), 4.0f);
    EXPECT_EQ(math::smoothStep(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(math::smoothStep(2.0f, 4.0f, 3.0f), 4.0f);
    // Slow near the ends: well under the linear 10% after a tenth of the way.
    EXPECT_NEAR(math::smoothStep(0.0f, 1.0f, 0.1f), 0.028f, 1e-6f);
}

TEST(Math, MoveTowardsStepsWithoutOvershoot) {
    EXPECT_EQ(math::moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(math::moveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(math::moveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Math, SignAndApproximately) {
    // Zero counts as positive, and so does negative zero.
    EXPECT_EQ(math::sign(0.0f), 1.0f);
    EXPECT_EQ(math::sign(-0.0f), 1.0f);
    EXPECT_EQ(math::sign(-3.0f), -1.0f);
    EXPECT_TRUE(math::approximately(0.1f + 0.2f, 0.3f));
    // The tolerance grows with the values: a gap of 1 passes at a million, while 1e-4 next to zero
    // does not.
    EXPECT_TRUE(math::approximately(1e6f, 1e6f + 1.0f));
    EXPECT_FALSE(math::approximately(0.0f, 1e-4f));
    EXPECT_FALSE(math::approximately(1e6f, 1e6f + 100.0f));
}

TEST(Math, SmoothDampSettlesOnTargetWithoutOvershoot) {
    float position = 0.0f;
    float velocity = 0.0f;
    float previous = position;
    for (int frame = 0; frame < 300; ++frame) {
        position = math::smoothDamp(position, 10.0f, velocity, 0.3f, math::kInfinity, 1.0f / 60.0f);
        // Never moving back and never passing the target are checked on each frame; the fatal form
        // stops at the first bad one.
        ASSERT_GE(position, previous);
        ASSERT_LE(position, 10.0f);
        previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

// Both runs cover one second, as 120 short frames and as 30 long ones, and must end at nearly the
// same place and speed.
TEST(Math, SmoothDampDoesNotDependOnFrameRate) {
    float fast = 0.0f;
    float fastVelocity = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        fast = math::smoothDamp(fast, 10.0f, fastVelocity, 0.5f, math::kInfinity, 1.0f / 120.0f);
    }
    float slow = 0.0f;
    float slowVelocity = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        slow = math::smoothDamp(slow, 10.0f, slowVelocity, 0.5f, math::kInfinity, 1.0f / 30.0f);
    }
    EXPECT_NEAR(fast, slow, 1e-3f);
    EXPECT_NEAR(fastVelocity, slowVelocity, 1e-3f);
}

TEST(Math, SmoothDampRespectsMaxSpeedAndStopsAtTarget) {
    float position = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        const float before = position;
        // The target is so far off that the speed limit of 2 governs the whole run, allowing at
        // most 2/60 per frame.
        position = math::smoothDamp(position, 1000.0f, velocity, 0.1f, 2.0f, 1.0f / 60.0f);
        ASSERT_LE(velocity, 2.0f);
        ASSERT_LE(position - before, 2.0f / 60.0f);
    }
    // A long chase runs close to the limit.
    EXPECT_GT(velocity, 1.8f);

    // Rushing at the target faster than the spring would carry it past: it stops there instead.
    float rushing = 50.0f;
    // At speed 50 a step of 0.1 would cover far more than the 0.1 that is left. The velocity must
    // be cleared as well, or the next frame would start off past the target.
    EXPECT_EQ(math::smoothDamp(9.9f, 10.0f, rushing, 0.3f, math::kInfinity, 0.1f), 10.0f);
    EXPECT_EQ(rushing, 0.0f);
}
