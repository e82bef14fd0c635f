#include "engine/audio/synth/Oscillator.h"

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace engine::synth {

namespace {
constexpr int kSineTableSize = 2048;

// A table with linear interpolation is plenty for synthesis and several times cheaper than std::sin.
const std::array<float, kSineTableSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i) {
            t[static_cast<std::size_t>(i)] =
                static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineTableSize));
        }
        return t;
    }();
    return table;
}

float tableSine(double phase) {
    const double x = phase * kSineTableSize;
    const auto i = static_cast<std::size_t>(x);
    const float frac = static_cast<float>(x - static_cast<double>(i));
    const auto& t = sineTable();
    return t[i] + (t[i + 1] - t[i]) * frac;
}

// The polynomial residual of a unit step spread over one sample either side of the edge.
float polyBlep(double t, double dt) {
    if (t < dt) {
        const double x = t / dt;
        return static_cast<float>(x + x - x * x - 1.0);
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return static_cast<float>(x * x + x + x + 1.0);
    }
    return 0.0f;
}
} // namespace

Oscillator::Oscillator(Waveform shape, float pulseWidth, float phase)
    : shape_(shape), width_(math::clamp(pulseWidth, 0.05f, 0.95f)), phase_(phase - std::floor(phase)) {}

float Oscillator::next(float frequency) {
    const double dt = std::fabs(static_cast<double>(frequency)) / AudioClip::kSampleRate;
    const double t = phase_;
    float out = 0.0f;
    switch (shape_) {
    case Waveform::Sine:
        out = tableSine(t);
        break;
    case Waveform::Triangle:
        out = static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
        break;
    case Waveform::Saw:
        out = static_cast<float>(2.0 * t - 1.0) - polyBlep(t, dt);
        break;
    case Waveform::Pulse: {
        double falling = t + 1.0 - width_;
        falling -= falling >= 1.0 ? 1.0 : 0.0;
        out = (t < width_ ? 1.0f : -1.0f) + polyBlep(t, dt) - polyBlep(falling, dt);
        break;
    }
    }
    phase_ += dt;
    // Synthesized pitches stay far below the sample rate, so one wrap per frame is enough.
    phase_ -= phase_ >= 1.0 ? 1.0 : 0.0;
    return out;
}

} // namespace engine::synth
