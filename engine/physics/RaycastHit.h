#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class RigidBody;

/// One ray hit. The collider pointer is valid for the rest of the frame; keep a `Ref` to hold on to it.
struct RaycastHit {
    /// World point where the ray met the surface.
    Vector3 point;
    /// Surface normal there, unit length, facing the ray's origin side.
    Vector3 normal;
    /// Distance from the ray's origin to the point.
    float distance = 0.0f;
    /// The collider hit.
    Collider* collider = nullptr;
    /// The rigid body carrying that collider, or null for a static one.
    RigidBody* rigidBody = nullptr;
};

} // namespace engine
