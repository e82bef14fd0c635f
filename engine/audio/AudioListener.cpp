/*
 * Keeps one shared volume within [0, 1] and registers a reset callback during static
 * initialisation that restores it to 1.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/ClassState.h"
#include "engine/math/Math.h"

namespace engine {

namespace {
float gVolume = 1.0f;
const bool kRegistered = (ClassState::registerReset([] { gVolume = 1.0f; }), true);
} // namespace

float AudioListener::volume() {
    return gVolume;
}

void AudioListener::setVolume(float volume) {
    gVolume = math::clamp01(volume);
}

} // namespace engine
