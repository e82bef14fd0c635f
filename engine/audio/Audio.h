#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/core/EngineModule.h"

#include <memory>

namespace engine {

class NullAudioOutput;

/// Which output the audio module asks for.
enum class AudioBackend {
    /// No device at all (headless runs and tests).
    Null,
    /// The SDL sound device; falls back to Null when there is none.
    Device,
};

/// The engine's sound: owns the mixer every `AudioSource` plays through and the output it feeds.
/// Sources advance in real (unscaled) time, one frame at a time.
class Audio : public EngineModule {
public:
    /// Opens the output; a missing sound device is logged once and never an error.
    explicit Audio(AudioBackend backend = AudioBackend::Null);
    ~Audio() override;

    /// The audio module of the running engine, or null when there is none.
    static Audio* current();

    /// The mixer sources play through.
    Mixer& mixer() { return mixer_; }
    /// True when a real sound device is open.
    bool hasDevice() const { return nullOutput_ == nullptr; }
    /// The silent output when no device is open (tests record from it), else null.
    NullAudioOutput* nullOutput() { return nullOutput_; }

    /// Frame step 5: mixes the frame's sound at the listener volume, or advances it silently.
    void render() override;

private:
    Mixer mixer_;
    std::unique_ptr<AudioOutput> output_;
    NullAudioOutput* nullOutput_ = nullptr;
};

} // namespace engine
