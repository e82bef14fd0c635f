/*
 * Builds movement sounds (wind, boost, skids, a rotor, a straining rope) in code rather than from
 * recordings. Each public function only returns a length, a channel count, a loop flag and a
 * drawing function; the synthesis happens when that function runs on a canvas. Looping clips pass
 * per-frame code to drawLoop and keep their pitches and modulation at whole cycles per loop, while
 * one-shots layer notes and noise bursts. Each drawing function seeds its own generator with a
 * constant, so its noise repeats between renders, and normalizes last, once the layers are
 * balanced.
 */
#include "engine/audio/synth/MotionClips.h"

#include "engine/audio/synth/Biquad.h"
#include "engine/audio/synth/Canvas.h"
#include "engine/audio/synth/Instruments.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/math/Math.h"
#include "engine/util/Random.h"

#include <cmath>
#include <vector>

namespace engine::synth {

namespace {

// A sine that completes whole cycles over a loop of `seconds`, for modulation that repeats at the seam.
float loopLfo(std::size_t frame, double seconds, int cycles, float phase = 0.0f) {
    const double t = static_cast<double>(frame) / AudioClip::kSampleRate;
    return static_cast<float>(std::sin(2.0 * math::kPi * (cycles * t / seconds + phase)));
}

// A sustained rubber screech around `pitch` Hz for held sounds (skid, burn-out): a vibrato tone with
// two overtones plus resonant band noise.
struct Screech {
    float pitch;
    float vibratoHz;
    // Scales both the loudness wobble and the high hiss, so 0 would leave an even tone with only
    // the resonant band noise.
    float roughness;
};

// Runs one noise table through three filters and adds three oscillators. drawLoop goes round the
// canvas twice, so pitch times length should be a whole number; the overtones at 2f and 3f then
// close too. `level` gets the time in seconds within the lap and scales everything.
void drawScreech(Canvas& canvas, const Screech& s, Random& random,
                 const std::function<float(double)>& level) {
    const double seconds = canvas.seconds();
    const std::vector<float> grit = whiteNoise(canvas.frames(), random);
    Oscillator fundamental(Waveform::Sine);
    Oscillator second(Waveform::Sine, 0.5f, 0.3f);
    Oscillator third(Waveform::Triangle, 0.5f, 0.7f);
    Biquad squeal(FilterType::BandPass, s.pitch, 6.0f);
    Biquad hiss(FilterType::HighPass, 3000.0f, 0.7071f);
    Biquad flutter(FilterType::LowPass, 25.0f, 0.7071f);
    // Rounding forces whole vibrato cycles: 11 Hz over 2.6 s is 28.6 and becomes 29.
    const auto vibratoCycles = static_cast<int>(std::lround(s.vibratoHz * seconds));
    drawLoop(canvas, [&](std::size_t i) {
        const float f = s.pitch * (1.0f + 0.015f * loopLfo(i, seconds, vibratoCycles));
        // Slow random wobble of loudness: the tyre grips and slips.
        const float wobble = 1.0f + s.roughness * 6.0f * flutter.process(grit[i]);
        const float tonal = fundamental.next(f) + 0.4f * second.next(2.0f * f) + 0.15f * third.next(3.0f * f);
        const float breath = squeal.process(grit[i]) * 2.0f + hiss.process(grit[i]) * 0.25f * s.roughness;
        const double t = static_cast<double>(i) / AudioClip::kSampleRate;
        return level(t) * (wobble * tonal * 0.5f + breath);
    });
}

} // namespace

DeferredSound wind() {
    constexpr double kLoop = 4.0;
    return {kLoop, 1, true, [=](Canvas& canvas) {
                Random random(31);
                const std::vector<float> air = whiteNoise(canvas.frames(), random);
                Biquad rumble(FilterType::LowPass, 280.0f, 0.7071f);
                Biquad whistle(FilterType::BandPass, 650.0f, 1.6f);
                drawLoop(canvas, [&](std::size_t i) {
                    // Retuning every 16 frames spares a pow and a filter update per sample. Frame
                    // 0 retunes too, so both laps start from the same tuning. The sweep stays
                    // within 0.9 octave either way, about 348 to 1213 Hz.
                    if (i % 16 == 0) {
                        const float sweep = 0.6f * loopLfo(i, kLoop, 1) + 0.3f * loopLfo(i, kLoop, 3, 0.2f);
                        whistle.tune(650.0f * std::pow(2.0f, sweep), 1.6f);
                    }
                    // Ranges from 0.3 to 1.0, so lulls thin the wind without cutting it off.
                    const float gust = 0.65f + 0.35f * loopLfo(i, kLoop, 2, 0.1f);
                    return gust * (rumble.process(air[i]) * 0.9f + whistle.process(air[i]) * 0.6f);
                });
                canvas.normalize(0.6f);
            }};
}

DeferredSound boost() {
    return {1.9, 1, false, [=](Canvas& canvas) {
                Random random(32);
                kick(canvas, 0.0, 0.6f);
                NoiseBurst whoosh;
                whoosh.frequency = 300.0f;
                whoosh.endFrequency = 2800.0f;
                whoosh.q = 1.2f;
                whoosh.gate = 1.2f;
                whoosh.envelope = Envelope{0.08f, 1.0f, 1.0f, 0.6f};
                whoosh.gain = 1.0f;
                noise(canvas, whoosh, random);
                // Copying keeps the start, gate and envelope in step with the whoosh. The end
                // frequency has to be cleared, or the low-pass would also sweep up to 2800 Hz.
                NoiseBurst roar = whoosh;
                roar.filter = FilterType::LowPass;
                roar.frequency = 420.0f;
                roar.endFrequency = 0.0f;
                roar.q = 0.7071f;
                roar.gain = 0.7f;
                noise(canvas, roar, random);
                Tone whine;
                whine.shape = Waveform::Saw;
                whine.frequency = 700.0f;
                whine.endFrequency = 2100.0f;
                whine.gate = 1.2f;
                whine.envelope = Envelope{0.2f, 1.0f, 1.0f, 0.5f};
                whine.cutoff = 4000.0f;
                whine.detune = 12.0f;
                whine.gain = 0.13f;
                tone(canvas, whine);
                canvas.normalize(0.85f);
            }};
}

DeferredSound skid() {
    // 1100 Hz and an 8 Hz vibrato both make whole cycles in 1.5 s, so the loop is seamless.
    return {1.5, 1, true, [=](Canvas& canvas) {
                Random random(33);
                drawScreech(canvas, Screech{1100.0f, 8.0f, 0.5f}, random, [](double) { return 1.0f; });
                canvas.normalize(0.6f);
            }};
}

DeferredSound burnOut() {
    constexpr double kLength = 2.6;
    return {kLength, 1, false, [=](Canvas& canvas) {
                Random random(34);
                // Fades in over 0.15 s and out over the last 0.8 s: the level is 0.5 at 0.075 s
                // and again at 2.2 s. This clip does not loop, so it has to start and end near
                // zero to avoid clicks.
                drawScreech(canvas, Screech{820.0f, 11.0f, 1.0f}, random, [](double t) {
                    return static_cast<float>(std::fmin(t / 0.15, 1.0) * std::fmin((kLength - t) / 0.8, 1.0));
                });
                Tone growl;
                growl.shape = Waveform::Saw;
                growl.frequency = 85.0f;
                growl.endFrequency = 105.0f;
                growl.gate = 1.7f;
                growl.envelope = Envelope{0.1f, 1.0f, 1.0f, 0.8f};
                growl.cutoff = 500.0f;
                growl.detune = 20.0f;
                growl.gain = 0.5f;
                tone(canvas, growl);
                NoiseBurst smoke;
                smoke.filter = FilterType::HighPass;
                smoke.frequency = 2500.0f;
                smoke.gate = 1.7f;
                smoke.envelope = Envelope{0.3f, 1.0f, 1.0f, 0.6f};
                smoke.gain = 0.3f;
                noise(canvas, smoke, random);
                canvas.normalize(0.85f);
            }};
}

DeferredSound helicopterRotor() {
    constexpr double kLoop = 1.0;
    // Keep this even: accents alternate by index, and an odd count would put two loud slaps
    // together across the seam.
    constexpr int kSlaps = 12;
    return {kLoop, 1, true, [=](Canvas& canvas) {
                Random random(35);
                for (int k = 0; k < kSlaps; ++k) {
                    const double t = kLoop * k / kSlaps;
                    // Alternate blades slap a little differently.
                    const float accent = k % 2 == 0 ? 1.0f : 0.8f;
                    NoiseBurst slap;
                    slap.start = t;
                    slap.frequency = 520.0f;
                    slap.q = 1.2f;
                    slap.envelope = Envelope::hit(0.002f, 0.025f);
                    slap.gate = 0.06f;
                    slap.gain = 1.1f * accent;
                    noise(canvas, slap, random);
                    Tone thump;
                    thump.start = t;
                    thump.frequency = 70.0f;
                    thump.envelope = Envelope::hit(0.002f, 0.03f);
                    thump.gate = 0.07f;
                    thump.gain = 0.7f * accent;
                    tone(canvas, thump);
                }
                // drawLoop fills a whole canvas, so the steady engine layer is built on its own
                // and then mixed over the slaps already drawn.
                Canvas engine(kLoop, 1, true);
                const std::vector<float> air = whiteNoise(engine.frames(), random);
                Oscillator tail(Waveform::Triangle);
                Biquad turbine(FilterType::HighPass, 4000.0f, 0.7071f);
                drawLoop(engine, [&](std::size_t i) {
                    // 440 tone cycles and 24 LFO cycles fit the 1 s loop exactly; the LFO gives
                    // two swells per slap and keeps the factor between 0.5 and 1.
                    const float whine = tail.next(440.0f) * (0.75f + 0.25f * loopLfo(i, kLoop, 24));
                    return 0.06f * whine + 0.04f * turbine.process(air[i]);
                });
                canvas.mix(engine, 1.0f);
                canvas.normalize(0.75f);
            }};
}

DeferredSound ropeStretch() {
    constexpr double kLength = 1.1;
    return {kLength, 1, false, [=](Canvas& canvas) {
                Random random(36);
                // Stick-slip: each slip is a tiny resonant click, coming faster as the rope tightens.
                double t = 0.02;
                // Stopping at 0.95 s leaves the last 18 ms click room to die away before the clip
                // ends.
                while (t < 0.95) {
                    const float tension = static_cast<float>(t / 0.95);
                    for (const float body : {650.0f, 1400.0f}) {
                        NoiseBurst creak;
                        creak.start = t;
                        creak.frequency = body * (1.0f + 0.25f * tension);
                        creak.q = 8.0f;
                        creak.envelope = Envelope::hit(0.0003f, 0.006f);
                        creak.gate = 0.018f;
                        creak.gain = (0.5f + 0.6f * tension) * (body < 1000.0f ? 1.0f : 0.5f);
                        noise(canvas, creak, random);
                    }
                    // At half tension the rate is 47.5 clicks a second, about 21 ms apart before
                    // the 20% jitter. Tension stays below 1 inside the loop, so a step is never
                    // shorter than about 11 ms and the loop ends.
                    t += 1.0 / (25.0 + 45.0 * tension) * random.range(0.8f, 1.2f);
                }
                Tone groan;
                groan.shape = Waveform::Triangle;
                groan.frequency = 180.0f;
                groan.endFrequency = 420.0f;
                groan.gate = 0.9f;
                groan.envelope = Envelope{0.2f, 1.0f, 1.0f, 0.2f};
                groan.cutoff = 1200.0f;
                groan.gain = 0.12f;
                tone(canvas, groan);
                canvas.normalize(0.8f);
            }};
}

} // namespace engine::synth
