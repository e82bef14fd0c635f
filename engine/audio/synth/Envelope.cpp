#include "engine/audio/synth/Envelope.h"

#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine::synth {

void Envelope::begin(float gate) {
    constexpr float kRate = AudioClip::kSampleRate;
    stage_ = Stage::Attack;
    framesToRelease_ = std::lround(gate * kRate);
    level_ = 0.0f;
    attackStep_ = attack > 0.0f ? 1.0f / (attack * kRate) : 1.0f;
    excess_ = 1.0f - sustain;
    // Stepping by a constant factor is the exponential fall without an exp per frame.
    decayFactor_ = std::exp(-1.0f / (decay * kRate));
    releaseStep_ = release > 0.0f ? 1.0f / (release * kRate) : 1.0f;
}

float Envelope::next() {
    if (stage_ != Stage::Release && stage_ != Stage::Done && framesToRelease_-- <= 0) {
        stage_ = Stage::Release;
        releaseFrom_ = level_;
        releaseLeft_ = 1.0f;
    }
    switch (stage_) {
    case Stage::Attack:
        level_ += attackStep_;
        if (level_ >= 1.0f) {
            level_ = 1.0f;
            stage_ = Stage::Decay;
        }
        break;
    case Stage::Decay:
        excess_ *= decayFactor_;
        level_ = sustain + excess_;
        break;
    case Stage::Release:
        releaseLeft_ -= releaseStep_;
        if (releaseLeft_ <= 0.0f) {
            stage_ = Stage::Done;
            level_ = 0.0f;
            break;
        }
        // A squared ramp sounds like a natural fade yet still lands on zero.
        level_ = releaseFrom_ * releaseLeft_ * releaseLeft_;
        break;
    case Stage::Done:
        level_ = 0.0f;
        break;
    }
    return level_;
}

} // namespace engine::synth
