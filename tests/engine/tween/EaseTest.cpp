/*
 * Checks the easing functions against a table that gives each curve's value at one half. The same
 * table drives the tests for the ends, for continuity and for input outside 0 to 1, so a curve
 * added to it is covered by all of them. Separate tests vary the optional shape, whose overshoot
 * acts on the back curves and whose amplitude and period act on the elastic ones.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Ease;
using engine::EaseShape;
using engine::evaluateEase;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    // Expected value at t = 0.5. It can lie outside 0 to 1, as the back and elastic rows show.
    float mid;
};

// Midpoints from the closed forms of each curve.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 1.0f - std::sqrt(0.5f)},
    {Ease::OutSine, "OutSine", std::sqrt(0.5f)},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 1.0f - std::sqrt(0.75f)},
    {Ease::OutCirc, "OutCirc", std::sqrt(0.75f)},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},
    {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(Ease, EveryCurveHitsItsEndsExactlyAndItsKnownMidpoint) {
    for (const EaseCase& c : kCases) {
        // The ends are compared exactly, so a tween that finishes leaves no rounding error in its
        // target.
        EXPECT_EQ(evaluateEase(c.ease, 0.0f), 0.0f) << c.name;
        EXPECT_EQ(evaluateEase(c.ease, 1.0f), 1.0f) << c.name;
        EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.mid, 1e-5f) << c.name;
        // The exact ends must not hide a formula that jumps just inside them or between two halves.
        EXPECT_NEAR(evaluateEase(c.ease, 1e-4f), 0.0f, 0.02f) << c.name;
        EXPECT_NEAR(evaluateEase(c.ease, 1.0f - 1e-4f), 1.0f, 0.02f) << c.name;
        // The in-out curves are made of two halves that meet at 0.5, and this catches a gap
        // between them.
        EXPECT_NEAR(evaluateEase(c.ease, 0.5f - 1e-5f), evaluateEase(c.ease, 0.5f + 1e-5f), 0.01f) << c.name;
    }
}

// Even curves that swing past their ends inside the range are clamped outside it.
TEST(Ease, OutsideTheUnitRangeHoldsTheEnds) {
    for (const EaseCase& c : kCases) {
        EXPECT_EQ(evaluateEase(c.ease, -0.5f), 0.0f) << c.name;
        EXPECT_EQ(evaluateEase(c.ease, 1.5f), 1.0f) << c.name;
    }
}

TEST(Ease, BackOvershootScalesThePullPastTheEnd) {
    // Without overshoot the back shape is a plain cubic; more overshoot pulls further back.
    for (float t : {0.2f, 0.5f, 0.8f}) {
        EXPECT_NEAR(evaluateEase(Ease::OutBack, t, EaseShape{0.0f}), evaluateEase(Ease::OutCubic, t), 1e-6f)
            << t;
    }
    // With the usual back formula t * t * ((s + 1) * t - s), overshoot 3 gives 0.09 * (1.2 - 3) =
    // -0.162 at t = 0.3, while the default gives about -0.08.
    EXPECT_LT(evaluateEase(Ease::InBack, 0.3f, EaseShape{3.0f}), evaluateEase(Ease::InBack, 0.3f));
}

TEST(Ease, ElasticAmplitudeAndPeriodShapeTheSwing) {
    // The shape's fields are overshoot, amplitude and period, in that order; only the amplitude
    // matters here.
    const EaseShape wide{EaseShape::kDefaultOvershoot, 2.0f, 0.3f};
    float peak = 0.0f;
    float widePeak = 0.0f;
    // The samples run from 0.01 to 0.99, leaving out the ends because those are fixed whatever the
    // shape.
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        peak = std::fmax(peak, evaluateEase(Ease::OutElastic, t));
        widePeak = std::fmax(widePeak, evaluateEase(Ease::OutElastic, t, wide));
    }
    EXPECT_GT(widePeak, peak);
    // A larger amplitude must not pull the two halves apart where they meet.
    EXPECT_NEAR(evaluateEase(Ease::InOutElastic, 0.5f, wide), 0.5f, 1e-5f);
    // A longer period swings slower: at 0.1 the usual swing is already past 1, the slow one not yet.
    const EaseShape slow{EaseShape::kDefaultOvershoot, 1.0f, 0.6f};
    // With the usual formula 1 + 2^(-10t) * sin((t - p/4) * 2pi / p), t = 0.1 gives 0.75 for a
    // period of 0.6 and 1.25 for the default 0.3.
    EXPECT_LT(evaluateEase(Ease::OutElastic, 0.1f, slow), 1.0f);
    EXPECT_GT(evaluateEase(Ease::OutElastic, 0.1f), 1.0f);
}

} // namespace
