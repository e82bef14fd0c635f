#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A 4D vector, mostly homogeneous coordinates for Matrix4x4.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    /// v extended with w: 1 for a point, 0 for a direction.
    static constexpr Vector4 fromVector3(Vector3 v, float w) { return {v.x, v.y, v.z, w}; }
    /// The x, y and z components.
    constexpr Vector3 xyz() const { return {x, y, z}; }
    /// Four-component dot product.
    static constexpr float dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    /// Adds b component-wise.
    constexpr Vector4& operator+=(Vector4 b) {
        x += b.x;
        y += b.y;
        z += b.z;
        w += b.w;
        return *this;
    }
    /// Subtracts b component-wise.
    constexpr Vector4& operator-=(Vector4 b) {
        x -= b.x;
        y -= b.y;
        z -= b.z;
        w -= b.w;
        return *this;
    }
    /// Multiplies every component by s.
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    /// Divides every component by s.
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }

    /// Exact component-wise equality.
    constexpr bool operator==(const Vector4&) const = default;
};

/// Component-wise sum.
constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return a += b;
}
/// Component-wise difference.
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return a -= b;
}
/// Negation.
constexpr Vector4 operator-(Vector4 v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
/// Scales by s.
constexpr Vector4 operator*(Vector4 v, float s) {
    return v *= s;
}
/// Scales by s.
constexpr Vector4 operator*(float s, Vector4 v) {
    return v *= s;
}
/// Divides by s.
constexpr Vector4 operator/(Vector4 v, float s) {
    return v /= s;
}

} // namespace engine
