#pragma once

#include <nlohmann/json.hpp>

namespace game {

/// Launches the default car off the rig track's ramp and, once all wheels are off the ground, holds a
/// pitch input (an angular velocity change about the car's right axis, as the air-control buttons give)
/// to turn one full back flip and come out of it level. Reports `full_rotations` and `landed`, plus the
/// flight figures of the ramp rig.
class FlipRig {
public:
    /// Angular velocity the pitch input adds per second, radians per second squared.
    static constexpr float kPitchRate = 10.0f;
    /// Longest run before the rig gives up.
    static constexpr double kMaxSeconds = 20.0;

    /// Runs the rig in an engine of its own (none may be running) and returns its report.
    static nlohmann::json run();
};

} // namespace game
