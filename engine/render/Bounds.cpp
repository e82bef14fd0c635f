#include "engine/render/Bounds.h"

#include <cmath>

namespace engine {

void Bounds::encapsulate(Vector3 p) {
    *this = fromMinMax(Vector3::min(min(), p), Vector3::max(max(), p));
}

void Bounds::encapsulate(const Bounds& b) {
    *this = fromMinMax(Vector3::min(min(), b.min()), Vector3::max(max(), b.max()));
}

bool Bounds::contains(Vector3 p) const {
    const Vector3 d = p - center;
    return std::fabs(d.x) <= extents.x && std::fabs(d.y) <= extents.y && std::fabs(d.z) <= extents.z;
}

Bounds Bounds::transformed(const Matrix4x4& m) const {
    // Each world half size is the sum of the absolute matrix row times the local half sizes, which is
    // exact for the eight corners without transforming them one by one.
    Vector3 e;
    for (int row = 0; row < 3; ++row) {
        e[row] = std::fabs(m(row, 0)) * extents.x + std::fabs(m(row, 1)) * extents.y +
                 std::fabs(m(row, 2)) * extents.z;
    }
    return {m.multiplyPoint3x4(center), e};
}

} // namespace engine
