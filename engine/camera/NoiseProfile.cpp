/*
 * Evaluates shake as a sum of sines per axis, so an offset depends only on the waves and the time
 * given.
 */
#include "engine/camera/NoiseProfile.h"

#include "engine/math/Math.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {
float sum(const std::vector<NoiseProfile::Wave>& waves, float t) {
    float s = 0.0f;
    for (const NoiseProfile::Wave& w : waves) {
        // A 2 Hz wave with no phase peaks at t = 0.125.
        s += w.amplitude * std::sin(2.0f * math::kPi * w.frequency * t + w.phase);
    }
    return s;
}
} // namespace

NoiseProfile::NoiseProfile(std::string name, Axes position, Axes rotation)
    : name_(std::move(name)), position_(std::move(position)), rotation_(std::move(rotation)) {}

Vector3 NoiseProfile::evaluate(const Axes& axes, float t) {
    return {sum(axes.x, t), sum(axes.y, t), sum(axes.z, t)};
}

} // namespace engine
