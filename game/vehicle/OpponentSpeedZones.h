#pragma once

#include <string_view>

namespace engine {
class Entity;
}

namespace game {

class AiController;

/// The opponent's speed targets per patch: where a stunt needs more speed than the level's pace (a
/// long gap taken slowly falls short) or less (a loop taken too fast stalls on its climb), a torque
/// zone before it gives the opponent the torque of the nearest speed the stunt takes, for the run-up
/// and the stunt.
class OpponentSpeedZones {
public:
    /// A patch's target: the slowest and the fastest it is taken at, km/h (0: no bound), and where the
    /// zone starts, metres before the patch's centre.
    struct Target {
        float minKmh = 0.0f;
        float maxKmh = 0.0f;
        float lead = 0.0f;
        /// The speed a car at `pace` takes the patch at.
        float speedFor(float pace) const;
    };
    /// Seconds the zone's torque outlasts the time to cover its span at the target speed.
    static constexpr float kSpareSeconds = 1.5f;

    /// The target of the patch named `patch`; no bounds when any pace will do.
    static Target target(std::string_view patch);
    /// Places a zone on every patch of `track` (its children, in order) whose bounds leave out the pace
    /// of `ai`, with the torque of the speed it takes the patch at.
    static void place(engine::Entity& track, const AiController& ai);
};

} // namespace game
