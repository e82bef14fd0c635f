/*
 * Checks quaternion rotations by what they do to vectors and by comparing them with rotations
 * built another way. The first tests fix the turning direction and the Euler order, and later ones
 * use these to build their inputs and expected values. Much of the weight is on input where the
 * usual formulas break down: straight up or down, opposite directions, zero vectors and nearly
 * equal rotations. A quaternion and its negative stand for the same rotation, which several tests
 * rely on.
 */
#include "engine/math/Quaternion.h"
#include "engine/math/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The dot product with itself is the squared length, so no root is needed.
bool isUnit(Quaternion q) {
    return std::fabs(Quaternion::dot(q, q) - 1.0f) < 1e-5f;
}

// Compares each angle by its shortest difference, so -30 matches 330 and a value just under 360
// matches 0.
bool sameAngles(Vector3 a, Vector3 b, float eps) {
    return std::fabs(math::deltaAngle(a.x, b.x)) <= eps && std::fabs(math::deltaAngle(a.y, b.y)) <= eps &&
           std::fabs(math::deltaAngle(a.z, b.z)) <= eps;
}

} // namespace

TEST(Quaternion, PositiveAnglesFollowTheLeftHandRule) {
    EXPECT_TRUE(
        approximately(Quaternion::angleAxis(90.0f, Vector3::up()) * Vector3::forward(), Vector3::right()));
    // A positive pitch lowers the nose, which the Euler tests below depend on.
    EXPECT_TRUE(
        approximately(Quaternion::angleAxis(90.0f, Vector3::right()) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(
        approximately(Quaternion::angleAxis(90.0f, Vector3::forward()) * Vector3::right(), Vector3::up()));
    // The axis length must not matter.
    EXPECT_TRUE(approximately(Quaternion::angleAxis(90.0f, Vector3{0.0f, 5.0f, 0.0f}) * Vector3::forward(),
                              Vector3::right()));
    // A zero axis gives no direction to turn about, so the result is exactly no rotation.
    EXPECT_EQ(Quaternion::angleAxis(45.0f, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // In a product the rightmost rotation acts first: roll by 50, then pitch by 30, then yaw by
    // 40.
    const Quaternion composed = Quaternion::angleAxis(40.0f, Vector3::up()) *
                                Quaternion::angleAxis(30.0f, Vector3::right()) *
                                Quaternion::angleAxis(50.0f, Vector3::forward());
    EXPECT_TRUE(approximately(Quaternion::euler(30.0f, 40.0f, 50.0f), composed));
    EXPECT_TRUE(approximately(Quaternion::euler(Vector3{30.0f, 40.0f, 50.0f}), composed));
    // Yaw then pitch: nose turned right and pointing down.
    const Vector3 nose = Quaternion::euler(45.0f, 90.0f, 0.0f) * Vector3::forward();
    // Pitching by 45 takes forward to (0, -0.707, 0.707), then the yaw of 90 carries the z part
    // over to x.
    EXPECT_TRUE(approximately(nose, Vector3{0.7071068f, -0.7071068f, 0.0f})) << nose;
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    // Every pitch here, once wrapped, stays short of 90 either way. Only then do the same three
    // angles have to come back.
    const Vector3 cases[] = {
        {0, 0, 0},       {10, 20, 30},   {45, 90, 180},    {300, 10, 350},    {89, 30, 10},
        {271, 200, 100}, {0, 359.5f, 0}, {89.9f, 123, 45}, {270.1f, 15, 300}, {5, 180, 90},
        {-30, -45, -60}, {0, 0, 1e-3f},  {359.99f, 0, 0},  {60, 720, 0},
    };
    for (const Vector3 in : cases) {
        const Vector3 out = Quaternion::euler(in).eulerAngles();
        EXPECT_TRUE(sameAngles(out, in, 2e-3f)) << in << " came back as " << out;
        for (int i = 0; i < 3; ++i) {
            // Angles are returned from 0 up to but not including 360, so an input of -30 is read
            // back as 330.
            EXPECT_GE(out[i], 0.0f) << in;
            EXPECT_LT(out[i], 360.0f) << in;
        }
    }
}

TEST(Quaternion, EulerAnglesKeepTheRotationAtAndBeyondStraightUpOrDown) {
    // At ±90 pitch yaw and roll turn about the same axis, and past it the same rotation has a
    // canonical form with pitch in [-90, 90]: the angles may differ but the rotation must not.
    const Vector3 cases[] = {
        {90, 30, 10},       {-90, 30, 10},      {270, 200, 80},    {90, 0, 0},
        {90.0001f, 50, 20}, {89.999f, 10, 170}, {89.95f, 40, 100}, {-89.9999f, 300, 45},
        {120, 10, 20},      {180, 0, 0},        {200, 100, 300},
    };
    for (const Vector3 in : cases) {
        const Quaternion q = Quaternion::euler(in);
        const Vector3 out = q.eulerAngles();
        // Compares rotations and not angles: (120, 10, 20) is the same rotation as (60, 190, 200),
        // so the numbers may rightly change.
        EXPECT_LT(Quaternion::angle(Quaternion::euler(out), q), 2e-3f) << in << " came back as " << out;
        // This is the pitch range of -90 to 90 after wrapping, with the negative half stored as
        // 270 to 360.
        EXPECT_TRUE(out.x <= 90.0f || out.x >= 270.0f) << out;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f) << in;
            EXPECT_LT(out[i], 360.0f) << in;
        }
    }
    // Pointing straight down, yaw and roll work against each other and only their difference
    // counts. Roll is set to 0 and yaw takes it all: 30 - 10 = 20.
    const Vector3 straightDown = Quaternion::euler(90.0f, 30.0f, 10.0f).eulerAngles();
    EXPECT_NEAR(straightDown.x, 90.0f, 1e-3f);
    EXPECT_EQ(straightDown.z, 0.0f);
    EXPECT_NEAR(straightDown.y, 20.0f, 1e-3f);
    // Pointing straight up they add instead, so yaw becomes 30 + 10 = 40.
    const Vector3 straightUp = Quaternion::euler(-90.0f, 30.0f, 10.0f).eulerAngles();
    EXPECT_NEAR(straightUp.x, 270.0f, 1e-3f);
    EXPECT_NEAR(straightUp.y, 40.0f, 1e-3f);
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpClose) {
    // The up hint is neither of unit length nor square to the directions, so both have to be
    // corrected for.
    const Vector3 up{0.0f, 1.0f, 0.2f};
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {3, 1, 2}, {-1, -4, 0.5f}, {0, 0.9f, -1}};
    for (const Vector3 direction : directions) {
        const Quaternion q = Quaternion::lookRotation(direction, up);
        EXPECT_TRUE(isUnit(q)) << direction;
        EXPECT_TRUE(approximately(q * Vector3::forward(), direction.normalized())) << direction;
        const Vector3 newUp = q * Vector3::up();
        // The new up lies in the plane of forward and the requested up, on the requested side.
        EXPECT_NEAR(Vector3::dot(newUp, Vector3::cross(direction, up).normalized()), 0.0f, 1e-5f)
            << direction;
        // The plane check above would also pass for an upside-down result; the sign rules that
        // out.
        EXPECT_GT(Vector3::dot(newUp, up), 0.0f) << direction;
    }
    EXPECT_TRUE(approximately(Quaternion::lookRotation(Vector3::right()),
                              Quaternion::angleAxis(90.0f, Vector3::up())));
    EXPECT_TRUE(approximately(Quaternion::lookRotation(Vector3::forward()), Quaternion::identity()));
}

TEST(Quaternion, LookRotationDegenerateInput) {
    EXPECT_EQ(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity());
    // A vertical direction lies along the usual up axis, so their cross product vanishes and the
    // roll is open. Only unit length and the forward direction are required.
    for (const Vector3 direction : {Vector3::up(), Vector3::down(), Vector3{0.0f, -3.0f, 0.0f}}) {
        const Quaternion q = Quaternion::lookRotation(direction);
        EXPECT_TRUE(isUnit(q)) << direction;
        EXPECT_TRUE(approximately(q * Vector3::forward(), direction.normalized())) << direction;
    }
    // A zero up vector leaves the roll open too, but forward must still be met.
    const Quaternion noUp = Quaternion::lookRotation(Vector3::left(), Vector3::zero());
    EXPECT_TRUE(approximately(noUp * Vector3::forward(), Vector3::left()));
}

TEST(Quaternion, FromToRotationTurnsFromOntoTo) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // Lengths differ within pairs, since only direction counts. For opposite vectors the cross
    // product is zero and gives no axis, and the pairs off by 1e-4 come close enough to that to
    // lose accuracy.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right()},    {Vector3{1, 2, 3}, Vector3{-2, 0.5f, 1}},
        {Vector3::forward(), Vector3{0, 0, 5}},    {Vector3::forward(), Vector3::back()},
        {Vector3::up(), Vector3::down()},          {Vector3::right(), Vector3::left()},
        {Vector3{1, 2, 3}, Vector3{-2, -4, -6}},   {Vector3{1, 0, 0}, Vector3{-1, 1e-4f, 0}},
        {Vector3{0, 1, 1e-4f}, Vector3{0, -1, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::fromToRotation(c.from, c.to);
        EXPECT_TRUE(isUnit(q)) << c.from << " -> " << c.to;
        EXPECT_TRUE(approximately(q * c.from.normalized(), c.to.normalized(), 1e-4f))
            << c.from << " -> " << c.to << " gave " << q * c.from.normalized();
    }
    // Turning round from forward to back is a yaw, so the car stays upright.
    EXPECT_TRUE(approximately(Quaternion::fromToRotation(Vector3::forward(), Vector3::back()) * Vector3::up(),
                              Vector3::up()));
    // A zero vector has no direction to turn from, so nothing is rotated.
    EXPECT_EQ(Quaternion::fromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, SlerpEndpointsMiddleAndShortestWay) {
    const Quaternion a = Quaternion::angleAxis(10.0f, Vector3::up());
    const Quaternion b = Quaternion::angleAxis(100.0f, Vector3::up());
    EXPECT_TRUE(approximately(Quaternion::slerp(a, b, 0.0f), a));
    EXPECT_TRUE(approximately(Quaternion::slerp(a, b, 1.0f), b));
    // The two yaws are 90 degrees apart: halfway is 10 + 45 = 55 and a quarter is 10 + 22.5 =
    // 32.5.
    EXPECT_TRUE(approximately(Quaternion::slerp(a, b, 0.5f), Quaternion::angleAxis(55.0f, Vector3::up())));
    EXPECT_TRUE(approximately(Quaternion::slerp(a, b, 0.25f), Quaternion::angleAxis(32.5f, Vector3::up())));
    EXPECT_TRUE(approximately(Quaternion::slerp(a, b, 2.0f), b));
    // Without clamping, a factor of 2 goes on past the end: 10 + 2 * 90 = 190.
    EXPECT_TRUE(
        approximately(Quaternion::slerpUnclamped(a, b, 2.0f), Quaternion::angleAxis(190.0f, Vector3::up())));

    // 270 degrees one way is 90 the other: the halfway point must be at -45, not 135.
    const Quaternion farTurn = Quaternion::angleAxis(270.0f, Vector3::up());
    const Quaternion expected = Quaternion::angleAxis(-45.0f, Vector3::up());
    EXPECT_TRUE(approximately(Quaternion::slerp(Quaternion::identity(), farTurn, 0.5f), expected));
    EXPECT_TRUE(approximately(Quaternion::lerp(Quaternion::identity(), farTurn, 0.5f), expected));
    // The same rotation as b with every sign flipped. The blend must notice and still take the 90
    // degree way, ending at 55.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(
        approximately(Quaternion::slerp(a, negated, 0.5f), Quaternion::angleAxis(55.0f, Vector3::up())));
}

TEST(Quaternion, SlerpOfNearlyEqualRotationsStaysUnit) {
    const Quaternion a = Quaternion::euler(10.0f, 20.0f, 30.0f);
    // Only 0.01 degrees of yaw apart, where the slerp formula divides by a sine close to zero.
    const Quaternion b = Quaternion::euler(10.0f, 20.01f, 30.0f);
    for (const float t : {0.0f, 0.3f, 1.0f}) {
        const Quaternion q = Quaternion::slerp(a, b, t);
        EXPECT_TRUE(isUnit(q));
        EXPECT_TRUE(approximately(q, Quaternion::euler(10.0f, 20.0f + 0.01f * t, 30.0f)));
    }
    // With equal rotations that sine is exactly zero, so the plain formula would be 0 / 0.
    EXPECT_TRUE(approximately(Quaternion::slerp(a, a, 0.5f), a));
}

TEST(Quaternion, AngleBetweenRotations) {
    const Quaternion q = Quaternion::euler(20.0f, 30.0f, 40.0f);
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::angleAxis(90.0f, Vector3::up())), 90.0f,
                1e-4f);
    // The cosine of half this angle rounds to 1 in float, so an arccosine of the dot product would
    // report 0.
    EXPECT_NEAR(Quaternion::angle(q, q * Quaternion::angleAxis(0.01f, Vector3::right())), 0.01f, 1e-4f);
    // Flipped signs must read as no turn at all, not as a full one.
    EXPECT_NEAR(Quaternion::angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::angleAxis(270.0f, Vector3::up())),
                90.0f, 1e-4f);
}

