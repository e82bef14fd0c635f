/*
 * Ties a Bullet object to its component by storing a pointer and a type tag, then reads them back.
 * The lookups cast on the tag alone, so tag and pointer must be set together, as both bind
 * overloads do. An object with neither tag yields null.
 */
#include "engine/physics/BulletLink.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {
// Stored in the user index so a lookup needs no dynamic cast.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;
} // namespace

void BulletLink::bind(btCollisionObject& object, Collider& collider) {
    object.setUserPointer(&collider);
    object.setUserIndex(kColliderObject);
}

void BulletLink::bind(btRigidBody& body, RigidBody& rigidBody) {
    body.setUserPointer(&rigidBody);
    body.setUserIndex(kBodyObject);
}

Collider* BulletLink::collider(const btCollisionObject* object, int child) {
    if (!object) {
        return nullptr;
    }
    if (object->getUserIndex() == kColliderObject) {
        return static_cast<Collider*>(object->getUserPointer());
    }
    if (object->getUserIndex() == kBodyObject) {
        const auto* rb = static_cast<const RigidBody*>(object->getUserPointer());
        // solids_ must keep the order of the compound's children for this to find the right
        // collider. With three solids, children 0 to 2 resolve, while -1 and 3 fall through to
        // null.
        if (child >= 0 && child < static_cast<int>(rb->solids_.size())) {
            return rb->solids_[static_cast<std::size_t>(child)];
        }
    }
    return nullptr;
}

RigidBody* BulletLink::body(const btCollisionObject* object) {
    if (!object) {
        return nullptr;
    }
    if (object->getUserIndex() == kColliderObject) {
        return static_cast<Collider*>(object->getUserPointer())->body_;
    }
    if (object->getUserIndex() == kBodyObject) {
        return static_cast<RigidBody*>(object->getUserPointer());
    }
    return nullptr;
}

} // namespace engine
