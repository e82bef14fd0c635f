#pragma once

#include "engine/core/Component.h"
#include "engine/vehicle/WheelHit.h"

namespace engine {

/// One wheel of a `VehicleController`, on a child of the car: the object's position is where the
/// suspension is mounted, and the wheel hangs below it. The vehicle casts a ray down from the mount each
/// physics step; the ray skips trigger volumes. A disabled wheel takes no part and is never grounded.
class WheelCollider : public Component {
public:
    /// Wheel radius, metres.
    float radius = 0.38f;
    /// How far the wheel hangs below its mount with the suspension fully out, metres.
    float suspensionDistance = 0.3f;
    /// Spring rate per kilogram of car, N/m per kg: 4 wheels at k sag by 9.81 / (4k) metres at rest.
    float suspensionSpring = 40.0f;
    /// Damping per kilogram of car, N·s/m per kg.
    float suspensionDamper = 4.0f;
    /// Tyre grip: the largest tyre force as a multiple of the wheel's load.
    float grip = 2.0f;

    /// True when the wheel touched the ground in the last physics step.
    bool isGrounded() const { return grounded_; }
    /// The last ground contact; false (and `hit` untouched) when not grounded.
    bool getGroundHit(WheelHit& hit) const;
    /// Spin in turns per minute, positive rolling forward.
    float rpm() const { return rpm_; }

private:
    friend class VehicleController;

    bool grounded_ = false;
    WheelHit hit_;
    float rpm_ = 0.0f;
};

} // namespace engine