TEST(Quaternion, RotateTowardsStepsAndStops) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::angleAxis(90.0f, Vector3::right());
    EXPECT_TRUE(approximately(Quaternion::rotateTowards(from, to, 30.0f),
                              Quaternion::angleAxis(30.0f, Vector3::right())));
    // The step is in degrees and larger than the 90 left, so it stops on the target.
    EXPECT_TRUE(approximately(Quaternion::rotateTowards(from, to, 200.0f), to));
    // No angle is left here, so a fraction made from step over angle would divide by zero.
    EXPECT_EQ(Quaternion::rotateTowards(to, to, 5.0f), to);
}

TEST(Quaternion, InverseUndoesRotation) {
    const Quaternion q = Quaternion::euler(15.0f, -70.0f, 200.0f);
    const Vector3 v{1.0f, -2.0f, 0.5f};
    EXPECT_TRUE(approximately(Quaternion::inverse(q) * (q * v), v));
    EXPECT_TRUE(approximately(q * Quaternion::inverse(q), Quaternion::identity()));
    // At length 2, flipping the vector part alone would give a product of length 4; the inverse
    // must also divide by the squared length.
    const Quaternion scaled{2.0f * q.x, 2.0f * q.y, 2.0f * q.z, 2.0f * q.w};
    EXPECT_TRUE(approximately(scaled * Quaternion::inverse(scaled), Quaternion::identity()));
}

TEST(Quaternion, NormalizedAndComparison) {
    EXPECT_EQ((Quaternion{0.0f, 0.0f, 0.0f, 0.0f}).normalized(), Quaternion::identity());
    // The length is 5, from 3 and 4, which gives 0.6 and 0.8.
    EXPECT_TRUE(
        approximately((Quaternion{0.0f, 3.0f, 0.0f, 4.0f}).normalized(), Quaternion{0.0f, 0.6f, 0.0f, 0.8f}));
    const Quaternion q = Quaternion::euler(1.0f, 2.0f, 3.0f);
    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    // Equality compares the components, while approximately compares the rotations, so a negated
    // quaternion is unequal yet approximately the same.
    EXPECT_NE(q, negated);
    EXPECT_TRUE(approximately(q, negated));
    EXPECT_FALSE(approximately(q, Quaternion::identity()));
}
