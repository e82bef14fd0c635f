#pragma once

#include <memory>
#include <string>

namespace engine {
class Entity;
}

namespace game {

/// The player-car templates, one per vehicle record, registered as prefabs "Car0".."Car9", and the
/// opponent's copies of the same cars.
class CarTemplates {
public:
    /// Prefab name of vehicle record `index`.
    static std::string prefabName(int index);
    /// The player car of record `index`, root tagged "Player".
    static std::unique_ptr<engine::Entity> build(int index);
    /// The same car for the opponent, root tagged "Enemy".
    static std::unique_ptr<engine::Entity> buildOpponent(int index);
    /// Registers every player car under its prefab name.
    static void registerAll();
};

} // namespace game
