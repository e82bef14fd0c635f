#pragma once

namespace engine::synth {

/// Responses a `Biquad` can take.
enum class FilterType {
    LowPass,
    HighPass,
    /// Peak gain 1 at the centre frequency.
    BandPass,
};

/// A second-order filter (the audio-EQ cookbook's biquads) at the clip sample rate.
class Biquad {
public:
    /// A filter at `frequency` Hz with resonance `q` (0.707 is flat).
    Biquad(FilterType type, float frequency, float q = 0.7071f);

    /// Moves the corner or centre frequency and resonance, keeping the filter's memory.
    void tune(float frequency, float q);
    /// Filters one sample.
    float process(float x) {
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    FilterType type_;
    float b0_ = 1.0f;
    float b1_ = 0.0f;
    float b2_ = 0.0f;
    float a1_ = 0.0f;
    float a2_ = 0.0f;
    float z1_ = 0.0f;
    float z2_ = 0.0f;
};

} // namespace engine::synth
