#pragma once

class btCollisionObject;
class btRigidBody;

namespace engine {

class Collider;
class RigidBody;

/// Ties Bullet objects back to the components they stand for. An object is either one collider's own
/// (a static collider or a trigger) or a rigid body whose compound children are its solid colliders.
class BulletLink {
public:
    /// Marks `object` as standing for `collider` alone.
    static void bind(btCollisionObject& object, Collider& collider);
    /// Marks `body` as standing for the rigid body and its compound.
    static void bind(btRigidBody& body, RigidBody& rigidBody);
    /// The collider behind `object`; `child` picks the compound child of a rigid body. Null when unknown.
    static Collider* collider(const btCollisionObject* object, int child);
    /// The rigid body that moves `object`, or null for a static collider.
    static RigidBody* body(const btCollisionObject* object);
};

} // namespace engine
