#pragma once

#include <string_view>

namespace engine {
class Entity;
}

namespace game {

class AiController;

/// The opponent's speed targets per patch: where a stunt needs more speed than the level's pace (a
/// long gap taken at a slow pace falls short), a torque zone before it gives the opponent the torque
/// of that speed for the run-up and the flight.
class OpponentSpeedZones {
public:
    /// A patch's target: the speed it is taken at, km/h, and where the zone starts, metres before the
    /// patch's centre.
    struct Target {
        float kmh = 0.0f;
        float lead = 0.0f;
    };
    /// Seconds the zone's torque outlasts the time to cover its span at the target speed.
    static constexpr float kSpareSeconds = 1.5f;

    /// The target of the patch named `patch`; zero speed when its pace will do.
    static Target target(std::string_view patch);
    /// Places a zone on every patch of `track` (its children, in order) whose target lies above the
    /// pace of `ai`, with the torque of that target.
    static void place(engine::Entity& track, const AiController& ai);
};

} // namespace game
