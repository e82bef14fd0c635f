#pragma once

#include <nlohmann/json.hpp>

namespace game {

/// Drives the default car at full throttle over the rig track's ramp and the gap behind it. Reports
/// `max_height`, `airborne_seconds`, `landed` (back on all four wheels, upright) and `top_speed_kmh`.
class RampRig {
public:
    /// Longest run before the rig gives up.
    static constexpr double kMaxSeconds = 20.0;

    /// Runs the rig in an engine of its own (none may be running) and returns its report.
    static nlohmann::json run();
};

} // namespace game
