#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

class Collider;
class LayerMatrix;
class RigidBody;
struct Vector3;

/// Builds and places the Bullet objects that stand for colliders and rigid bodies in one world: a
/// static collider or a trigger gets an object of its own, a rigid body a compound of its solid
/// colliders around its centre of mass, and triggers riding a body follow it.
class BodyBuilder {
public:
    BodyBuilder(btDiscreteDynamicsWorld& world, const LayerMatrix& layers, const Vector3& gravity)
        : world_(world), layers_(layers), gravity_(gravity) {}

    /// The enabled rigid body that carries `c`: on its object or the nearest parent; null if static.
    static RigidBody* carrierOf(const Collider& c);

    /// Builds `c`'s shape, and its own object when it is static or a trigger; a solid collider under a
    /// body only marks the body for rebuilding.
    void buildCollider(Collider& c) const;
    /// Builds `b` from the solid colliders among `colliders` that it carries, and adds it to the world.
    void buildBody(RigidBody& b, const std::vector<Collider*>& colliders) const;
    /// Moves a static collider's object to where its transform now is.
    void placeStatic(Collider& c) const;
    /// Takes a trigger riding a body to its new place on the body (its transform moved on the body).
    void measureRidingTrigger(Collider& c) const;
    /// Moves a body to where its transform now is (a kinematic body sweeps there at the next step).
    void placeBody(RigidBody& b) const;
    /// Moves the triggers riding `b` along with it.
    void placeTriggers(RigidBody& b) const;
    /// Removes an object from the world, if it is in it.
    void takeOut(Collider& c) const;
    void takeOut(RigidBody& b) const;

private:
    int groupOf(int layer) const { return static_cast<int>(1u << layer); }
    int maskOf(int layer) const;

    btDiscreteDynamicsWorld& world_;
    const LayerMatrix& layers_;
    const Vector3& gravity_;
};

} // namespace engine
