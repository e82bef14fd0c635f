#pragma once

#include <cassert>
#include <cmath>
#include <limits>

namespace engine::math {

/// Pi as a float.
inline constexpr float kPi = 3.14159265358979323846f;
/// Multiply degrees by this to get radians.
inline constexpr float kDeg2Rad = kPi / 180.0f;
/// Multiply radians by this to get degrees.
inline constexpr float kRad2Deg = 180.0f / kPi;
/// Lengths and differences below this count as zero.
inline constexpr float kEpsilon = 1e-5f;
/// Positive infinity, e.g. for an unlimited smoothDamp speed.
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Clamps value into [min, max].
constexpr float clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

/// Clamps value into [0, 1].
constexpr float clamp01(float value) {
    return clamp(value, 0.0f, 1.0f);
}

/// Linear blend from a to b without limiting t.
constexpr float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

/// Linear blend from a to b with t clamped to [0, 1].
constexpr float lerp(float a, float b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}

/// Where value lies between a and b as a fraction in [0, 1]; 0 when a == b.
constexpr float inverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : clamp01((value - a) / (b - a));
}

/// Wraps t into [0, length); length must be positive.
inline float repeat(float t, float length) {
    assert(length > 0.0f);
    float r = std::fmod(t, length);
    if (r < 0.0f) {
        r += length;
    }
    // A tiny negative remainder plus length can round up to exactly length.
    return r >= length ? 0.0f : r;
}

/// Bounces t back and forth between 0 and length.
inline float pingPong(float t, float length) {
    return length - std::fabs(repeat(t, 2.0f * length) - length);
}

/// Shortest signed difference from current to target in degrees, in (-180, 180].
inline float deltaAngle(float current, float target) {
    const float d = repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

/// Blends between two angles in degrees the short way round, t clamped to [0, 1].
inline float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

/// Moves current towards target by at most maxDelta without passing it.
inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

/// Blends from `from` to `to` with an ease-in-out curve, t clamped to [0, 1].
constexpr float smoothStep(float from, float to, float t) {
    const float s = clamp01(t);
    return lerpUnclamped(from, to, s * s * (3.0f - 2.0f * s));
}

/// Critically damped approach to target, never faster than maxSpeed; velocity carries state between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

/// 1 for zero and positive values, -1 for negative ones.
constexpr float sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

/// True when a and b differ by less than kEpsilon, relative to their size once above 1.
inline bool approximately(float a, float b) {
    const float scale = std::fmax(1.0f, std::fmax(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= kEpsilon * scale;
}

/// Rounds to the nearest whole number, ties to the even neighbour.
float roundHalfEven(float value);

/// Rounds to the nearest int, ties to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline int roundToInt(float value) {
    return static_cast<int>(roundHalfEven(value));
}

/// Largest int not above value.
inline int floorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

/// Smallest int not below value.
inline int ceilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

} // namespace engine::math
