/*
 * Checks how a keyframe curve turns its keys into values between, at and outside them. Keys may
 * arrive in any order, in the constructor or one at a time, and the curve keeps them sorted by
 * time. Tangents decide the shape of each segment: matching slopes give a line, zero slopes an
 * ease, and an infinite slope a step.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

// A key holds time, value, incoming slope and outgoing slope, so the key at time 1 can arrive with
// slope 2 and leave with slope -1.
TEST(AnimationCurve, LinearTangentsGiveStraightSegmentsThroughTheKeys) {
    // Up with slope 2 to (1, 2), then down with slope -1 to (3, 0); keys given out of order.
    const AnimationCurve curve{
        {3.0f, 0.0f, -1.0f, -1.0f}, {0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 2.0f, 2.0f, -1.0f}};
    struct Case {
        float time;
        float value;
    };
    // Times before the first key or after the last hold the nearest key's value. At 1.75 the
    // falling segment gives 2 - 0.75 = 1.25.
    const Case cases[] = {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f},  {1.0f, 2.0f},  {2.0f, 1.0f},
                          {2.5f, 0.5f}, {3.0f, 0.0f},  {-1.0f, 0.0f}, {10.0f, 0.0f}, {1.75f, 1.25f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(curve.evaluate(c.time), c.value, 1e-5f) << c.time;
    }
}

TEST(AnimationCurve, FlatTangentsEaseInAndOut) {
    const AnimationCurve curve{{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f, 0.0f}};
    EXPECT_NEAR(curve.evaluate(1.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(curve.evaluate(0.5f), 0.15625f, 1e-6f); // 3u^2 - 2u^3 at u = 1/4
    // Here u is 3/4, the mirror of the case above: 1 - 0.15625 = 0.84375.
    EXPECT_NEAR(curve.evaluate(1.5f), 0.84375f, 1e-6f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve curve{{0.0f, 1.0f, 0.0f, inf}, {1.0f, 3.0f, inf, 0.0f}};
    // The old value holds right up to the next key, and the jump happens exactly on it.
    EXPECT_EQ(curve.evaluate(0.99f), 1.0f);
    EXPECT_EQ(curve.evaluate(1.0f), 3.0f);
}

TEST(AnimationCurve, AddedKeysKeepTimeOrderAndEmptyOrSingleCurvesAreFlat) {
    AnimationCurve curve;
    // A curve without keys evaluates to 0.
    EXPECT_EQ(curve.evaluate(0.5f), 0.0f);
    curve.addKey({1.0f, 4.0f, 0.0f, 0.0f});
    EXPECT_EQ(curve.evaluate(-3.0f), 4.0f);
    EXPECT_EQ(curve.evaluate(3.0f), 4.0f);
    curve.addKey({0.0f, 0.0f, 4.0f, 4.0f});
    curve.addKey({0.5f, 2.0f, 4.0f, 4.0f});
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[1].time, 0.5f);
    EXPECT_EQ(curve.keys()[2].time, 1.0f);
    // The new first segment climbs from 0 to 2 in half a second with slope 4 at both ends, so it
    // is straight: 4 * 0.25 = 1.
    EXPECT_NEAR(curve.evaluate(0.25f), 1.0f, 1e-6f);
}

TEST(AnimationCurve, LinearFactoryMatchesTheLineBetweenItsEnds) {
    // The arguments are start time, start value, end time and end value. The slope is 10 / 2 = 5,
    // so time 1.5 gives 10 + 2.5.
    const AnimationCurve line = AnimationCurve::linear(1.0f, 10.0f, 3.0f, 20.0f);
    EXPECT_NEAR(line.evaluate(2.0f), 15.0f, 1e-5f);
    EXPECT_NEAR(line.evaluate(1.5f), 12.5f, 1e-5f);
}

} // namespace
