#pragma once

#include "engine/camera/NoiseProfile.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <utility>

namespace engine {

/// The shake of one virtual camera: a profile scaled by an amplitude gain, played at a frequency gain. Its
/// clock runs at the frequency gain, so changing the gain changes the pace without a jump.
class CameraNoise {
public:
    /// The profile, or null for no shake.
    void setProfile(std::shared_ptr<const NoiseProfile> profile) { profile_ = std::move(profile); }
    const std::shared_ptr<const NoiseProfile>& profile() const { return profile_; }
    /// Multiplier of the profile's sizes; 0 silences it.
    float amplitudeGain() const { return amplitudeGain_; }
    void setAmplitudeGain(float gain) { amplitudeGain_ = gain; }
    /// Multiplier of the profile's frequencies; 0 freezes it.
    float frequencyGain() const { return frequencyGain_; }
    void setFrequencyGain(float gain) { frequencyGain_ = gain; }

    /// Moves the noise clock on by `deltaTime` seconds.
    void advance(float deltaTime) { time_ += deltaTime * frequencyGain_; }
    /// Current offset along the camera's axes.
    Vector3 positionOffset() const;
    /// Current pitch, yaw and roll offset in degrees.
    Vector3 rotationOffset() const;

private:
    std::shared_ptr<const NoiseProfile> profile_;
    float amplitudeGain_ = 1.0f;
    float frequencyGain_ = 1.0f;
    float time_ = 0.0f;
};

} // namespace engine
