#pragma once

#include "engine/math/Math.h"

#include <cassert>
#include <cmath>

namespace engine {

/// A 3D vector or point in world units; x right, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    /// (0, 0, 0).
    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    /// (1, 1, 1).
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    /// (0, 1, 0).
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    /// (0, -1, 0).
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    /// (-1, 0, 0).
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    /// (1, 0, 0).
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    /// (0, 0, 1).
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    /// (0, 0, -1).
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    /// Component by index: 0 is x, 1 is y, 2 is z.
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }
    /// Writable component by index: 0 is x, 1 is y, 2 is z.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }

    /// Squared length; cheaper than magnitude() for comparisons.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Length.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in the same direction, or zero when too short to have one.
    Vector3 normalized() const {
        const float length = magnitude();
        return length > math::kEpsilon ? Vector3{x / length, y / length, z / length} : zero();
    }

    /// Dot product.
    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross product; in this left-handed world cross(right, up) == forward.
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Component-wise product.
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Component-wise minimum.
    static constexpr Vector3 min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    /// Component-wise maximum.
    static constexpr Vector3 max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    /// Linear blend without limiting t.
    static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {math::lerpUnclamped(a.x, b.x, t), math::lerpUnclamped(a.y, b.y, t),
                math::lerpUnclamped(a.z, b.z, t)};
    }
    /// Linear blend with t clamped to [0, 1].
    static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) {
        return lerpUnclamped(a, b, math::clamp01(t));
    }
    /// Distance between two points.
    static float distance(Vector3 a, Vector3 b);
    /// Part of v along onNormal (which need not be unit length); zero for a zero normal.
    static Vector3 project(Vector3 v, Vector3 onNormal);
    /// v with its part along planeNormal removed.
    static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal);
    /// Unsigned angle between two directions in degrees, 0..180; 0 if either is zero.
    static float angle(Vector3 a, Vector3 b);
    /// Moves current towards target by at most maxDelta without passing it.
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta);
    /// v shortened to maxLength if it is longer.
    static Vector3 clampMagnitude(Vector3 v, float maxLength);
    /// Critically damped approach to target, never faster than maxSpeed; velocity carries state between
    /// calls.
    static Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    /// Adds b component-wise.
    constexpr Vector3& operator+=(Vector3 b) {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }
    /// Subtracts b component-wise.
    constexpr Vector3& operator-=(Vector3 b) {
        x -= b.x;
        y -= b.y;
        z -= b.z;
        return *this;
    }
    /// Multiplies every component by s.
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    /// Divides every component by s.
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    /// Exact component-wise equality.
    constexpr bool operator==(const Vector3&) const = default;
};

/// Component-wise sum.
constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return a += b;
}
/// Component-wise difference.
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return a -= b;
}
/// Negation.
constexpr Vector3 operator-(Vector3 v) {
    return {-v.x, -v.y, -v.z};
}
/// Scales by s.
constexpr Vector3 operator*(Vector3 v, float s) {
    return v *= s;
}
/// Scales by s.
constexpr Vector3 operator*(float s, Vector3 v) {
    return v *= s;
}
/// Divides by s.
constexpr Vector3 operator/(Vector3 v, float s) {
    return v /= s;
}

/// True when every component of a is within eps of b.
inline bool approximately(Vector3 a, Vector3 b, float eps = math::kEpsilon) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

} // namespace engine
