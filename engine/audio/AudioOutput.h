#pragma once

namespace engine {

class Mixer;

/// Where the mixed sound goes each frame: a sound device, or nowhere.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Called once a frame with the frame's real seconds: mixes (or silently advances) what is due.
    virtual void pump(Mixer& mixer, float masterGain, double realSeconds) = 0;
};

} // namespace engine
