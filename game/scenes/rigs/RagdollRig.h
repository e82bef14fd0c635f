#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}

namespace game {

/// A player's car drives down a flat road at speed and is wrecked: the driver is thrown out as a
/// ragdoll and watched until every body of it rests. Reports whether it settled ("settled"), how long
/// after the throw ("settle_seconds"), how high above the road surface the lowest limb's centre rests
/// ("lowest_above_road_m": below 0 only if a limb fell through), the lowest any limb's centre came in the
/// tumble ("lowest_centre_in_tumble_m": a hard landing presses a limb a few centimetres into the road for
/// a step or two), whether every joint rests within its limits ("joints_within_limits_at_rest")
/// and the furthest any joint was pushed past a limit in the tumble ("worst_limit_overshoot_degrees":
/// the solver gives way a little on hard landings and pulls the limb back).
class RagdollRig {
public:
    /// Seconds of driving before the wreck, and the speed it happens at, metres per second.
    static constexpr double kCrashAt = 1.5;
    static constexpr float kCrashSpeed = 14.0f;
    /// Longest the rig waits for the ragdoll to rest.
    static constexpr double kMaxSeconds = 20.0;
    /// A body rests below these speeds, metres and radians per second.
    static constexpr float kRestSpeed = 0.2f;
    static constexpr float kRestSpin = 1.0f;
    /// How long every body must stay at rest to count as settled, seconds.
    static constexpr double kRestFor = 1.0;
    /// Degrees a resting joint may be past its limit and still count as within it.
    static constexpr float kLimitSlack = 5.0f;

    /// The road and the car, which crashes at kCrashAt (`RagdollCrash`).
    static void build(engine::Scene& scene);
    /// The same with daylight and a roadside camera, to watch in a window.
    static void buildToWatch(engine::Scene& scene);
    /// Runs the rig headless and reports.
    static nlohmann::json run();
};

} // namespace game
