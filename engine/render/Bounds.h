#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

/// An axis-aligned box given by its centre and half size.
struct Bounds {
    /// Middle of the box and half its size along each axis.
    Vector3 center;
    Vector3 extents;

    /// The box spanning two corners.
    static Bounds fromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    /// Lowest corner, highest corner and full size.
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }

    /// Grows the box to hold p.
    void encapsulate(Vector3 p);
    /// Grows the box to hold b.
    void encapsulate(const Bounds& b);
    /// True when p is inside or on the surface.
    bool contains(Vector3 p) const;
    /// The smallest axis-aligned box holding this box after `m` (an affine matrix) moves it.
    Bounds transformed(const Matrix4x4& m) const;
};

} // namespace engine
