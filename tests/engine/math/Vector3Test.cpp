/*
 * Checks the vector type from its axis convention and arithmetic up to projections, angles and
 * damped motion. Exact comparison is used where floats give the result without rounding, and
 * approximate comparison where a root or division comes in. Zero vectors turn up throughout,
 * because normalizing, projecting and measuring angles would otherwise divide by zero. The damping
 * tests carry the velocity from frame to frame, as the function updates it in place.
 */
#include "engine/math/Vector3.h"
#include "engine/math/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    // Right, up and forward follow each other in a cycle: the cross product of two neighbours
    // gives the third, and swapping them flips the sign.
    EXPECT_EQ(Vector3::cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::cross(Vector3::up(), Vector3::right()), Vector3::back());
}

TEST(Vector3, IndexReadsAndWritesComponents) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    // The index must return a reference, so that writing through it changes y and nothing else.
    v[1] = 5.0f;
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v[1], 5.0f);
    EXPECT_EQ(v[2], 3.0f);
    EXPECT_EQ(v, (Vector3{1.0f, 5.0f, 3.0f}));
}

TEST(Vector3, ArithmeticIsComponentWise) {
    const Vector3 a{1.0f, 2.0f, 3.0f};
    const Vector3 b{4.0f, -5.0f, 6.0f};
    EXPECT_EQ(a + b, (Vector3{5.0f, -3.0f, 9.0f}));
    EXPECT_EQ(a - b, (Vector3{-3.0f, 7.0f, -3.0f}));
    EXPECT_EQ(-a, (Vector3{-1.0f, -2.0f, -3.0f}));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(a / 2.0f, (Vector3{0.5f, 1.0f, 1.5f}));
    EXPECT_EQ(Vector3::scale(a, b), (Vector3{4.0f, -10.0f, 18.0f}));
    EXPECT_EQ(Vector3::min(a, b), (Vector3{1.0f, -5.0f, 3.0f}));
    EXPECT_EQ(Vector3::max(a, b), (Vector3{4.0f, 2.0f, 6.0f}));
    // 1 * 4 + 2 * -5 + 3 * 6 = 12.
    EXPECT_EQ(Vector3::dot(a, b), 12.0f);
    EXPECT_NE(a, b);
}

TEST(Vector3, NormalizedHandlesZeroLength) {
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // A length this small is treated as zero, so rounding noise is not blown up into a full unit
    // direction.
    EXPECT_EQ((Vector3{1e-7f, 0.0f, 0.0f}).normalized(), Vector3::zero());
    const Vector3 n = Vector3{3.0f, 0.0f, 4.0f}.normalized();
    EXPECT_TRUE(approximately(n, Vector3{0.6f, 0.0f, 0.8f})) << n;
    EXPECT_FLOAT_EQ((Vector3{3.0f, 0.0f, 4.0f}).magnitude(), 5.0f);
    // The difference is (0, 3, 4), which has length 5.
    EXPECT_FLOAT_EQ(Vector3::distance(Vector3::one(), Vector3{1.0f, 4.0f, 5.0f}), 5.0f);
}

TEST(Vector3, LerpClampsAndUnclampedExtrapolates) {
    const Vector3 a{0.0f, 0.0f, 0.0f};
    const Vector3 b{2.0f, 4.0f, -2.0f};
    EXPECT_EQ(Vector3::lerp(a, b, 0.5f), (Vector3{1.0f, 2.0f, -1.0f}));
    EXPECT_EQ(Vector3::lerp(a, b, 3.0f), b);
    // With a at the origin, a factor of -1 lands on the mirror image of b.
    EXPECT_EQ(Vector3::lerpUnclamped(a, b, -1.0f), -b);
}

TEST(Vector3, ProjectionsSplitAVector) {
    const Vector3 v{3.0f, 4.0f, 5.0f};
    // The normal has length 2 on purpose. The dot product is 8, and dividing by the squared length
    // 4 gives 2 normals, or (0, 4, 0).
    const Vector3 normal{0.0f, 2.0f, 0.0f};
    EXPECT_TRUE(approximately(Vector3::project(v, normal), Vector3{0.0f, 4.0f, 0.0f}));
    EXPECT_TRUE(approximately(Vector3::projectOnPlane(v, normal), Vector3{3.0f, 0.0f, 5.0f}));
    const Vector3 tilted{1.0f, 1.0f, 0.0f};
    const Vector3 along = Vector3::project(v, tilted);
    // The part along the normal and the part in the plane must add up to the vector again: (3.5,
    // 3.5, 0) and (-0.5, 0.5, 5).
    EXPECT_TRUE(approximately(along + Vector3::projectOnPlane(v, tilted), v));
    EXPECT_NEAR(Vector3::dot(Vector3::projectOnPlane(v, tilted), tilted), 0.0f, 1e-5f);
    // A zero normal names no direction, so nothing is projected onto it and the plane version
    // keeps the whole vector.
    EXPECT_EQ(Vector3::project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::projectOnPlane(v, Vector3::zero()), v);
}

