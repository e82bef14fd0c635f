#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <utility>
#include <vector>

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

namespace game {

class AiController;
class PlayerCar;

/// Which car a collider belongs to, for the track hazards, and which cars are inside a trigger: a car
/// is several colliders, and a hazard that pushes once per entry must not push once per collider.
class CarContact {
public:
    /// True for the colliders hazards react to: those tagged "Player", and the opponent's, which our
    /// opponent car tags "Enemy".
    static bool isCar(engine::Collider& other);
    /// The rigid body that carries `other`, or the nearest one among its parents.
    static engine::Rigidbody* body(engine::Collider& other);
    /// The object that carries the car's body (the car's root), or the collider's own object.
    static engine::GameObject& car(engine::Collider& other);
    /// The opponent's controller when `other` belongs to the opponent, else null.
    static AiController* opponent(engine::Collider& other);
    /// True when `other` belongs to the opponent: an `AiController` above it, or an AI `HealthScript`.
    static bool isOpponent(engine::Collider& other);
    /// The player's `PlayerCar` when `other` belongs to the player's car, else null.
    static PlayerCar* player(engine::Collider& other);

    /// Counts `other` in; true when it is the first collider of its car inside.
    bool enter(engine::Collider& other);
    /// Counts `other` out.
    void exit(engine::Collider& other);

private:
    // Each car inside with the number of its colliders inside.
    std::vector<std::pair<engine::Ref<engine::GameObject>, int>> inside_;
};

} // namespace game
