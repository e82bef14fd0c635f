/*
 * Renders descriptions of notes and noise bursts into samples added to a canvas, and builds
 * percussion from them. `tone` and `noise` follow one scheme: gate plus release gives the number
 * of frames, a copied envelope shapes the loudness, and a filter sweep moves in small steps. The
 * drums, bell and clap only fill in descriptions for these two. A burst takes one random value per
 * frame, so its length decides where the shared generator stands for the next layer.
 */
#include "engine/audio/synth/Instruments.h"

#include "engine/util/Random.h"

#include <cmath>

namespace engine::synth {

namespace {
// Filters are retuned every few samples during a sweep; per sample would cost trig for nothing.
constexpr int kRetuneFrames = 16;

// Interpolates by equal ratios: halfway from 400 to 2500 Hz is 1000 Hz, not 1450. Without two
// positive ends there is no usable ratio, so the start is kept.
float sweep(float from, float to, float fraction) {
    if (to <= 0.0f || from <= 0.0f) {
        return from;
    }
    return from * std::pow(to / from, fraction);
}

// Per-frame factor of an exponential glide from `from` to `to` over `seconds` (1 for no glide).
double glideStep(float from, float to, float seconds) {
    if (to <= 0.0f || from <= 0.0f || seconds <= 0.0f) {
        return 1.0;
    }
    // Worked in double because the factor is very close to 1 and `tone` multiplies by it frame
    // after frame, so rounding errors would build up.
    return std::pow(static_cast<double>(to) / from,
                    1.0 / (static_cast<double>(seconds) * AudioClip::kSampleRate));
}

float noiseSample(Random& random) {
    return random.value() * 2.0f - 1.0f;
}
} // namespace

// Stored noise can be read again by frame number, which lets both laps of `drawLoop` hear the same
// input.
std::vector<float> whiteNoise(std::size_t frames, Random& random) {
    std::vector<float> out(frames);
    for (float& s : out) {
        s = noiseSample(random);
    }
    return out;
}

void drawLoop(Canvas& canvas, const std::function<float(std::size_t)>& next) {
    const std::size_t n = canvas.frames();
    for (std::size_t i = 0; i < n; ++i) {
        // The result is dropped: this lap only settles the filters and oscillators held by `next`,
        // which must not be reset when the index returns to 0.
        next(i);
    }
    for (std::size_t i = 0; i < n; ++i) {
        canvas.add(static_cast<std::ptrdiff_t>(i), next(i));
    }
}

void tone(Canvas& canvas, const Tone& note) {
    const float length = note.envelope.length(note.gate);
    const std::ptrdiff_t first = Canvas::frameAt(note.start);
    const std::ptrdiff_t count = Canvas::frameAt(length);
    Oscillator a(note.shape, note.pulseWidth);
    // Starts 0.37 of a cycle in, so the detuned pair does not begin in step.
    Oscillator b(note.shape, note.pulseWidth, 0.37f);
    const float spread = std::pow(2.0f, note.detune / 1200.0f);
    const bool filtered = note.cutoff > 0.0f;
    // The 1000 Hz is a placeholder; without a cutoff the filter is never run.
    Biquad filter(FilterType::LowPass, filtered ? note.cutoff : 1000.0f);
    const float dt = 1.0f / AudioClip::kSampleRate;
    const Pan pan = Pan::at(note.pan);
    const double glide = glideStep(note.frequency, note.endFrequency, note.gate);
    const std::ptrdiff_t glideFrames = Canvas::frameAt(note.gate);
    double frequency = note.frequency;
    Envelope envelope = note.envelope;
    envelope.begin(note.gate);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * dt;
        const auto f = static_cast<float>(frequency);
        // The glide ends with the gate and the release holds the last pitch, whereas the cutoff
        // sweep below spans both.
        if (i < glideFrames) {
            frequency *= glide;
        }
        float s = a.next(f);
        if (note.detune != 0.0f) {
            // Halving the sum keeps the pair within the peak of a single oscillator.
            s = 0.5f * (s + b.next(f * spread));
        }
        if (filtered) {
            if (i % kRetuneFrames == 0 && note.endCutoff > 0.0f) {
                filter.tune(sweep(note.cutoff, note.endCutoff, t / length), 0.7071f);
            }
            s = filter.process(s);
        }
        // The envelope scales the filter's output, so the note still fades to zero while the
        // filter rings.
        canvas.add(first + i, s * envelope.next() * note.gain, pan);
    }
}