TEST(Vector3, AngleInDegrees) {
    struct Case {
        Vector3 a;
        Vector3 b;
        float degrees;
    };
    // In the case with 1e-3 the cosine is only about eight float steps below 1, too coarse for an
    // arccosine to meet the tolerance reliably. A zero vector counts as angle 0.
    const Case cases[] = {
        {Vector3::right(), Vector3::up(), 90.0f},
        {Vector3::right(), Vector3::left(), 180.0f},
        {Vector3{2.0f, 0.0f, 0.0f}, Vector3::right(), 0.0f},
        {Vector3::forward(), Vector3{0.0f, 1.0f, 1.0f}, 45.0f},
        {Vector3::right(), Vector3{1.0f, 1e-3f, 0.0f}, 0.0572958f},
        {Vector3::zero(), Vector3::up(), 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::angle(c.a, c.b), c.degrees, 1e-4f) << c.a << " " << c.b;
    }
}

TEST(Vector3, MoveTowardsAndClampMagnitudeLimitLength) {
    const Vector3 target{0.0f, 3.0f, 4.0f};
    EXPECT_TRUE(
        approximately(Vector3::moveTowards(Vector3::zero(), target, 1.0f), Vector3{0.0f, 0.6f, 0.8f}));
    // The target is exactly 5 away, so a step of 5 must land on it without rounding.
    EXPECT_EQ(Vector3::moveTowards(Vector3::zero(), target, 5.0f), target);
    EXPECT_EQ(Vector3::moveTowards(target, target, 1.0f), target);
    // Half the length of 5 halves every component, so the direction is kept.
    EXPECT_TRUE(approximately(Vector3::clampMagnitude(target, 2.5f), Vector3{0.0f, 1.5f, 2.0f}));
    EXPECT_EQ(Vector3::clampMagnitude(target, 6.0f), target);
}

// Limiting each axis to 2 would let the diagonal chase reach about 3.46, the square root of 3
// times 2. Both chases must reach the same speed.
TEST(Vector3, SmoothDampLimitsSpeedByLengthNotPerAxis) {
    const auto chase = [](Vector3 goal) {
        Vector3 position;
        Vector3 velocity;
        for (int frame = 0; frame < 300; ++frame) {
            position = Vector3::smoothDamp(position, goal, velocity, 0.1f, 2.0f, 1.0f / 60.0f);
        }
        return velocity;
    };
    const Vector3 straight = chase(Vector3{1000.0f, 0.0f, 0.0f});
    const Vector3 diagonal = chase(Vector3{1000.0f, 1000.0f, 1000.0f});
    EXPECT_LE(straight.magnitude(), 2.0f);
    EXPECT_GT(straight.magnitude(), 1.8f);
    EXPECT_NEAR(diagonal.magnitude(), straight.magnitude(), 1e-4f);
    // The limit must shorten the velocity without turning it, so it still points along the
    // diagonal.
    EXPECT_NEAR(Vector3::angle(diagonal, Vector3::one()), 0.0f, 1e-2f);
}

TEST(Vector3, SmoothDampSettlesWithoutOvershoot) {
    const Vector3 goal{1.0f, -2.0f, 3.0f};
    Vector3 position;
    // Starts out moving away from the goal on z, so the motion first has to turn round.
    Vector3 velocity{0.0f, 0.0f, -40.0f};
    for (int frame = 0; frame < 300; ++frame) {
        position = Vector3::smoothDamp(position, goal, velocity, 0.2f, math::kInfinity, 1.0f / 60.0f);
    }
    EXPECT_TRUE(approximately(position, goal, 1e-3f)) << position;

    // Only 0.1 is left to go, but this speed would cover 10 in one step. It must stop exactly on
    // the goal with its velocity cleared.
    Vector3 rushing{0.0f, 0.0f, 100.0f};
    const Vector3 ahead{0.0f, 0.0f, 3.0f};
    EXPECT_EQ(Vector3::smoothDamp(Vector3{0.0f, 0.0f, 2.9f}, ahead, rushing, 0.3f, math::kInfinity, 0.1f),
              ahead);
    EXPECT_EQ(rushing, Vector3::zero());
}
