/*
 * Runs Vector2 on small inputs whose expected results a float holds exactly, so most checks use
 * plain equality.
 */
#include "engine/math/Vector2.h"
#include "engine/math/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Vector2, ArithmeticAndProducts) {
    const Vector2 a{1.0f, 2.0f};
    const Vector2 b{3.0f, -4.0f};
    EXPECT_EQ(a + b, (Vector2{4.0f, -2.0f}));
    EXPECT_EQ(a - b, (Vector2{-2.0f, 6.0f}));
    EXPECT_EQ(-a, (Vector2{-1.0f, -2.0f}));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(b / 2.0f, (Vector2{1.5f, -2.0f}));
    EXPECT_EQ(Vector2::dot(a, b), -5.0f);
    EXPECT_NE(a, b);
}

TEST(Vector2, LengthsAndNormalizing) {
    EXPECT_FLOAT_EQ((Vector2{3.0f, -4.0f}).magnitude(), 5.0f);
    EXPECT_EQ((Vector2{3.0f, -4.0f}).sqrMagnitude(), 25.0f);
    EXPECT_FLOAT_EQ(Vector2::distance(Vector2::one(), Vector2{4.0f, 5.0f}), 5.0f);
    // A zero vector has no direction, and dividing by its length would give NaN, so the result
    // must stay zero.
    EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
    const Vector2 n = Vector2{0.0f, -7.0f}.normalized();
    EXPECT_EQ(n, (Vector2{0.0f, -1.0f}));
}

TEST(Vector2, LerpClampsAndUnclampedExtrapolates) {
    const Vector2 a{0.0f, 10.0f};
    const Vector2 b{10.0f, 0.0f};
    EXPECT_EQ(Vector2::lerp(a, b, 0.25f), (Vector2{2.5f, 7.5f}));
    // The factor -1 is clamped to 0, which gives a. Unclamped, 2 runs past b: 0 + 10 * 2 = 20 and
    // 10 - 10 * 2 = -10.
    EXPECT_EQ(Vector2::lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector2::lerpUnclamped(a, b, 2.0f), (Vector2{20.0f, -10.0f}));
}
