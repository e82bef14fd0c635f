#include "engine/math/Math.h"

#include "engine/util/Rounding.h"

namespace engine::math {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Exact step of a critically damped spring; omega = 2 / smoothTime makes smoothTime roughly the
    // time needed to get there.
    smoothTime = std::fmax(1e-4f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = std::exp(-omega * deltaTime);

    const float maxChange = maxSpeed * smoothTime;
    const float offset = clamp(current - target, -maxChange, maxChange);
    const float reached = current - offset;

    const float drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    float result = reached + (offset + drift) * decay;

    // A fast incoming velocity can carry the spring past the target; stop there instead.
    if ((target - current) * (result - target) > 0.0f) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

float roundHalfEven(float value) {
    return static_cast<float>(engine::roundHalfEven(value));
}

} // namespace engine::math
