#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    /// Where it starts and which way it goes.
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    /// The point `distance` units along the ray.
    constexpr Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
