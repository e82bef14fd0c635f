#pragma once

#include "engine/audio/AudioOutput.h"

#include <vector>

namespace engine {

/// Output without a device (headless runs, machines without a sound card): sounds advance in real
/// time so lengths and is-playing hold, but nothing is mixed unless recording is on.
class NullAudioOutput : public AudioOutput {
public:
    /// Advances the mixer by the frames the real time covers; mixes them into the recording when on.
    void pump(Mixer& mixer, float masterGain, double realSeconds) override;

    /// Starts (clearing what was kept) or stops keeping every mixed frame, for tests and listening.
    void setRecording(bool on);
    /// Interleaved stereo frames mixed while recording.
    const std::vector<float>& recording() const { return recorded_; }

private:
    double owedFrames_ = 0.0;
    bool recording_ = false;
    std::vector<float> recorded_;
};

} // namespace engine
