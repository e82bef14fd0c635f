#pragma once

namespace engine::synth {

/// Attack-decay-sustain-release loudness of a note: a linear attack, an exponential fall towards the
/// sustain level, and a release that reaches silence exactly. Set the shape, then `begin` a note and
/// read its level frame by frame with `next`.
class Envelope {
public:
    /// A shape from its four settings.
    constexpr Envelope(float attack = 0.005f, float decay = 0.1f, float sustain = 1.0f, float release = 0.05f)
        : attack(attack), decay(decay), sustain(sustain), release(release) {}

    /// Seconds from silence to full level.
    float attack;
    /// Time constant of the fall from full to the sustain level, in seconds.
    float decay;
    /// Level held while the note is held, 0..1.
    float sustain;
    /// Seconds from the release to silence.
    float release;

    /// A struck sound: quick attack, then an exponential fade with time constant `decay`.
    static Envelope hit(float attack, float decay) { return Envelope{attack, decay, 0.0f, decay}; }

    /// Seconds until a note held for `gate` seconds falls silent.
    float length(float gate) const { return gate + release; }
    /// Starts a note held for `gate` seconds.
    void begin(float gate);
    /// The level of the note's next frame.
    float next();

private:
    enum class Stage { Attack, Decay, Release, Done };

    Stage stage_ = Stage::Done;
    long framesToRelease_ = 0;
    float level_ = 0.0f;
    float attackStep_ = 0.0f;
    float excess_ = 0.0f;
    float decayFactor_ = 0.0f;
    float releaseFrom_ = 0.0f;
    float releaseLeft_ = 0.0f;
    float releaseStep_ = 0.0f;
};

} // namespace engine::synth
