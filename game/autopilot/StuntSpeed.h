#pragma once

#include "game/hazards/HazardTiming.h"

#include <optional>

namespace engine {
class Entity;
class RigidBody;
} // namespace engine

namespace game {

/// Where the road ahead rises into a jump or a loop, a car faster than the one the stunts are laid out
/// around eases to that car's top speed, as a good driver does: flown faster, a jump clears its landing
/// and comes down on whatever follows.
class StuntSpeed {
public:
    /// How far ahead the road is looked at, metres, and how much higher than under the car it must be to
    /// count as a stunt.
    static constexpr float kLookAhead = 60.0f;
    static constexpr float kRise = 1.0f;
    /// Over this many km/h above the stunts' speed the car brakes; below it, it coasts.
    static constexpr float kBrakeOver = 3.0f;

    /// The pedal for the `car` on the ground with a stunt ahead; none when the road ahead is flat or the
    /// car is no faster than the stunts' speed allows anyway.
    static std::optional<HazardTiming::Pedal> advise(const engine::Entity& car,
                                                     const engine::RigidBody& body);
};

} // namespace game
