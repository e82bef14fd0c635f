#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

/// Where a grounded wheel touches the ground. The collider pointer is valid for the rest of the frame.
struct WheelHit {
    /// World point under the wheel.
    Vector3 point;
    /// Ground normal there, unit length.
    Vector3 normal;
    /// The ground's collider.
    Collider* collider = nullptr;
    /// Load the suspension carries, newtons.
    float force = 0.0f;
};

} // namespace engine
