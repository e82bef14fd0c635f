/*
 * Maps progress through a tween to an eased fraction. evaluateEase settles both ends first, then
 * picks a formula for the values strictly between them. In shapes start slowly, out shapes are
 * their mirror image, and in-out shapes join a half-size copy of each at 0.5. Back and elastic
 * shapes can leave the range 0..1 on the way.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kHalfPi = math::kPi / 2.0f;
constexpr float kTwoPi = math::kPi * 2.0f;

// Multiplies n - 1 times, so n must be at least 1.
float power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) {
        r *= t;
    }
    return r;
}

float inPower(float t, int n) {
    return power(t, n);
}

float outPower(float t, int n) {
    return 1.0f - power(1.0f - t, n);
}

float inOutPower(float t, int n) {
    // Both halves meet at 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1
    // - 0.25 / 2 = 0.875.
    return t < 0.5f ? power(2.0f, n - 1) * power(t, n) : 1.0f - power(2.0f - 2.0f * t, n) / 2.0f;
}

// Four parabolas of equal steepness that touch 1 where they join. kScale is kWidth squared, so the
// first reaches 1 at t = 1 / 2.75. The second has its low point of 0.75 at 1.5 / 2.75 and climbs
// back by 0.5 * 0.5 = 0.25 at either edge.
float outBounce(float t) {
    constexpr float kScale = 7.5625f;
    constexpr float kWidth = 2.75f;
    if (t < 1.0f / kWidth) {
        return kScale * t * t;
    }
    if (t < 2.0f / kWidth) {
        t -= 1.5f / kWidth;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kWidth) {
        t -= 2.25f / kWidth;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kWidth;
    return kScale * t * t + 0.984375f;
}

// Amplitude and phase of the elastic swing: amplitudes below 1 would not reach the ends, so they lift to 1.
struct Swing {
    float amplitude;
    float phase;
    float frequency;
};

// The phase makes amplitude * sin(phase * frequency) equal 1, so the out wave starts exactly at 0
// and the in wave ends at 1. asin needs an argument of at most 1, hence the separate branch for
// small amplitudes. The period must not be zero.
Swing swing(float amplitude, float period) {
    if (amplitude < 1.0f) {
        return {1.0f, period / 4.0f, kTwoPi / period};
    }
    return {amplitude, period / kTwoPi * std::asin(1.0f / amplitude), kTwoPi / period};
}

// The decaying wave before the end of the in shape; u = t - 1 runs from -1 up to 0.
float inWave(const Swing& w, float u) {
    return -w.amplitude * std::exp2(10.0f * u) * std::sin((u - w.phase) * w.frequency);
}

// The decaying wave after the start of the out shape.
float outWave(const Swing& w, float t) {
    return w.amplitude * std::exp2(-10.0f * t) * std::sin((t - w.phase) * w.frequency) + 1.0f;
}

} // namespace

float evaluateEase(Ease ease, float t, const EaseShape& shape) {
    // Exact ends matter because some formulas only come close: InExpo at 0 would give 2^-10, about
    // 0.001.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    const float s = shape.overshoot;
    // A period of zero or less selects the default, which also keeps swing() from dividing by
    // zero.
    const float period = shape.period > 0.0f ? shape.period : (ease == Ease::InOutElastic ? 0.45f : 0.3f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return (1.0f - std::cos(math::kPi * t)) / 2.0f;
    case Ease::InQuad:
        return inPower(t, 2);
    case Ease::OutQuad:
        return outPower(t, 2);
    case Ease::InOutQuad:
        return inOutPower(t, 2);
    case Ease::InCubic:
        return inPower(t, 3);
    case Ease::OutCubic:
        return outPower(t, 3);
    case Ease::InOutCubic:
        return inOutPower(t, 3);
    case Ease::InQuart:
        return inPower(t, 4);
    case Ease::OutQuart:
        return outPower(t, 4);
    case Ease::InOutQuart:
        return inOutPower(t, 4);
    case Ease::InQuint:
        return inPower(t, 5);
    case Ease::OutQuint:
        return outPower(t, 5);
    case Ease::InOutQuint:
        return inOutPower(t, 5);
    case Ease::InExpo:
        return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(10.0f - 20.0f * t)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - power(2.0f - 2.0f * t, 2)) + 1.0f) / 2.0f;
    case Ease::InBack:
        // Negative until t reaches s / (s + 1): with s = 1, t = 0.25 gives 0.03125 - 0.0625 =
        // -0.03125.
        return (s + 1.0f) * t * t * t - s * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        // At u = 1 both branches give 0.5 whatever k is, so scaling the overshoot leaves no jump.
        const float k = s * 1.525f;
        const float u = 2.0f * t;
        if (u < 1.0f) {
            return u * u * ((k + 1.0f) * u - k) / 2.0f;
        }
        const float v = u - 2.0f;
        return (v * v * ((k + 1.0f) * v + k) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
        return inWave(swing(shape.amplitude, period), t - 1.0f);
    case Ease::OutElastic:
        return outWave(swing(shape.amplitude, period), t);
    case Ease::InOutElastic: {
        const Swing w = swing(shape.amplitude, period);
        // The first half feeds the in wave -1..0 and the second feeds the out wave 0..1; they meet
        // at 0.5.
        return t < 0.5f ? inWave(w, 2.0f * t - 1.0f) / 2.0f : (outWave(w, 2.0f * t - 1.0f) + 1.0f) / 2.0f;
    }
    case Ease::InBounce:
        return 1.0f - outBounce(1.0f - t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::InOutBounce:
        // At t = 0.25 this is (1 - outBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
        return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the listed cases, which then eases linearly.
    return t;
}

} // namespace engine
