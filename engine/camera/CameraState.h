#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// What a virtual camera asks of the real one: a world pose and a vertical field of view in degrees.
struct CameraState {
    /// Field of view a camera has until told otherwise.
    static constexpr float kDefaultFieldOfView = 60.0f;

    /// World pose and lens.
    Vector3 position{};
    Quaternion rotation{};
    float fieldOfView = kDefaultFieldOfView;

    /// Mix of two states: position and lens linearly, rotation along the shortest arc.
    static CameraState lerp(const CameraState& a, const CameraState& b, float t) {
        return {Vector3::lerp(a.position, b.position, t), Quaternion::slerp(a.rotation, b.rotation, t),
                math::lerp(a.fieldOfView, b.fieldOfView, t)};
    }
};

} // namespace engine
