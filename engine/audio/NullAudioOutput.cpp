#include "engine/audio/NullAudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

#include <cmath>
#include <span>

namespace engine {

void NullAudioOutput::pump(Mixer& mixer, float masterGain, double realSeconds) {
    // Fractions of a frame carry over, so 1/60 s frames add up to exactly 44100 frames a second.
    owedFrames_ += realSeconds * AudioClip::kSampleRate;
    const double whole = std::floor(owedFrames_);
    owedFrames_ -= whole;
    const auto frames = static_cast<std::size_t>(whole);
    if (!recording_) {
        mixer.advance(frames);
        return;
    }
    const std::size_t start = recorded_.size();
    recorded_.resize(start + frames * Mixer::kChannels);
    mixer.mix(std::span<float>(recorded_).subspan(start), masterGain);
}

void NullAudioOutput::setRecording(bool on) {
    recording_ = on;
    if (on) {
        recorded_.clear();
    }
}

} // namespace engine
