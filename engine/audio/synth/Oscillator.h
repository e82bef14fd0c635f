#pragma once

namespace engine::synth {

/// Shapes an oscillator can make.
enum class Waveform {
    Sine,
    Triangle,
    Saw,
    /// Square when the pulse width is 0.5; narrower widths sound thinner and nasal.
    Pulse,
};

/// A phase-accumulating oscillator; the saw and pulse edges are smoothed (PolyBLEP) so high notes
/// do not alias into hiss.
class Oscillator {
public:
    /// Starts at `phase` (0..1 of a cycle).
    explicit Oscillator(Waveform shape, float pulseWidth = 0.5f, float phase = 0.0f);

    /// The next sample, in [-1, 1], at `frequency` Hz; changing the frequency keeps the phase.
    float next(float frequency);

private:
    Waveform shape_;
    float width_;
    double phase_;
};

} // namespace engine::synth
