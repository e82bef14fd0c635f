#pragma once

namespace engine {
class Entity;
}

namespace game {

/// Puts the game's car components on an assembled car and wires them to its parts.
class CarFitting {
public:
    /// Rotate-button gain, rad/s per second of holding: a full turn takes about a second, so flips
    /// fit in the air of an ordinary ramp jump.
    static constexpr float kAirControl = 32.0f;
    /// Opponent's hit points: it survives one crash and is wrecked by the next.
    static constexpr float kOpponentHealth = 300.0f;
    /// Seconds each boost the player's press arms pushes the opponent.
    static constexpr float kOpponentBoostTime = 0.5f;

    /// The player's car: progress, air control, heading, health, flip counting and the roof sensor;
    /// `PlayerCar`, `CarRotate` and `HealthScript` start off until launch.
    static void player(engine::Entity& car);
    /// The opponent: its driver with ground rays and rotation sensors, air control, health with real
    /// hit points and the roof sensor.
    static void opponent(engine::Entity& car);
};

} // namespace game
