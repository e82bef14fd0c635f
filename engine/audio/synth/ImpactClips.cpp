/*
 * Builds impact and machine sounds by stacking noise bursts, falling tones and metallic rings on a
 * mono canvas that does not loop. Of the local helpers, ring draws straight onto the canvas, while
 * hitNoise and drop only return settings that the caller may adjust before drawing. Each drawing
 * function seeds its own Random and passes it through its noise layers in turn, so reordering them
 * can change the noise they get. Normalizing comes last, which makes the layer gains relative to
 * each other.
 */
#include "engine/audio/synth/ImpactClips.h"

#include "engine/audio/synth/Canvas.h"
#include "engine/audio/synth/Instruments.h"
#include "engine/util/Random.h"

namespace engine::synth {

namespace {

// One sine-like component of a struck object; a table of them describes the object's ring.
struct Partial {
    float frequency;
    // Time constant of the fade in seconds. Envelope::hit uses it for the release as well.
    float decay;
    // Multiplied by the gain given to ring, so one table can serve both loud and soft strikes.
    float gain;
};

// Struck metal: partials that are not whole multiples of each other.
template <std::size_t N>
void ring(Canvas& canvas, double start, const Partial (&partials)[N], float gain) {
    // The gate lasts four time constants, when about 2 percent of the level is left for the
    // release to remove. A decay of 0.1 s gives a 0.4 s gate and a 0.1 s release.
    for (const Partial& p : partials) {
        Tone t;
        t.start = start;
        t.frequency = p.frequency;
        t.envelope = Envelope::hit(0.001f, p.decay);
        t.gate = 4.0f * p.decay;
        t.gain = gain * p.gain;
        tone(canvas, t);
    }
}

// A struck burst that lasts four times `decay`: three as the gate and one as the release. A decay
// of 0.02 s gives 0.08 s of sound. Callers set `q` or `endFrequency` on the result when they need
// them.
NoiseBurst hitNoise(double start, FilterType filter, float frequency, float decay, float gain) {
    NoiseBurst b;
    b.start = start;
    b.filter = filter;
    b.frequency = frequency;
    b.envelope = Envelope::hit(0.0005f, decay);
    b.gate = 3.0f * decay;
    b.gain = gain;
    return b;
}

// A struck tone that slides from `from` to `to` Hz. The gate follows from `decay`, but a caller
// can replace it to cut the note short, and the release still lasts `decay` seconds.
Tone drop(double start, float from, float to, float decay, float gain) {
    Tone t;
    t.start = start;
    t.frequency = from;
    t.endFrequency = to;
    t.envelope = Envelope::hit(0.001f, decay);
    t.gate = 3.0f * decay;
    t.gain = gain;
    return t;
}

} // namespace

DeferredSound blast() {
    return {2.6, 1, false, [=](Canvas& canvas) {
                Random random(21);
                noise(canvas, hitNoise(0.0, FilterType::HighPass, 1500.0f, 0.02f, 1.0f), random);
                NoiseBurst roar;
                roar.filter = FilterType::LowPass;
                roar.frequency = 2500.0f;
                roar.endFrequency = 120.0f;
                roar.q = 0.9f;
                roar.gate = 0.3f;
                // The gate ends at 0.3 s with the level still near 0.6, so the 1.2 s release forms
                // most of the roar's tail.
                roar.envelope = Envelope{0.01f, 0.6f, 0.0f, 1.2f};
                roar.gain = 1.4f;
                noise(canvas, roar, random);
                Tone thump = drop(0.0, 75.0f, 28.0f, 0.35f, 1.1f);
                // Replaces the 1.05 s gate that drop derives from the decay. The thump is released
                // at about a quarter of its level and is silent by 0.85 s.
                thump.gate = 0.5f;
                tone(canvas, thump);
                for (int i = 0; i < 28; ++i) {
                    const float v = random.value();
                    // Squaring crowds the debris towards the start: 0.5 gives 0.505 s, while 0.9
                    // gives about 1.46 s.
                    const double t = 0.08 + 1.7 * v * v;
                    // Later pieces are quieter: the gain is about 0.27 at 0.505 s and 0.07 at 1.78
                    // s. The divisor 2.2 must stay above the latest start time, or the gain would
                    // turn negative.
                    NoiseBurst debris =
                        hitNoise(t, FilterType::BandPass, random.range(900.0f, 4500.0f),
                                 random.range(0.006f, 0.03f), 0.35f * (1.0f - static_cast<float>(t) / 2.2f));
                    debris.q = 2.0f;
                    noise(canvas, debris, random);
                }
                canvas.normalize(0.95f);
            }};
}

DeferredSound crunch() {
    return {1.1, 1, false, [=](Canvas& canvas) {
                Random random(22);
                tone(canvas, drop(0.0, 120.0f, 50.0f, 0.12f, 0.9f));
                // A second, weaker hit at 0.22 s. The matching ring below uses the same start and
                // the same two-thirds ratio of gains, so keep the pairs in step.
                tone(canvas, drop(0.22, 100.0f, 45.0f, 0.1f, 0.6f));
                for (int i = 0; i < 48; ++i) {
                    const float v = random.value();
                    // The squared start time packs the creases into the early part of the 0.75 s
                    // span: 0.5 lands at about 0.19 s.
                    NoiseBurst crease =
                        hitNoise(0.75 * v * v, FilterType::BandPass, random.range(1200.0f, 5200.0f),
                                 random.range(0.008f, 0.04f), random.range(0.3f, 0.7f));
                    // A high `q` narrows the band, so each crease has a hint of pitch instead of
                    // sounding like plain hiss.
                    crease.q = random.range(4.0f, 9.0f);
                    noise(canvas, crease, random);
                }
                constexpr Partial kPanel[] = {{310.0f, 0.3f, 1.0f},
                                              {760.0f, 0.22f, 0.7f},
                                              {1190.0f, 0.16f, 0.5f},
                                              {1770.0f, 0.1f, 0.4f}};
                ring(canvas, 0.0, kPanel, 0.18f);
                ring(canvas, 0.22, kPanel, 0.12f);
                NoiseBurst grind;
                grind.filter = FilterType::LowPass;
                grind.frequency = 900.0f;
                grind.gate = 0.45f;
                // The grind holds at a partial level under the creases and ends at 0.7 s, close to
                // where the last of them can start.
                grind.envelope = Envelope{0.02f, 0.3f, 0.4f, 0.25f};
                grind.gain = 0.35f;
                noise(canvas, grind, random);
                canvas.normalize(0.9f);
            }};
}

DeferredSound metalBox() {
    return {1.0, 1, false, [=](Canvas& canvas) {
                Random random(23);
                noise(canvas, hitNoise(0.0, FilterType::HighPass, 3000.0f, 0.004f, 0.6f), random);
                // The partials lie at about 2.5, 3.6, 5.2 and 6.5 times the lowest one, so they do
                // not merge into a single musical note. Higher ones fade sooner, which darkens the
                // ring as it dies.
                constexpr Partial kClang[] = {{523.0f, 0.5f, 1.0f},
                                              {1297.0f, 0.35f, 0.7f},
                                              {1871.0f, 0.25f, 0.55f},
                                              {2703.0f, 0.18f, 0.4f},
                                              {3411.0f, 0.12f, 0.3f}};
                ring(canvas, 0.0, kClang, 0.22f);
                tone(canvas, drop(0.0, 180.0f, 140.0f, 0.08f, 0.5f));
                canvas.normalize(0.85f);
            }};
}

DeferredSound pressMachine() {
    return {1.7, 1, false, [=](Canvas& canvas) {
                Random random(24);
                NoiseBurst hiss;
                hiss.filter = FilterType::HighPass;
                hiss.frequency = 2500.0f;
                // Gate plus release is 0.7 s, so the hiss reaches silence just as the slam lands.
                // The whine below gets there with 0.65 + 0.05 s. Moving kSlam means adjusting
                // both.
                hiss.gate = 0.6f;
                hiss.envelope = Envelope{0.15f, 1.0f, 1.0f, 0.1f};
                hiss.gain = 0.25f;
                noise(canvas, hiss, random);
                Tone whine;
                whine.shape = Waveform::Saw;
                whine.frequency = 110.0f;
                whine.endFrequency = 190.0f;
                whine.gate = 0.65f;
                whine.envelope = Envelope{0.1f, 1.0f, 1.0f, 0.05f};
                whine.cutoff = 800.0f;
                whine.gain = 0.25f;
                tone(canvas, whine);
                constexpr double kSlam = 0.7;
                Tone slam = drop(kSlam, 90.0f, 35.0f, 0.25f, 1.0f);
                // Shortens the 0.75 s gate from drop, so the slam is released while still loud and
                // is over within 0.35 s.
                slam.gate = 0.1f;
                tone(canvas, slam);
                NoiseBurst impact = hitNoise(kSlam, FilterType::LowPass, 3000.0f, 0.08f, 0.8f);
                impact.endFrequency = 400.0f;
                noise(canvas, impact, random);
                constexpr Partial kClank[] = {{220.0f, 0.4f, 1.0f},
                                              {587.0f, 0.3f, 0.7f},
                                              {941.0f, 0.2f, 0.5f},
                                              {1380.0f, 0.12f, 0.35f}};
                ring(canvas, kSlam, kClank, 0.2f);
                // Copies the hiss to keep its high-pass filter, then replaces the timing, pitch,
                // envelope and gain. It ends at 0.9 + 0.4 + 0.3 = 1.6 s, just inside the 1.7 s
                // canvas.
                NoiseBurst vent = hiss;
                vent.start = 0.9;
                vent.frequency = 3500.0f;
                vent.gate = 0.4f;
                vent.envelope = Envelope{0.02f, 0.3f, 0.6f, 0.3f};
                vent.gain = 0.2f;
                noise(canvas, vent, random);
                canvas.normalize(0.9f);
            }};
}

DeferredSound launcher() {
    return {1.2, 1, false, [=](Canvas& canvas) {
                Random random(25);
                NoiseBurst clack = hitNoise(0.0, FilterType::BandPass, 2500.0f, 0.01f, 0.9f);
                clack.q = 2.0f;
                noise(canvas, clack, random);
                Tone twang;
                twang.shape = Waveform::Saw;
                twang.frequency = 220.0f;
                // Pitch and cutoff fall together, so the twang gets duller as it drops.
                twang.endFrequency = 70.0f;
                twang.gate = 0.5f;
                twang.envelope = Envelope{0.001f, 0.25f, 0.2f, 0.3f};
                twang.cutoff = 3000.0f;
                twang.endCutoff = 300.0f;
                twang.detune = 15.0f;
                twang.gain = 0.7f;
                tone(canvas, twang);
                NoiseBurst whoosh;
                whoosh.start = 0.05;
                whoosh.frequency = 400.0f;
                whoosh.endFrequency = 2500.0f;
                whoosh.q = 1.5f;
                whoosh.gate = 0.35f;
                // The slow attack puts the peak at 0.2 s, after the clack. Start, gate and release
                // add up to 0.8 s, the moment the twang also ends.
                whoosh.envelope = Envelope{0.15f, 0.2f, 0.5f, 0.4f};
                whoosh.gain = 0.6f;
                noise(canvas, whoosh, random);
                canvas.normalize(0.9f);
            }};
}

DeferredSound shot() {
    return {0.7, 1, false, [=](Canvas& canvas) {
                Random random(26);
                noise(canvas, hitNoise(0.0, FilterType::HighPass, 1000.0f, 0.012f, 1.0f), random);
                NoiseBurst body = hitNoise(0.0, FilterType::LowPass, 3000.0f, 0.06f, 0.8f);
                body.endFrequency = 500.0f;
                noise(canvas, body, random);
                tone(canvas, drop(0.0, 120.0f, 50.0f, 0.07f, 0.6f));
                // The echo must follow all the layers, since it repeats what is already on the
                // canvas, and come before normalize, since it can raise the peak. Repeats feed
                // later repeats: 0.3 at 0.09 s, 0.09 at 0.18 s, 0.027 at 0.27 s.
                canvas.echo(0.09, 0.3f);
                canvas.normalize(0.95f);
            }};
}

DeferredSound tyreTap() {
    return {0.3, 1, false, [=](Canvas& canvas) {
                Random random(27);
                tone(canvas, drop(0.0, 95.0f, 55.0f, 0.06f, 0.9f));
                // Sits exactly an octave above the main thud at both ends of the slide and fades
                // in half the time, so it colours only the onset.
                Tone squash = drop(0.0, 190.0f, 110.0f, 0.03f, 0.3f);
                squash.shape = Waveform::Triangle;
                tone(canvas, squash);
                noise(canvas, hitNoise(0.0, FilterType::LowPass, 600.0f, 0.02f, 0.4f), random);
                canvas.normalize(0.8f);
            }};
}

} // namespace engine::synth
