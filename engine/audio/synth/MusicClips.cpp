/*
 * Draws two stereo looping tracks note by note from tempo constants and chord tables in Hz. Both
 * walk the bars, work out each bar's start time from the beat length and place pads, bass and
 * drums straight on the main canvas. The bell or lead line goes to a second looping canvas of the
 * same length, so that the echo touches it alone; that canvas is then mixed in and the sum
 * normalized. This order matters, because an echo applied after the mix would smear the drums as
 * well.
 */
#include "engine/audio/synth/MusicClips.h"

#include "engine/audio/synth/Canvas.h"
#include "engine/audio/synth/Instruments.h"
#include "engine/util/Random.h"

#include <array>

namespace engine::synth {

namespace {

using Chord = std::array<float, 4>;

// One bar per chord. Everything is drawn on a looping canvas, so pad and echo tails that run past the
// last bar come back in under the first and the loop has no seam.
constexpr std::array<Chord, 4> kMenuChords = {{
    {261.63f, 329.63f, 392.0f, 493.88f}, // Cmaj7
    {220.0f, 261.63f, 329.63f, 392.0f},  // Am7
    {174.61f, 220.0f, 261.63f, 329.63f}, // Fmaj7
    {196.0f, 246.94f, 293.66f, 329.63f}, // G6
}};

// Slot 0 is the bass root, an octave below slot 1; gameplayMusic takes its pads, stabs and lead
// from slots 1 to 3, so a new row must keep this layout.
constexpr std::array<Chord, 4> kDriveChords = {{
    {110.0f, 220.0f, 261.63f, 329.63f},  // Am (root, then the triad)
    {87.31f, 174.61f, 220.0f, 261.63f},  // F
    {130.81f, 261.63f, 329.63f, 392.0f}, // C
    {98.0f, 196.0f, 246.94f, 293.66f},   // G
}};

// A slow-attack, detuned saw whose low-pass closes to 75% of its starting corner, for example from
// 1000 to 750 Hz. Its release runs on past the gate, so callers hold it for slightly less than a
// bar and neighbouring chords still overlap.
void pad(Canvas& canvas, double start, float frequency, float gate, float gain, float pan, float cutoff) {
    Tone t;
    t.start = start;
    t.frequency = frequency;
    t.shape = Waveform::Saw;
    t.detune = 12.0f;
    t.gate = gate;
    t.envelope = Envelope{0.5f, 1.0f, 0.8f, 1.2f};
    t.cutoff = cutoff;
    t.endCutoff = cutoff * 0.75f;
    t.gain = gain;
    t.pan = pan;
    tone(canvas, t);
}

} // namespace

DeferredSound menuMusic() {
    constexpr double kBeat = 60.0 / 90.0;
    constexpr int kBeatsPerBar = 4;
    // The length follows the chord table: 4 bars of 4 beats at 2/3 s come to about 10.67 s, so
    // adding a chord lengthens the loop by one bar.
    return {kBeat * kBeatsPerBar * kMenuChords.size(), 2, true, [=](Canvas& canvas) {
                Canvas arp(canvas.seconds(), 2, true);
                Random random(51);
                for (std::size_t bar = 0; bar < kMenuChords.size(); ++bar) {
                    const Chord& chord = kMenuChords[bar];
                    const double barStart = kBeat * kBeatsPerBar * static_cast<double>(bar);
                    for (std::size_t n = 0; n < chord.size(); ++n) {
                        pad(canvas, barStart, chord[n], static_cast<float>(kBeat * kBeatsPerBar) - 0.3f,
                            0.07f, -0.4f + 0.27f * static_cast<float>(n), 1000.0f);
                    }
                    for (int half = 0; half < 2; ++half) {
                        Tone bass;
                        bass.start = barStart + 2.0 * kBeat * half;
                        // Two octaves below the chord's first note: 261.63 Hz becomes about 65.4
                        // Hz.
                        bass.frequency = chord[0] * 0.25f;
                        bass.shape = Waveform::Triangle;
                        bass.gate = static_cast<float>(2.0 * kBeat) - 0.15f;
                        bass.envelope = Envelope{0.01f, 0.4f, 0.6f, 0.2f};
                        bass.cutoff = 450.0f;
                        bass.gain = 0.45f;
                        tone(canvas, bass);
                    }
                    // Indexes into the chord, so values must stay below 4. Eight steps of half a
                    // beat fill the bar.
                    constexpr std::array<std::size_t, 8> kPattern = {0, 1, 2, 3, 2, 1, 2, 3};
                    for (std::size_t e = 0; e < kPattern.size(); ++e) {
                        bell(arp, barStart + kBeat * 0.5 * static_cast<double>(e), chord[kPattern[e]] * 2.0f,
                             0.3f, 0.1f, e % 2 == 0 ? -0.35f : 0.35f);
                    }
                    for (int beat = 0; beat < kBeatsPerBar; ++beat) {
                        const double at = barStart + kBeat * beat;
                        if (beat % 2 == 0) {
                            kick(canvas, at, 0.45f);
                        }
                        hat(canvas, at + kBeat * 0.5, 0.03f, 0.08f, 0.3f, random);
                    }
                }
                // Three quarters of a beat is 0.5 s, midway between bells 0.33 s apart, so the
                // first repeats fall in the gaps.
                arp.echo(kBeat * 0.75, 0.35f);
                canvas.mix(arp, 1.0f);
                canvas.normalize(0.7f);
            }};
}

DeferredSound gameplayMusic() {
    constexpr double kBeat = 60.0 / 128.0;
    constexpr int kBeatsPerBar = 4;
    // Keep this a multiple of the chord count, or the progression breaks off midway where the loop
    // wraps. Eight bars run through the four chords twice.
    constexpr std::size_t kBars = 8;
    return {kBeat * kBeatsPerBar * kBars, 2, true, [=](Canvas& canvas) {
                Canvas lead(canvas.seconds(), 2, true);
                Random random(52);
                for (std::size_t bar = 0; bar < kBars; ++bar) {
                    const Chord& chord = kDriveChords[bar % kDriveChords.size()];
                    const double barStart = kBeat * kBeatsPerBar * static_cast<double>(bar);
                    const bool secondHalf = bar >= kBars / 2;
                    // Starts at 1 to leave the root to the bass, which also keeps the unsigned `n
                    // - 1` from wrapping below zero.
                    for (std::size_t n = 1; n < chord.size(); ++n) {
                        pad(canvas, barStart, chord[n], static_cast<float>(kBeat * kBeatsPerBar) - 0.2f,
                            0.035f, -0.3f + 0.3f * static_cast<float>(n - 1), 700.0f);
                    }
                    constexpr std::array<float, 8> kBassOctaves = {1, 1, 2, 1, 1, 1, 2, 1};
                    for (std::size_t e = 0; e < kBassOctaves.size(); ++e) {
                        Tone bass;
                        bass.start = barStart + kBeat * 0.5 * static_cast<double>(e);
                        bass.frequency = chord[0] * kBassOctaves[e];
                        bass.shape = Waveform::Saw;
                        bass.detune = 6.0f;
                        // Half a beat lasts 0.234 s, so the gate is 0.184 s; the 0.05 s release
                        // then ends just as the next note starts, and repeated notes stay
                        // separate.
                        bass.gate = static_cast<float>(kBeat * 0.5) - 0.05f;
                        bass.envelope = Envelope{0.003f, 0.12f, 0.5f, 0.05f};
                        bass.cutoff = 900.0f;
                        bass.endCutoff = 300.0f;
                        bass.gain = 0.3f;
                        tone(canvas, bass);
                    }
                    for (int beat = 0; beat < kBeatsPerBar; ++beat) {
                        const double at = barStart + kBeat * beat;
                        kick(canvas, at, 0.8f);
                        if (beat % 2 == 1) {
                            snare(canvas, at, 0.45f, random);
                        }
                        // The last off-beat of the bar rings longer, at slightly lower gain, to
                        // lead into the next bar.
                        hat(canvas, at + kBeat * 0.5, beat == 3 ? 0.15f : 0.03f, beat == 3 ? 0.1f : 0.12f,
                            0.25f, random);
                        if (secondHalf) {
                            hat(canvas, at + kBeat * 0.25, 0.02f, 0.05f, -0.25f, random);
                            hat(canvas, at + kBeat * 0.75, 0.02f, 0.05f, -0.25f, random);
                        }
                        for (std::size_t n = 1; n < chord.size(); ++n) {
                            Tone stab;
                            stab.start = at + kBeat * 0.5;
                            stab.frequency = chord[n] * 2.0f;
                            stab.shape = Waveform::Saw;
                            stab.detune = 12.0f;
                            stab.gate = 0.1f;
                            stab.envelope = Envelope{0.005f, 0.1f, 0.4f, 0.08f};
                            stab.cutoff = 2500.0f;
                            stab.endCutoff = 900.0f;
                            stab.gain = 0.06f;
                            stab.pan = n % 2 == 0 ? 0.3f : -0.3f;
                            tone(canvas, stab);
                        }
                    }
                    if (secondHalf) {
                        // Sixteen chord indexes, one per quarter beat; slot 0 is left out, so the
                        // lead stays off the low root.
                        constexpr std::array<std::size_t, 16> kRun = {1, 2, 3, 2, 1, 2, 3, 2,
                                                                      1, 3, 2, 3, 1, 2, 3, 2};
                        for (std::size_t s = 0; s < kRun.size(); ++s) {
                            Tone note;
                            note.start = barStart + kBeat * 0.25 * static_cast<double>(s);
                            note.frequency = chord[kRun[s]] * 2.0f;
                            note.shape = Waveform::Pulse;
                            note.pulseWidth = 0.25f;
                            note.gate = 0.08f;
                            note.envelope = Envelope{0.002f, 0.06f, 0.3f, 0.05f};
                            note.cutoff = 3000.0f;
                            note.gain = 0.07f;
                            tone(lead, note);
                        }
                    }
                }
                // 0.75 beat is three of the run's steps, so repeats land on its own grid. Echoes
                // of the last bar wrap round to the start, where no lead notes are drawn.
                lead.echo(kBeat * 0.75, 0.3f);
                canvas.mix(lead, 1.0f);
                canvas.normalize(0.75f);
            }};
}

} // namespace engine::synth
