#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Collider;
class RigidBody;
} // namespace engine

namespace game {

/// Counts the colliders of each car inside a trigger volume. A car is several colliders (body, sensors),
/// each entering and leaving on its own; hazards that act once per car ask this whether the car as a
/// whole has just arrived or just left. Colliders without a rigid body are not cars and are ignored.
class CarPresence {
public:
    /// Records `other` entering; true when it is the first collider of its car inside.
    bool enter(const engine::Collider& other);
    /// Records `other` leaving; true when it was the last collider of its car inside.
    bool exit(const engine::Collider& other);
    /// Cars with at least one collider inside.
    int cars() const;

private:
    struct Car {
        engine::Ref<engine::RigidBody> body;
        int colliders = 0;
    };
    Car* find(const engine::RigidBody* body);

    std::vector<Car> inside_;
};

} // namespace game
