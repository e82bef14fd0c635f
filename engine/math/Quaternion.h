#pragma once

#include "engine/math/Vector3.h"

#include <cmath>

namespace engine {

/// A rotation. Angles are degrees; positive turns clockwise seen from the axis tip (left-hand rule).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    /// The rotation that does nothing.
    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    /// Rotation of deg degrees about axis; identity for a zero axis.
    static Quaternion angleAxis(float deg, Vector3 axis);
    /// Rotation by Euler angles in degrees, applied z first, then x, then y.
    static Quaternion euler(Vector3 deg);
    /// Rotation by Euler angles in degrees, applied z first, then x, then y.
    static Quaternion euler(float x, float y, float z) { return euler(Vector3{x, y, z}); }
    /// Rotation that turns forward() to `forward` with its up as close to `up` as possible.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// Shortest rotation turning direction `from` to direction `to`.
    static Quaternion fromToRotation(Vector3 from, Vector3 to);
    /// Spherical blend the short way round, t clamped to [0, 1].
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    /// Spherical blend the short way round without limiting t.
    static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalised linear blend the short way round, t clamped to [0, 1]; cheaper than slerp.
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    /// Turns from towards to by at most maxDeg degrees (maxDeg >= 0).
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDeg);
    /// Angle in degrees between two rotations, 0..180.
    static float angle(Quaternion a, Quaternion b);
    /// Four-component dot product.
    static constexpr float dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// The opposite rotation; also correct for non-unit quaternions.
    static constexpr Quaternion inverse(Quaternion q) {
        const float sqrLength = dot(q, q);
        return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
    }

    /// Euler angles in degrees with each in [0, 360); z is zero when pitch is at ±90.
    Vector3 eulerAngles() const;
    /// Unit-length copy, or identity when too short to normalise.
    Quaternion normalized() const {
        const float length = std::sqrt(dot(*this, *this));
        if (length < math::kEpsilon) {
            return identity();
        }
        return {x / length, y / length, z / length, w / length};
    }

    /// Exact component-wise equality; q and -q are the same rotation but compare unequal.
    constexpr bool operator==(const Quaternion&) const = default;
};

/// Combined rotation: applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

/// Rotates v by q (q must be unit length).
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::cross(axis, v);
    return v + q.w * t + Vector3::cross(axis, t);
}

/// True when a and b are the same rotation to within eps per component, treating q and -q alike.
inline bool approximately(Quaternion a, Quaternion b, float eps = math::kEpsilon) {
    const float s = Quaternion::dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return std::fabs(a.x - s * b.x) <= eps && std::fabs(a.y - s * b.y) <= eps &&
           std::fabs(a.z - s * b.z) <= eps && std::fabs(a.w - s * b.w) <= eps;
}

} // namespace engine
