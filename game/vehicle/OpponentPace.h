#pragma once

namespace engine {
class Entity;
class VehicleController;
} // namespace engine

namespace game {

/// How hard the opponent races: its top speed is a share of the player's own car's pace, growing with the
/// level, so early races are won comfortably in any car and late ones are close in every car. A car
/// faster than the one the stunts are laid out around gains only on the straights (it eases to the
/// stunts' speed before each jump and loop), so its pace grows much more slowly than its top speed.
class OpponentPace {
public:
    /// Share of the player's top speed on level 1 and on level 30.
    static constexpr float kFirstShare = 0.6f;
    static constexpr float kLastShare = 0.88f;
    /// Top speed the tracks' jumps and loops are laid out around (the starter car's), km/h.
    static constexpr float kStuntTopKmh = 118.0f;
    /// How a faster car's pace follows its top speed: (top / stunt top) to this power.
    static constexpr float kStraightsGain = 0.4f;

    /// The share for `level` (1-30; clamped).
    static float share(int level);
    /// The pace of a player's car with top speed `playerKmh`, km/h.
    static float pace(float playerKmh);
    /// Sets the opponent `car`'s top speed for `level` against the `player`'s car (the opponent keeps
    /// its own when there is none).
    static void apply(engine::Entity& car, int level, const engine::VehicleController* player);
};

} // namespace game