void noise(Canvas& canvas, const NoiseBurst& burst, Random& random) {
    const float length = burst.envelope.length(burst.gate);
    const std::ptrdiff_t first = Canvas::frameAt(burst.start);
    const std::ptrdiff_t count = Canvas::frameAt(length);
    Biquad filter(burst.filter, burst.frequency, burst.q);
    const Pan pan = Pan::at(burst.pan);
    Envelope envelope = burst.envelope;
    envelope.begin(burst.gate);
    const float dt = 1.0f / AudioClip::kSampleRate;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * dt;
        if (i % kRetuneFrames == 0 && burst.endFrequency > 0.0f) {
            filter.tune(sweep(burst.frequency, burst.endFrequency, t / length), burst.q);
        }
        const float s = filter.process(noiseSample(random));
        canvas.add(first + i, s * envelope.next() * burst.gain, pan);
    }
}

void bell(Canvas& canvas, double start, float frequency, float decay, float gain, float pan) {
    // Ratios and weights of a small bright bell; the stretched upper partials give the shimmer.
    struct Partial {
        float ratio;
        float weight;
        float decayScale;
    };
    constexpr Partial kPartials[] = {{1.0f, 1.0f, 1.0f},
                                     {2.01f, 0.5f, 0.6f},
                                     {3.02f, 0.3f, 0.4f},
                                     {4.24f, 0.2f, 0.25f},
                                     {5.4f, 0.12f, 0.18f}};
    for (const Partial& p : kPartials) {
        Tone t;
        t.start = start;
        t.frequency = frequency * p.ratio;
        t.envelope = Envelope::hit(0.002f, decay * p.decayScale);
        // For a 0.5 s decay the lowest partial lasts 1.5 + 0.5 = 2 s and the highest only 0.36 s.
        t.gate = 3.0f * decay * p.decayScale;
        // `gain` is the level of the lowest partial; the weights add up to 2.12, so the whole bell
        // can peak above it.
        t.gain = gain * p.weight;
        t.pan = pan;
        tone(canvas, t);
    }
}

void kick(Canvas& canvas, double start, float gain) {
    Tone body;
    body.start = start;
    body.frequency = 150.0f;
    // Gets to 45 Hz in 0.08 s, then stays there for the 0.25 s release.
    body.endFrequency = 45.0f;
    body.gate = 0.08f;
    body.envelope = Envelope{0.001f, 0.12f, 0.0f, 0.25f};
    body.gain = gain;
    tone(canvas, body);
    // Copies the start and the sine shape; gate and release make a 10 ms click.
    Tone click = body;
    click.frequency = 900.0f;
    click.endFrequency = 200.0f;
    click.gate = 0.004f;
    click.envelope = Envelope::hit(0.0005f, 0.006f);
    click.gain = gain * 0.3f;
    tone(canvas, click);
}

void snare(Canvas& canvas, double start, float gain, Random& random) {
    Tone body;
    body.start = start;
    body.frequency = 220.0f;
    body.endFrequency = 170.0f;
    body.gate = 0.03f;
    body.envelope = Envelope::hit(0.001f, 0.05f);
    body.shape = Waveform::Triangle;
    body.gain = gain * 0.6f;
    tone(canvas, body);
    // Outlasts the body, 0.14 s against 0.08 s, so the snare ends on noise.
    NoiseBurst rattle;
    rattle.start = start;
    rattle.gate = 0.02f;
    rattle.envelope = Envelope{0.001f, 0.06f, 0.0f, 0.12f};
    rattle.frequency = 3500.0f;
    rattle.q = 0.8f;
    rattle.gain = gain * 1.6f;
    noise(canvas, rattle, random);
}

void hat(Canvas& canvas, double start, float decay, float gain, float pan, Random& random) {
    NoiseBurst h;
    h.start = start;
    // Held for one time constant only, so the release starts near 37% and the hat lasts twice
    // `decay`.
    h.gate = decay;
    h.envelope = Envelope::hit(0.0005f, decay);
    h.filter = FilterType::HighPass;
    h.frequency = 7000.0f;
    h.gain = gain;
    h.pan = pan;
    noise(canvas, h, random);
}

void clap(Canvas& canvas, double start, float brightness, float gain, float pan, Random& random) {
    // A real clap is a few skin contacts a few milliseconds apart; the last one rings on.
    for (int flam = 0; flam < 3; ++flam) {
        NoiseBurst b;
        // The jitter stays below the 7 ms spacing, so the contacts keep their order: 0-2, 7-9 and
        // 14-16 ms after `start`.
        b.start = start + 0.007 * flam + 0.002 * random.value();
        b.gate = 0.002f;
        b.envelope = Envelope::hit(0.0004f, flam == 2 ? 0.03f : 0.005f);
        b.frequency = brightness * (0.9f + 0.2f * random.value());
        b.q = 1.2f;
        b.gain = gain * (flam == 2 ? 1.0f : 0.7f);
        b.pan = pan;
        noise(canvas, b, random);
    }
}

} // namespace engine::synth
