#pragma once

#include "engine/core/Component.h"

namespace game {

/// A crude driver for the track rig and its tests: full throttle, and in the air it turns the car back
/// to a level pitch through its angular velocity.
class RigDriver : public engine::Component {
public:
    /// Pitch correction per radian of tilt, in radians per second.
    float pitchGain = 4.0f;

    void Start() override;
    void FixedUpdate() override;
};

} // namespace game
