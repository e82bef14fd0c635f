/*
 * Picks an output once at construction, then feeds it the mixer every frame.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/core/Engine.h"

namespace engine {

Audio::Audio(AudioBackend backend) {
    if (backend == AudioBackend::Device) {
        output_ = SdlAudioOutput::open();
    }
    // Covers both the Null backend and a device that failed to open, so output_ is never null
    // afterwards.
    if (output_ == nullptr) {
        auto silent = std::make_unique<NullAudioOutput>();
        // Taken before the move, while `silent` still owns the object; output_ keeps it alive.
        nullOutput_ = silent.get();
        output_ = std::move(silent);
    }
}

Audio::~Audio() = default;

Audio* Audio::current() {
    return Engine::exists() ? Engine::current().module<Audio>() : nullptr;
}

void Audio::render() {
    output_->pump(mixer_, AudioListener::volume(), Engine::current().time().unscaledDeltaTime());
}

} // namespace engine
