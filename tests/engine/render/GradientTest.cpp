/*
 * Checks values that change over time by blending between keys, for single numbers and for
 * colours. Outside the keys, the nearest one holds.
 */
#include "engine/render/Gradient.h"
#include "engine/math/MathPrinters.h"
#include "engine/render/Curve.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Curve;
using engine::Gradient;

TEST(Curve, BlendsBetweenKeysAndHoldsBeyondThem) {
    // Evaluation needs the keys in order of time. Once sorted, t = 0.75 lies halfway from 2 to 10
    // and gives 6.
    const Curve c({{1.0f, 10.0f}, {0.0f, 0.0f}, {0.5f, 2.0f}}); // keys out of order on purpose
    const struct {
        float t;
        float value;
    } cases[] = {
        // t, value
        {-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, 2.0f}, {0.75f, 6.0f}, {1.0f, 10.0f}, {3.0f, 10.0f},
    };
    for (const auto& k : cases) {
        EXPECT_FLOAT_EQ(c.evaluate(k.t), k.value) << "t = " << k.t;
    }
    EXPECT_FLOAT_EQ(Curve(4.0f).evaluate(0.7f), 4.0f);
    EXPECT_FLOAT_EQ(Curve({{0.5f, 1.0f}, {0.5f, 3.0f}}).evaluate(0.5f), 1.0f)
        << "a step takes the first key at it";
}

TEST(Gradient, ColourAndAlphaFollowTheirOwnKeys) {
    Gradient g;
    EXPECT_EQ(g.evaluate(0.3f), Color::white()) << "no keys: opaque white";
    // Colour keys start at 0 but alpha keys only at 0.5, so each track needs its own search. At
    // 0.75 alpha is halfway from 1 to 0.
    g.setKeys({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.5f}, {0.0f, 1.0f}});
    const Color mid = g.evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 1.0f) << "alpha holds until its first key";
    EXPECT_FLOAT_EQ(g.evaluate(0.75f).a, 0.5f);
    EXPECT_EQ(Gradient(Color::clear(), Color::white()).evaluate(0.25f), (Color{0.25f, 0.25f, 0.25f, 0.25f}));
}

} // namespace
