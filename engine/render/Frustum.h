#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/render/Bounds.h"

#include <array>

namespace engine {

/// The six planes of a view volume, for culling boxes against it.
class Frustum {
public:
    /// The volume that `viewProjection` maps into OpenGL clip space.
    explicit Frustum(const Matrix4x4& viewProjection);

    /// False only when the box lies wholly outside one plane (it may still miss a corner region).
    bool intersects(const Bounds& b) const;

private:
    struct Plane {
        Vector3 normal;
        float distance = 0.0f;
    };
    std::array<Plane, 6> planes_;
};

} // namespace engine
