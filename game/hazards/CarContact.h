#pragma once

#include "game/vehicle/SoundManager.h"

namespace engine {
class Collider;
class Entity;
class RigidBody;
} // namespace engine

namespace game {

class AiController;
class HealthScript;
class PlayerCar;

/// What a hazard learns about the car behind a collider that touched it: the car's body, its health and
/// whether it is the opponent; and the sound board's effects a hazard plays.
class CarContact {
public:
    /// The rigid body carrying `other`, or the nearest one among its parents; null for none.
    static engine::RigidBody* body(const engine::Collider& other);
    /// The object that carries the car's body (the car's root), or the collider's own object.
    static engine::Entity& car(const engine::Collider& other);
    /// The car's `HealthScript` in `other`'s parents, or null.
    static HealthScript* health(const engine::Collider& other);
    /// The opponent's driver in `other`'s parents, or null for any other object.
    static AiController* opponent(const engine::Collider& other);
    /// True when `other` belongs to the opponent car.
    static bool isOpponent(const engine::Collider& other);
    /// The player's `PlayerCar` when `other` belongs to the player's car, else null.
    static PlayerCar* player(const engine::Collider& other);
    /// True for the colliders of either car that hazards act on: those tagged "Player", and the
    /// opponent's, which our car templates tag "Enemy".
    static bool isCar(const engine::Collider& other);
    /// Plays one effect of the scene's sound board, when there is a board and it has that source.
    static void play(SoundManager::Source SoundManager::*source);
};

} // namespace game
