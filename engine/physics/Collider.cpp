/*
 * Passes a collider's changes on to the current PhysicsWorld. Setters may run before the collider
 * is enabled, because shapeChanged does nothing until it is registered.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Entity.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

Collider::Collider() = default;

// The registered_ check keeps a collider that OnDisable already took out from being removed twice.
Collider::~Collider() {
    if (registered_) {
        PhysicsWorld::current().removeCollider(*this);
    }
}

void Collider::setCenter(const Vector3& c) {
    center_ = c;
    shapeChanged();
}

void Collider::setIsTrigger(bool on) {
    if (on != isTrigger_) {
        isTrigger_ = on;
        shapeChanged();
    }
}

// Needs no shapeChanged: the coefficients of a new contact point are read through
// effectiveMaterial.
void Collider::setMaterial(std::shared_ptr<PhysicMaterial> m) {
    material_ = std::move(m);
}

const PhysicMaterial& Collider::effectiveMaterial() const {
    return material_ ? *material_ : PhysicMaterial::defaults();
}

RigidBody* Collider::attachedRigidBody() const {
    for (const Entity* o = &entity(); o; o = o->parent()) {
        // A disabled body does not end the search; an enabled one further up can still carry this
        // collider.
        if (RigidBody* rb = o->getComponent<RigidBody>(); rb && rb->isActiveAndEnabled()) {
            return rb;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::current().addCollider(*this);
}

void Collider::OnDisable() {
    if (registered_) {
        PhysicsWorld::current().removeCollider(*this);
    }
}

void Collider::shapeChanged() {
    if (registered_) {
        PhysicsWorld::current().colliderChanged(*this);
    }
}

void Collider::onLayerChanged() {
    shapeChanged();
}

} // namespace engine
