/*
 * Checks Vector4 arithmetic and its conversion from and to Vector3 on values that floats hold
 * exactly.
 */
#include "engine/math/Vector4.h"
#include "engine/math/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Vector4, ArithmeticIsComponentWise) {
    const Vector4 a{1.0f, 2.0f, 3.0f, 4.0f};
    const Vector4 b{-1.0f, 0.5f, 2.0f, 0.0f};
    EXPECT_EQ(a + b, (Vector4{0.0f, 2.5f, 5.0f, 4.0f}));
    EXPECT_EQ(a - b, (Vector4{2.0f, 1.5f, 1.0f, 4.0f}));
    EXPECT_EQ(-a, (Vector4{-1.0f, -2.0f, -3.0f, -4.0f}));
    EXPECT_EQ(a * 2.0f, 2.0f * a);
    EXPECT_EQ(a / 2.0f, (Vector4{0.5f, 1.0f, 1.5f, 2.0f}));
    // The products are -1 + 1 + 6 + 0 = 6.
    EXPECT_EQ(Vector4::dot(a, b), 6.0f);
}

TEST(Vector4, ConvertsToAndFromVector3) {
    const Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(Vector4::fromVector3(v, 1.0f), (Vector4{1.0f, 2.0f, 3.0f, 1.0f}));
    // xyz drops the fourth component, so the trip there and back returns v unchanged.
    EXPECT_EQ(Vector4::fromVector3(v, 0.0f).xyz(), v);
}
