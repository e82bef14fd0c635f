#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace engine {

/// A linear RGBA colour with 0..1 channels.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    /// Opaque white.
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    /// Opaque black.
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    /// Opaque red.
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    /// Opaque green.
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    /// Opaque blue.
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// Opaque yellow.
    static constexpr Color yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
    /// Opaque cyan.
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    /// Opaque magenta.
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    /// Opaque mid grey.
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    /// Fully transparent black.
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Colour from 8-bit channels.
    static constexpr Color fromRgba8(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8,
                                     std::uint8_t a8 = 255) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
    /// Colour from 0xRRGGBBAA.
    static constexpr Color fromHex(std::uint32_t rrggbbaa) {
        return fromRgba8(static_cast<std::uint8_t>(rrggbbaa >> 24), static_cast<std::uint8_t>(rrggbbaa >> 16),
                         static_cast<std::uint8_t>(rrggbbaa >> 8), static_cast<std::uint8_t>(rrggbbaa));
    }

    /// Channel-wise blend without limiting t.
    static constexpr Color lerpUnclamped(Color x, Color y, float t) {
        return {math::lerpUnclamped(x.r, y.r, t), math::lerpUnclamped(x.g, y.g, t),
                math::lerpUnclamped(x.b, y.b, t), math::lerpUnclamped(x.a, y.a, t)};
    }
    /// Channel-wise blend with t clamped to [0, 1].
    static constexpr Color lerp(Color x, Color y, float t) { return lerpUnclamped(x, y, math::clamp01(t)); }

    /// Adds c channel-wise.
    constexpr Color& operator+=(Color c) {
        r += c.r;
        g += c.g;
        b += c.b;
        a += c.a;
        return *this;
    }
    /// Subtracts c channel-wise.
    constexpr Color& operator-=(Color c) {
        r -= c.r;
        g -= c.g;
        b -= c.b;
        a -= c.a;
        return *this;
    }
    /// Multiplies channel-wise, e.g. to tint.
    constexpr Color& operator*=(Color c) {
        r *= c.r;
        g *= c.g;
        b *= c.b;
        a *= c.a;
        return *this;
    }
    /// Multiplies every channel by s.
    constexpr Color& operator*=(float s) {
        r *= s;
        g *= s;
        b *= s;
        a *= s;
        return *this;
    }
    /// Divides every channel by s.
    constexpr Color& operator/=(float s) {
        r /= s;
        g /= s;
        b /= s;
        a /= s;
        return *this;
    }

    /// Exact channel-wise equality.
    constexpr bool operator==(const Color&) const = default;
};

/// Channel-wise sum.
constexpr Color operator+(Color x, Color y) {
    return x += y;
}
/// Channel-wise difference.
constexpr Color operator-(Color x, Color y) {
    return x -= y;
}
/// Channel-wise product.
constexpr Color operator*(Color x, Color y) {
    return x *= y;
}
/// Scales every channel by s.
constexpr Color operator*(Color c, float s) {
    return c *= s;
}
/// Scales every channel by s.
constexpr Color operator*(float s, Color c) {
    return c *= s;
}
/// Divides every channel by s.
constexpr Color operator/(Color c, float s) {
    return c /= s;
}

} // namespace engine
