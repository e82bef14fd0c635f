#pragma once

#include "engine/audio/synth/Biquad.h"
#include "engine/audio/synth/Canvas.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Oscillator.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class Random;
}

namespace engine::synth {

/// A pitched note for `tone`.
struct Tone {
    /// Start in seconds.
    double start = 0.0;
    /// Seconds the note is held before its release.
    float gate = 0.2f;
    /// Pitch in Hz at the start.
    float frequency = 440.0f;
    /// Pitch reached at the end of the gate (exponential glide); 0 keeps the pitch.
    float endFrequency = 0.0f;
    /// Oscillator shape, and its duty cycle when it is a pulse.
    Waveform shape = Waveform::Sine;
    float pulseWidth = 0.5f;
    /// Spread in cents of a second, detuned copy of the oscillator (0 for a single one).
    float detune = 0.0f;
    /// Loudness over the note.
    Envelope envelope;
    /// Low-pass corner in Hz at the start (0 for none) and at the end of the sound.
    float cutoff = 0.0f;
    float endCutoff = 0.0f;
    /// Peak amplitude and stereo place (-1 left, 1 right).
    float gain = 0.5f;
    float pan = 0.0f;
};

/// A burst of filtered white noise for `noise`.
struct NoiseBurst {
    /// Start in seconds, seconds held, and loudness over the burst.
    double start = 0.0;
    float gate = 0.1f;
    Envelope envelope;
    /// How the noise is coloured.
    FilterType filter = FilterType::BandPass;
    /// Filter frequency at the start and at the end of the sound (0 keeps it).
    float frequency = 1000.0f;
    float endFrequency = 0.0f;
    /// Filter resonance.
    float q = 0.7071f;
    /// Peak amplitude and stereo place (-1 left, 1 right).
    float gain = 0.5f;
    float pan = 0.0f;
};

/// `frames` samples of white noise in [-1, 1].
std::vector<float> whiteNoise(std::size_t frames, Random& random);
/// Fills a looping canvas from `next(frame)`, called twice round and kept from the second lap, so any
/// filter inside `next` enters the loop in the state it leaves it and the seam does not click. Whatever
/// feeds `next` must itself repeat with the canvas (noise indexed by frame, whole-cycle frequencies).
void drawLoop(Canvas& canvas, const std::function<float(std::size_t)>& next);
/// Draws a note.
void tone(Canvas& canvas, const Tone& note);
/// Draws a noise burst; `random` supplies the noise.
void noise(Canvas& canvas, const NoiseBurst& burst, Random& random);
/// A struck bell or glass: a few slightly inharmonic partials, the high ones dying first.
void bell(Canvas& canvas, double start, float frequency, float decay, float gain, float pan = 0.0f);
/// A bass drum: a sine falling quickly in pitch with a short click.
void kick(Canvas& canvas, double start, float gain);
/// A snare: a short tone body under a burst of bright noise.
void snare(Canvas& canvas, double start, float gain, Random& random);
/// A hi-hat: high-passed noise; a long `decay` gives an open hat.
void hat(Canvas& canvas, double start, float decay, float gain, float pan, Random& random);
/// One hand clap: three quick noise flams then a short tail, centred near `brightness` Hz.
void clap(Canvas& canvas, double start, float brightness, float gain, float pan, Random& random);

} // namespace engine::synth
