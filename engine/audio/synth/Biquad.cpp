/*
 * Turns a frequency and resonance into the coefficients that process applies to each sample.
 * Retuning replaces only those coefficients, so a sweep can call tune between samples without
 * resetting the filter's state; the response type stays as constructed.
 */
#include "engine/audio/synth/Biquad.h"

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

#include <cmath>

namespace engine::synth {

Biquad::Biquad(FilterType type, float frequency, float q) : type_(type) {
    tune(frequency, q);
}

void Biquad::tune(float frequency, float q) {
    // Near Nyquist the coefficients blow up; nothing we synthesize needs it.
    const float f = math::clamp(frequency, 10.0f, 0.45f * AudioClip::kSampleRate);
    const float w0 = 2.0f * math::kPi * f / static_cast<float>(AudioClip::kSampleRate);
    const float cosW = std::cos(w0);
    // The floor on q keeps this division finite when q is zero or negative.
    const float alpha = std::sin(w0) / (2.0f * std::fmax(q, 0.05f));
    const float a0 = 1.0f + alpha;
    float b0 = 0.0f;
    float b1 = 0.0f;
    float b2 = 0.0f;
    switch (type_) {
    case FilterType::LowPass:
        b0 = (1.0f - cosW) * 0.5f;
        b1 = 1.0f - cosW;
        b2 = b0;
        break;
    case FilterType::HighPass:
        b0 = (1.0f + cosW) * 0.5f;
        b1 = -(1.0f + cosW);
        b2 = b0;
        break;
    case FilterType::BandPass:
        b0 = alpha;
        b1 = 0.0f;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 here spares process a division per sample. The feedback terms are the same
    // for all three responses; only the b terms differ.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0f * cosW / a0;
    a2_ = (1.0f - alpha) / a0;
}

} // namespace engine::synth
