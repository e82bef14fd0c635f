#pragma once

#include <memory>

namespace engine {
class Entity;
} // namespace engine

namespace game {

/// The pickups a track carries, built in code: each is a trigger box at its origin with its model as
/// child 0.
class PickupModels {
public:
    /// Edge of the trigger box of a coin or a diamond: forgiving, so a car a little off the line still
    /// takes it.
    static constexpr float kPickupBox = 2.2f;

    /// A spinning gold coin with a star on both faces.
    static std::unique_ptr<engine::Entity> coin();
    /// A spinning cut diamond.
    static std::unique_ptr<engine::Entity> diamond();
    /// A health pickup (tag "Health"): a white box with a red cross, and its own pickup sound.
    static std::unique_ptr<engine::Entity> health();
    /// A red fuel can with its handle and spout, which fills the player's tank.
    static std::unique_ptr<engine::Entity> fuelCan();
};

} // namespace game
