#pragma once

#include "engine/math/Math.h"

#include <cmath>

namespace engine {

/// A 2D vector, e.g. a screen position or stick input.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    /// (0, 0).
    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    /// (1, 1).
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    /// Squared length; cheaper than magnitude() for comparisons.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Length.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in the same direction, or zero when too short to have one.
    Vector2 normalized() const {
        const float length = magnitude();
        return length > math::kEpsilon ? Vector2{x / length, y / length} : zero();
    }

    /// Dot product.
    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// Linear blend without limiting t.
    static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {math::lerpUnclamped(a.x, b.x, t), math::lerpUnclamped(a.y, b.y, t)};
    }
    /// Linear blend with t clamped to [0, 1].
    static constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) {
        return lerpUnclamped(a, b, math::clamp01(t));
    }
    /// Distance between two points.
    static float distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }

    /// Adds b component-wise.
    constexpr Vector2& operator+=(Vector2 b) {
        x += b.x;
        y += b.y;
        return *this;
    }
    /// Subtracts b component-wise.
    constexpr Vector2& operator-=(Vector2 b) {
        x -= b.x;
        y -= b.y;
        return *this;
    }
    /// Multiplies both components by s.
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    /// Divides both components by s.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    /// Exact component-wise equality.
    constexpr bool operator==(const Vector2&) const = default;
};

/// Component-wise sum.
constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return a += b;
}
/// Component-wise difference.
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return a -= b;
}
/// Negation.
constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
/// Scales by s.
constexpr Vector2 operator*(Vector2 v, float s) {
    return v *= s;
}
/// Scales by s.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v *= s;
}
/// Divides by s.
constexpr Vector2 operator/(Vector2 v, float s) {
    return v /= s;
}

} // namespace engine
