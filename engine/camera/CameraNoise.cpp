/*
 * Samples position and rotation at the same clock time, scaled by the amplitude gain, or gives
 * zero without a profile.
 */
#include "engine/camera/CameraNoise.h"

namespace engine {

Vector3 CameraNoise::positionOffset() const {
    return profile_ ? profile_->position(time_) * amplitudeGain_ : Vector3::zero();
}

Vector3 CameraNoise::rotationOffset() const {
    return profile_ ? profile_->rotation(time_) * amplitudeGain_ : Vector3::zero();
}

} // namespace engine
