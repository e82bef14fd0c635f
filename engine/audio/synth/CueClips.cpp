/*
 * Builds short game cue sounds by layering bells, tones and noise bursts on a Canvas. The public
 * functions return a length, a channel count, a loop flag and a drawing function, so no samples
 * are made until that function is called. Each drawing function finishes with normalize, so gains
 * inside a cue only set the balance between its layers, and a layer added after that call would
 * escape the peak limit. Drawing functions that use Random create it themselves from a fixed seed,
 * so a redraw starts from the same sequence. The looping cues rely on the canvas wrapping tails
 * back to its start.
 */
#include "engine/audio/synth/CueClips.h"

#include "engine/audio/synth/Canvas.h"
#include "engine/audio/synth/Instruments.h"
#include "engine/util/Random.h"

#include <array>
#include <cmath>
#include <tuple>

namespace engine::synth {

namespace {

// Equal-tempered pitches used below, in Hz.
constexpr float kC5 = 523.25f;
constexpr float kE5 = 659.26f;
constexpr float kG5 = 783.99f;
constexpr float kB5 = 987.77f;
constexpr float kC6 = 1046.5f;
constexpr float kE6 = 1318.5f;
constexpr float kG6 = 1568.0f;
constexpr float kA5 = 880.0f;
constexpr float kC7 = 2093.0f;

// Draws two notes 0.07 s apart, the second a perfect fourth (4/3) higher and slightly louder. From
// kB5 that is 987.77 Hz, then about 1317 Hz, close to kE6. Pan has an effect only on a stereo
// canvas.
void coin(Canvas& canvas, double start, float low, float gain, float pan) {
    bell(canvas, start, low, 0.08f, gain * 0.8f, pan);
    bell(canvas, start + 0.07, low * 4.0f / 3.0f, 0.22f, gain, pan);
    // A thin square layer gives the coin its arcade glint.
    for (const auto& [at, f, gate] :
         {std::tuple{0.0, low, 0.06f}, std::tuple{0.07, low * 4.0f / 3.0f, 0.2f}}) {
        // The offsets and pitches repeat those of the two bells above, so change them together.
        // The first layer lasts 0.06 s plus a 0.05 s release, so it is still fading when the
        // second note enters at 0.07 s.
        Tone glint;
        glint.start = start + at;
        glint.frequency = f;
        glint.shape = Waveform::Pulse;
        glint.pulseWidth = 0.25f;
        glint.gate = gate;
        glint.envelope = Envelope{0.001f, 0.05f, 0.3f, 0.05f};
        glint.cutoff = 6000.0f;
        glint.gain = gain * 0.12f;
        glint.pan = pan;
        tone(canvas, glint);
    }
}

// Returns the tone without drawing it, so callers can draw it as it is and then reshape a second
// one as an overlay. Both layers share pitch, gate and envelope, so they start and stop together.
// The sound lasts 0.08 s beyond `gate` because of the release.
Tone beep(float frequency, float gate) {
    Tone t;
    t.frequency = frequency;
    t.gate = gate;
    t.envelope = Envelope{0.003f, 0.15f, 0.6f, 0.08f};
    t.gain = 0.5f;
    return t;
}

// Layers a filtered noise click at `click` Hz over a short tone at `ring` Hz. Both gates last
// about three decay time constants, so the level is down to roughly 4 percent before the release
// takes it to zero. `random` is taken by reference so that successive ticks can share one
// generator.
void tick(Canvas& canvas, double start, float click, float ring, float gain, Random& random) {
    NoiseBurst b;
    b.start = start;
    b.frequency = click;
    b.q = 6.0f;
    b.envelope = Envelope::hit(0.0003f, 0.008f);
    b.gate = 0.025f;
    b.gain = gain * 2.0f;
    noise(canvas, b, random);
    Tone t;
    t.start = start;
    t.frequency = ring;
    t.envelope = Envelope::hit(0.0005f, 0.012f);
    t.gate = 0.04f;
    t.gain = gain * 0.5f;
    tone(canvas, t);
}

} // namespace

DeferredSound checkpoint() {
    // The last of the four notes starts at 0.27 s, which leaves over a second of canvas for the
    // bells to fade. Anything written past the end of a canvas that does not loop is dropped.
    return {1.4, 2, false, [=](Canvas& canvas) {
                constexpr std::array<float, 4> kNotes = {kC6, kE6, kG6, kC7};
                constexpr std::array<float, 4> kPans = {-0.3f, 0.0f, 0.3f, 0.0f};
                for (std::size_t i = 0; i < kNotes.size(); ++i) {
                    // The top note is quieter than the other three and sits in the centre, after
                    // the run has moved from left to right.
                    bell(canvas, 0.09 * static_cast<double>(i), kNotes[i], 0.45f, i == 3 ? 0.3f : 0.4f,
                         kPans[i]);
                }
                canvas.normalize(0.85f);
            }};
}

DeferredSound singleCoin() {
    return {0.55, 1, false, [=](Canvas& canvas) {
                // The canvas is mono, so the pan argument makes no difference here.
                coin(canvas, 0.0, kB5, 0.5f, 0.0f);
                canvas.normalize(0.9f);
            }};
}

DeferredSound lotsOfCoins() {
    return {2.0, 2, false, [=](Canvas& canvas) {
                Random random(41);
                constexpr std::array<float, 4> kLows = {kB5, 1108.7f, 1174.7f, kE6};
                constexpr int kCoins = 16;
                for (int k = 0; k < kCoins; ++k) {
                    // Denser at the start, like a pile pouring out.
                    const double at =
                        1.3 * std::pow(k / static_cast<double>(kCoins), 1.4) + 0.02 * random.value();
                    // With the exponent 1.4, coin 1 falls near 0.03 s, coin 8 near 0.49 s and coin
                    // 15 near 1.19 s, before the small random shift. The 4 passed to range matches
                    // the size of kLows, so change both together.
                    coin(canvas, at, kLows[static_cast<std::size_t>(random.range(0, 4))],
                         random.range(0.5f, 0.8f), random.range(-0.6f, 0.6f));
                }
                // A closing bell an octave above kE6, placed after the last coin has started.
                bell(canvas, 1.4, 2637.0f, 0.35f, 0.35f);
                canvas.normalize(0.85f);
            }};
}

DeferredSound countdownBeep() {
    return {0.35, 1, false, [=](Canvas& canvas) {
                tone(canvas, beep(kA5, 0.18f));
                // A quieter pulse layer at the same pitch adds harmonics, and its cutoff keeps
                // them from getting too sharp.
                Tone edge = beep(kA5, 0.18f);
                edge.shape = Waveform::Pulse;
                edge.cutoff = 3500.0f;
                edge.gain = 0.25f;
                tone(canvas, edge);
                canvas.normalize(0.8f);
            }};
}

DeferredSound countdownGo() {
    return {0.8, 1, false, [=](Canvas& canvas) {
                // Twice kA5 is 1760 Hz, one octave above the countdown beep. The 0.45 s gate and
                // 0.08 s release end at 0.53 s, inside the 0.8 s canvas.
                tone(canvas, beep(2.0f * kA5, 0.45f));
                Tone edge = beep(2.0f * kA5, 0.45f);
                edge.shape = Waveform::Pulse;
                edge.cutoff = 5000.0f;
                edge.gain = 0.25f;
                tone(canvas, edge);
                // Three times kA5 is 2640 Hz, a perfect fifth above the 1760 Hz main note.
                Tone fifth = beep(3.0f * kA5, 0.45f);
                fifth.gain = 0.2f;
                tone(canvas, fifth);
                canvas.normalize(0.85f);
            }};
}

DeferredSound buttonTap() {
    return {0.09, 1, false, [=](Canvas& canvas) {
                Random random(42);
                Tone blip;
                // The pitch falls by an octave, and the gate and release together last only 0.025
                // s, so it is heard as a tap more than as a note.
                blip.frequency = 1800.0f;
                blip.endFrequency = 900.0f;
                blip.gate = 0.01f;
                blip.envelope = Envelope::hit(0.0005f, 0.015f);
                blip.gain = 0.8f;
                tone(canvas, blip);
                NoiseBurst click;
                click.filter = FilterType::HighPass;
                click.frequency = 4000.0f;
                click.envelope = Envelope::hit(0.0003f, 0.003f);
                click.gate = 0.01f;
                click.gain = 0.3f;
                noise(canvas, click, random);
                canvas.normalize(0.7f);
            }};
}

DeferredSound clapping() {
    constexpr double kLength = 3.2;
    return {
        kLength, 2, false, [=](Canvas& canvas) {
            Random random(43);
            constexpr int kPeople = 14;
            for (int p = 0; p < kPeople; ++p) {
                // Place, brightness, pace and stopping time are drawn once per person and kept for
                // all of that person's claps. Adding or moving a random draw changes everything
                // drawn after it.
                const float pan = random.range(-0.8f, 0.8f);
                const float brightness = random.range(900.0f, 2200.0f);
                const double rate = random.range(4.5f, 6.5f);
                const double end = random.range(2.4f, 3.1f);
                // `rate` is in claps per second, and each gap varies by 15 percent either way: at
                // 5 a second, gaps run from 0.17 to 0.23 s. People stop by 3.1 s at the latest,
                // which leaves the last clap some room before the canvas ends at 3.2 s.
                for (double t = random.range(0.0f, 0.35f); t < end; t += random.range(0.85f, 1.15f) / rate) {
                    // The crowd swells in, then thins out towards the end.
                    const float swell =
                        static_cast<float>(std::fmin(t / 0.4, 1.0) * std::fmin((end - t) / 0.8 + 0.3, 1.0));
                    // With `end` at 2.8, a clap at 0.2 s gets half level from the swell. The fade
                    // begins 0.56 s before `end` and falls towards 0.3, not to zero.
                    clap(canvas, t, brightness, swell * random.range(0.5f, 1.0f), pan, random);
                }
            }
            canvas.normalize(0.85f);
        }};
}

DeferredSound congratulation() {
    return {2.8, 2, false, [=](Canvas& canvas) {
                Random random(44);
                // One saw note whose filter closes from 2600 to 1200 Hz. The 0.5 s release makes
                // the run's notes overlap, although their 0.12 s gates are shorter than the 0.15 s
                // between them.
                const auto brass = [&](double start, float frequency, float gate, float pan) {
                    Tone t;
                    t.start = start;
                    t.frequency = frequency;
                    t.shape = Waveform::Saw;
                    t.detune = 8.0f;
                    t.gate = gate;
                    t.envelope = Envelope{0.03f, 0.3f, 0.7f, 0.5f};
                    t.cutoff = 2600.0f;
                    t.endCutoff = 1200.0f;
                    t.gain = 0.3f;
                    t.pan = pan;
                    tone(canvas, t);
                };
                constexpr std::array<float, 4> kRun = {392.0f, kC5, kE5, kG5};
                for (std::size_t i = 0; i < kRun.size(); ++i) {
                    brass(0.15 * static_cast<double>(i), kRun[i], 0.12f, 0.0f);
                }
                constexpr std::array<float, 4> kChord = {kC5, kE5, kG5, kC6};
                for (std::size_t i = 0; i < kChord.size(); ++i) {
                    // The chord lands at 0.6 s, the next step of the 0.15 s run, together with the
                    // kick. Its notes spread from left to right at -0.45, -0.15, 0.15 and 0.45,
                    // and end at 2.3 s after the release.
                    brass(0.6, kChord[i], 1.2f, -0.45f + 0.3f * static_cast<float>(i));
                }
                kick(canvas, 0.6, 0.8f);
                constexpr std::array<float, 3> kSparkles = {kC7, 2637.0f, 3136.0f};
                for (int i = 0; i < 9; ++i) {
                    bell(canvas, random.range(0.6f, 1.7f),
                         kSparkles[static_cast<std::size_t>(random.range(0, 3))], 0.3f, 0.12f,
                         random.range(-0.8f, 0.8f));
                }
                canvas.normalize(0.9f);
            }};
}

DeferredSound timerTick() {
    return {1.0, 1, true, [=](Canvas& canvas) {
                Random random(45);
                // The two strikes are half a second apart, and so are the second strike and the
                // loop's restart, so the beat stays even across the seam. The second is lower and
                // quieter.
                tick(canvas, 0.0, 3000.0f, 2600.0f, 0.8f, random);
                tick(canvas, 0.5, 2200.0f, 1900.0f, 0.6f, random);
                canvas.normalize(0.7f);
            }};
}

DeferredSound bombTicking() {
    return {1.0, 1, true, [=](Canvas& canvas) {
                Random random(46);
                for (int k = 0; k < 4; ++k) {
                    // Four ticks fill the one-second loop at equal spacing, with the first
                    // accented to mark each pass.
                    tick(canvas, 0.25 * k, 5200.0f, 3520.0f, k == 0 ? 0.8f : 0.6f, random);
                }
                Tone blip;
                blip.frequency = 1200.0f;
                blip.shape = Waveform::Pulse;
                blip.gate = 0.06f;
                blip.envelope = Envelope{0.002f, 0.02f, 0.8f, 0.01f};
                blip.cutoff = 3000.0f;
                blip.gain = 0.2f;
                tone(canvas, blip);
                canvas.normalize(0.75f);
            }};
}

DeferredSound fuel() {
    return {1.3, 1, false, [=](Canvas& canvas) {
                for (int k = 0; k < 5; ++k) {
                    Tone glug;
                    glug.start = 0.11 * k;
                    // Each glug starts 15 percent higher than the one before, from 180 Hz to about
                    // 315 Hz, and slides up to 2.2 times its own start. Gate and release total
                    // 0.09 s, so there is a short gap before the next one at 0.11 s.
                    glug.frequency = 180.0f * std::pow(1.15f, static_cast<float>(k));
                    glug.endFrequency = glug.frequency * 2.2f;
                    glug.gate = 0.05f;
                    glug.envelope = Envelope{0.005f, 0.04f, 0.0f, 0.04f};
                    glug.gain = 0.5f;
                    tone(canvas, glug);
                }
                Tone rise;
                rise.start = 0.5;
                rise.frequency = 330.0f;
                rise.endFrequency = 1320.0f;
                rise.shape = Waveform::Pulse;
                rise.pulseWidth = 0.3f;
                rise.gate = 0.45f;
                // With sustain at 1 there is nothing to decay, so the decay setting has no effect
                // and the level holds until the release.
                rise.envelope = Envelope{0.02f, 1.0f, 1.0f, 0.2f};
                rise.cutoff = 4000.0f;
                rise.gain = 0.2f;
                tone(canvas, rise);
                // The bell starts as the gate of the rise ends, at 0.5 + 0.45 = 0.95 s, while the
                // rise fades beneath it.
                bell(canvas, 0.95, kG6, 0.3f, 0.3f);
                canvas.normalize(0.85f);
            }};
}

} // namespace engine::synth
