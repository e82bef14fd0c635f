#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class Collider;
class Entity;
class RigidBody;

/// One point where two solid colliders touch.
struct ContactPoint {
    /// World position, halfway between the two surfaces.
    Vector3 point;
    /// Unit normal pointing from the other collider towards this one.
    Vector3 normal;
    /// Signed gap between the surfaces; negative while they overlap.
    float separation = 0.0f;
    /// The receiving side's collider and the other one.
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// What a component learns about a solid contact in OnCollisionEnter/Stay/Exit. The pointers are valid
/// for the callback only; keep a `Ref` to hold on to anything.
struct Collision {
    /// The other collider, its object, and the rigid body carrying it (null for a static collider).
    Collider* collider = nullptr;
    Entity* entity = nullptr;
    RigidBody* rigidBody = nullptr;
    /// Where the colliders touch this step (empty on exit).
    std::vector<ContactPoint> contacts;
    /// Velocity of the other body minus this one's before the step, so impacts read their full speed.
    Vector3 relativeVelocity;
    /// Total impulse the solver applied to this side this step, newton-seconds.
    Vector3 impulse;
};

} // namespace engine
