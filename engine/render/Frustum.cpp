#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Matrix4x4& vp) {
    // A clip-space point is inside when -w <= x, y, z <= w; each inequality is a plane made of the
    // matrix's last row plus or minus one of the others.
    const auto row = [&vp](int r) { return Vector4{vp(r, 0), vp(r, 1), vp(r, 2), vp(r, 3)}; };
    const Vector4 w = row(3);
    int i = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const Vector4 a = row(axis);
        for (const float sign : {1.0f, -1.0f}) {
            const Vector4 p = w + sign * a;
            const float length = p.xyz().magnitude();
            planes_[i++] = {p.xyz() / length, p.w / length};
        }
    }
}

bool Frustum::intersects(const Bounds& b) const {
    for (const Plane& p : planes_) {
        // Distance of the box corner furthest along the plane normal.
        const float reach = std::fabs(p.normal.x) * b.extents.x + std::fabs(p.normal.y) * b.extents.y +
                            std::fabs(p.normal.z) * b.extents.z;
        if (Vector3::dot(p.normal, b.center) + p.distance + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

} // namespace engine
