#pragma once

namespace engine {
class Entity;
}

namespace game {

struct CarDesign;

/// Puts the game's car components on an assembled car and wires them to its parts.
class CarFitting {
public:
    /// The opponent's rotate gain, rad/s per second of input: its own code meters the input.
    static constexpr float kAirControl = 32.0f;
    /// Opponent's hit points: it survives one crash and is wrecked by the next.
    static constexpr float kOpponentHealth = 300.0f;
    /// Seconds each boost the player's press arms pushes the opponent.
    static constexpr float kOpponentBoostTime = 0.5f;

    /// The player's car: progress, air control, heading, health, flip counting and the roof sensor;
    /// `PlayerCar`, `CarRotate` and `HealthScript` start off until launch. The air control is the
    /// design's.
    static void player(engine::Entity& car, const CarDesign& design);
    /// The opponent: its driver with ground rays and rotation sensors, air control, health with real
    /// hit points and the roof sensor.
    static void opponent(engine::Entity& car);
};

} // namespace game
