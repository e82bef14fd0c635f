#pragma once

#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {

/// A shared camera-shake shape: per axis, a sum of sine waves. Position waves move the camera along its own
/// axes (world units); rotation waves turn it about its own axes (degrees of pitch, yaw and roll). Waves of
/// unrelated frequencies keep the sum from visibly repeating.
class NoiseProfile {
public:
    /// One wave: cycles per second, peak size and a phase in radians.
    struct Wave {
        float frequency;
        float amplitude;
        float phase = 0.0f;
    };
    /// The waves of each axis.
    struct Axes {
        std::vector<Wave> x;
        std::vector<Wave> y;
        std::vector<Wave> z;
    };

    /// A profile from its position and rotation waves.
    NoiseProfile(std::string name, Axes position, Axes rotation);

    /// The profile's name, for logs.
    const std::string& name() const { return name_; }
    /// Offset along the camera's axes at noise time `t` (seconds).
    Vector3 position(float t) const { return evaluate(position_, t); }
    /// Pitch, yaw and roll in degrees at noise time `t`.
    Vector3 rotation(float t) const { return evaluate(rotation_, t); }

private:
    static Vector3 evaluate(const Axes& axes, float t);

    std::string name_;
    Axes position_;
    Axes rotation_;
};

} // namespace engine
