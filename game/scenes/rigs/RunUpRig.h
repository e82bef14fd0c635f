#pragma once

#include <nlohmann/json.hpp>

namespace game {

/// Drives every car at full throttle down a long flat road and reports, per car, the metres it needs
/// to reach each stunt speed from rest and from the revive launch speed. The checkpoint placement's
/// run-up figures come from here.
class RunUpRig {
public:
    /// Longest run before a car is reported as never reaching a speed.
    static constexpr double kMaxSeconds = 40.0;

    /// Metres car `index` needs to go from `fromSpeed` to `toSpeed` (m/s) with the gas held, or a
    /// negative value when it never gets there. Runs in an engine of its own (none may be running).
    static float distance(int index, float fromSpeed, float toSpeed);
    /// Runs the rig and returns its report.
    static nlohmann::json run();
};

} // namespace game
