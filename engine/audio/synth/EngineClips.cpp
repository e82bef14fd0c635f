#include "engine/audio/synth/EngineClips.h"

#include "engine/audio/synth/Biquad.h"
#include "engine/audio/synth/Canvas.h"
#include "engine/audio/synth/Instruments.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/util/Random.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::synth {

namespace {

struct EngineVoice {
    /// Firing pulses per second: rpm / 60 × cylinders / 2 for a four-stroke.
    float firingHz;
    /// Loop length; it must hold whole four-firing cycles, so every frequency below repeats at the seam.
    double loopSeconds;
    float cutoff;
    /// How much each firing pulse stands out from the drone.
    float pulseDepth;
    /// How fast a pulse dies within its firing period.
    float pulseSharpness;
    /// Exhaust rasp: firing-gated band noise.
    float rasp;
    /// Irregularity of individual firings.
    float jitter;
    std::uint64_t seed;
};

// Cylinders never fire quite alike; a fixed pattern per cycle gives the familiar lope.
constexpr std::array<float, 4> kCylinders = {1.0f, 0.82f, 0.93f, 0.77f};

DeferredSound engineLoop(const EngineVoice& p) {
    return {p.loopSeconds, 1, true, [=](Canvas& canvas) {
                Random random(p.seed);
                const std::size_t frames = canvas.frames();
                const auto firings = static_cast<std::size_t>(std::lround(p.firingHz * p.loopSeconds));
                std::vector<float> strength(firings);
                for (std::size_t k = 0; k < firings; ++k) {
                    strength[k] = kCylinders[k % kCylinders.size()] * (1.0f - p.jitter * random.value());
                }
                const std::vector<float> hiss = whiteNoise(frames, random);

                const float f = p.firingHz;
                Oscillator saw(Waveform::Saw);
                Oscillator sub(Waveform::Pulse, 0.3f, 0.1f);
                Oscillator upper(Waveform::Saw, 0.5f, 0.6f);
                // Half a cycle in, so the thump adds to the saw's fundamental (a falling saw) instead of
                // cancelling it.
                Oscillator body(Waveform::Sine, 0.5f, 0.5f);
                Biquad tone(FilterType::LowPass, p.cutoff, 1.1f);
                Biquad rasp(FilterType::BandPass, 2300.0f, 1.4f);
                Biquad rumble(FilterType::LowPass, p.cutoff * 0.4f, 0.7071f);
                drawLoop(canvas, [&](std::size_t i) {
                    const double firing = static_cast<double>(i) * f / AudioClip::kSampleRate;
                    const auto k = static_cast<std::size_t>(firing) % firings;
                    const float phase = static_cast<float>(firing - std::floor(firing));
                    const float pulse = strength[k] * std::exp(-phase * p.pulseSharpness);
                    const float drone =
                        0.5f * saw.next(f) + 0.12f * sub.next(f * 0.5f) + 0.2f * upper.next(f * 2.0f);
                    const float shaped =
                        tone.process(drone * (1.0f - p.pulseDepth + p.pulseDepth * 1.6f * pulse));
                    const float thump = 0.6f * body.next(f) * pulse;
                    return shaped + thump + rumble.process(hiss[i]) * 0.3f +
                           rasp.process(hiss[i]) * p.rasp * pulse;
                });
                canvas.normalize(0.7f);
            }};
}

} // namespace

DeferredSound engineIdle() {
    // 900 rpm: 30 firings a second, 24 in the loop.
    return engineLoop(EngineVoice{30.0f, 0.8, 900.0f, 0.85f, 4.5f, 0.4f, 0.08f, 11});
}

DeferredSound engineHigh() {
    // 3900 rpm: 130 firings a second, 52 in the loop.
    return engineLoop(EngineVoice{130.0f, 0.4, 3200.0f, 0.55f, 3.0f, 1.2f, 0.1f, 12});
}

DeferredSound engineHighOff() {
    return engineLoop(EngineVoice{130.0f, 0.4, 1300.0f, 0.35f, 6.0f, 0.5f, 0.45f, 13});
}

} // namespace engine::synth
