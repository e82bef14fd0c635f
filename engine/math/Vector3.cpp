#include "engine/math/Vector3.h"

namespace engine {

float Vector3::distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

Vector3 Vector3::project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < math::kEpsilon * math::kEpsilon) {
        return zero();
    }
    return onNormal * (dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::projectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - project(v, planeNormal);
}

float Vector3::angle(Vector3 a, Vector3 b) {
    // atan2 keeps precision for nearly parallel vectors, where acos of the dot product loses it.
    return std::atan2(cross(a, b).magnitude(), dot(a, b)) * math::kRad2Deg;
}

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 offset = target - current;
    const float length = offset.magnitude();
    if (length <= maxDelta || length == 0.0f) {
        return target;
    }
    return current + offset * (maxDelta / length);
}

Vector3 Vector3::clampMagnitude(Vector3 v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) {
        return v;
    }
    return v * (maxLength / std::sqrt(sqrLength));
}

Vector3 Vector3::smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // Same critically damped spring as math::smoothDamp, with the speed limit applied to the length
    // of the offset so diagonal moves are not faster.
    smoothTime = std::fmax(1e-4f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = std::exp(-omega * deltaTime);

    const Vector3 offset = clampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 reached = current - offset;

    const Vector3 drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    Vector3 result = reached + (offset + drift) * decay;

    if (dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = zero();
    }
    return result;
}

} // namespace engine
