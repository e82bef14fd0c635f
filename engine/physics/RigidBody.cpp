/*
 * Carries settings and requests from game code to a Bullet body, and the simulated pose back to
 * the transform. Changes to mass, centre, layer or kinematic state mark the body dirty for the
 * physics world; other setters write to an existing Bullet body or are read at the next step.
 * Forces and moves are only recorded: applyPending uses them before the simulation, and afterStep
 * limits and publishes the result. Both need the Bullet body to exist. Its origin is the centre of
 * mass, so comOffset_ converts to the object's origin.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Assert.h"
#include "engine/core/Entity.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PoseStamp.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

namespace {

// Zero blocks an axis and one frees it: mask 98 (2 + 32 + 64) gives linear (0, 1, 1) and angular
// (1, 0, 0).
float axisFactor(RigidBodyConstraints mask, RigidBodyConstraints axis) {
    return hasAll(mask, axis) ? 0.0f : 1.0f;
}

Vector3 linearFactor(RigidBodyConstraints c) {
    return {axisFactor(c, RigidBodyConstraints::FreezePositionX),
            axisFactor(c, RigidBodyConstraints::FreezePositionY),
            axisFactor(c, RigidBodyConstraints::FreezePositionZ)};
}

Vector3 angularFactor(RigidBodyConstraints c) {
    return {axisFactor(c, RigidBodyConstraints::FreezeRotationX),
            axisFactor(c, RigidBodyConstraints::FreezeRotationY),
            axisFactor(c, RigidBodyConstraints::FreezeRotationZ)};
}

bool nonZero(const Vector3& v) {
    return v != Vector3::zero();
}

} // namespace

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() {
    if (registered_) {
        PhysicsWorld::current().removeBody(*this);
    }
}

void RigidBody::markDirty() {
    if (registered_) {
        PhysicsWorld::current().bodyChanged(*this);
    }
}

void RigidBody::setMass(float kg) {
    ENGINE_ASSERT(kg > 0.0f, "a rigid body's mass is above zero");
    mass_ = kg;
    markDirty();
}

// Needs no markDirty, as applyPending reads the drag each step; the floor of zero keeps drag from
// speeding the body up.
void RigidBody::setDrag(float d) {
    drag_ = std::max(d, 0.0f);
}

void RigidBody::setAngularDrag(float d) {
    angularDrag_ = std::max(d, 0.0f);
}

void RigidBody::setUseGravity(bool on) {
    useGravity_ = on;
    if (body_) {
        body_->setGravity(on ? toBullet(PhysicsWorld::current().gravity()) : btVector3(0.0f, 0.0f, 0.0f));
    }
}

void RigidBody::setIsKinematic(bool on) {
    if (on != isKinematic_) {
        isKinematic_ = on;
        markDirty();
    }
}

void RigidBody::setConstraints(RigidBodyConstraints c) {
    constraints_ = c;
    // Bullet's factors restrain later impulses, not motion already there, so stored and live
    // velocities both lose their frozen axes here.
    velocity_ = freeLinear(velocity_);
    angularVelocity_ = freeAngular(angularVelocity_);
    if (body_) {
        applyConstraintFactors();
        body_->setLinearVelocity(toBullet(freeLinear(fromBullet(body_->getLinearVelocity()))));
        body_->setAngularVelocity(toBullet(freeAngular(fromBullet(body_->getAngularVelocity()))));
    }
}

void RigidBody::applyConstraintFactors() {
    body_->setLinearFactor(toBullet(linearFactor(constraints_)));
    body_->setAngularFactor(toBullet(angularFactor(constraints_)));
}

void RigidBody::setCanSleep(bool on) {
    canSleep_ = on;
    if (inWorld_ && !isKinematic_) {
        body_->forceActivationState(on ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    }
}

void RigidBody::setMaxAngularVelocity(float radiansPerSecond) {
    maxAngularVelocity_ = std::max(radiansPerSecond, 0.0f);
}

Vector3 RigidBody::centerOfMass() const {
    if (explicitCenter_) {
        return *explicitCenter_;
    }
    const Vector3 s = transform().lossyScale();
    // autoCenter_ has the scale in it and transformPoint applies the scale again, so it is divided
    // out: 2 at scale 4 becomes 0.5. An axis scaled to zero yields 0.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(autoCenter_.x, s.x), div(autoCenter_.y, s.y), div(autoCenter_.z, s.z)};
}

void RigidBody::setCenterOfMass(const Vector3& local) {
    explicitCenter_ = local;
    markDirty();
}

void RigidBody::resetCenterOfMass() {
    explicitCenter_.reset();
    markDirty();
}

Vector3 RigidBody::worldCenterOfMass() const {
    return transform().transformPoint(centerOfMass());
}

Vector3 RigidBody::velocity() const {
    return body_ ? fromBullet(body_->getLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(const Vector3& v) {
    velocity_ = freeLinear(v);
    if (body_) {
        body_->setLinearVelocity(toBullet(velocity_));
        body_->activate(true);
    }
}

Vector3 RigidBody::angularVelocity() const {
    return body_ ? fromBullet(body_->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(const Vector3& w) {
    // Freezing comes before the clamp so that frozen spin does not use up the limit: with y frozen
    // and a limit of 7, (3, 24, 0) becomes (3, 0, 0), where clamping first would leave x near
    // 0.87.
    angularVelocity_ = Vector3::clampMagnitude(freeAngular(w), maxAngularVelocity_);
    if (body_) {
        body_->setAngularVelocity(toBullet(angularVelocity_));
        body_->activate(true);
    }
}

Vector3 RigidBody::position() const {
    if (!inWorld_) {
        return transform().position();
    }
    const btTransform& t = body_->getWorldTransform();
    // Undoes the shift made in applyPending: unrotated, a centre at height 5 with an offset of 1
    // up puts the object's origin at 4.
    return fromBullet(t.getOrigin() - t.getBasis() * toBullet(comOffset_));
}

Quaternion RigidBody::rotation() const {
    return inWorld_ ? fromBullet(body_->getWorldTransform().getRotation()) : transform().rotation();
}

void RigidBody::movePosition(const Vector3& p) {
    movePosition_ = p;
}

void RigidBody::moveRotation(const Quaternion& q) {
    moveRotation_ = q.normalized();
}

void RigidBody::addForce(const Vector3& force, ForceMode mode) {
    // Each mode has its own sum because mass and step length enter only in applyPending; a setMass
    // before the step still affects forces already added.
    switch (mode) {
    case ForceMode::Force:
        force_ += force;
        break;
    case ForceMode::Acceleration:
        acceleration_ += force;
        break;
    case ForceMode::Impulse:
        impulse_ += force;
        break;
    case ForceMode::VelocityChange:
        velocityChange_ += force;
        break;
    }
}

void RigidBody::addRelativeForce(const Vector3& force, ForceMode mode) {
    addForce(rotation() * force, mode);
}

void RigidBody::addTorque(const Vector3& torque, ForceMode mode) {
    switch (mode) {
    case ForceMode::Force:
        torque_ += torque;
        break;
    case ForceMode::Acceleration:
        angularAcceleration_ += torque;
        break;
    case ForceMode::Impulse:
        angularImpulse_ += torque;
        break;
    case ForceMode::VelocityChange:
        angularVelocityChange_ += torque;
        break;
    }
}

void RigidBody::addRelativeTorque(const Vector3& torque, ForceMode mode) {
    addTorque(rotation() * torque, mode);
}

bool RigidBody::isSleeping() const {
    return inWorld_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::wakeUp() {
    if (body_) {
        body_->activate(true);
    }
}

Vector3 RigidBody::freeLinear(const Vector3& v) const {
    return Vector3::scale(v, linearFactor(constraints_));
}

Vector3 RigidBody::freeAngular(const Vector3& w) const {
    return Vector3::scale(w, angularFactor(constraints_));
}

void RigidBody::applyPending(float dt) {
    btRigidBody& body = *body_;
    if (movePosition_ || moveRotation_) {
        const btTransform& now = body.getWorldTransform();
        // Whichever of position and rotation was not requested keeps its current value. The centre
        // is then offset in the new orientation, so a lone rotation turns the body about the
        // object's origin, not its centre of mass.
        const Quaternion rot = moveRotation_.value_or(fromBullet(now.getRotation()));
        const Vector3 pos = movePosition_.value_or(position());
        const btTransform target = toBullet(pos + rot * comOffset_, rot);
        body.setWorldTransform(target);
        // Bullet derives a kinematic body's velocity from the gap between its interpolation and
        // world transforms, and needs it to push things. A dynamic body is simply placed, so its
        // gap is closed.
        if (!isKinematic_) {
            body.setInterpolationWorldTransform(target);
        }
        body.activate(true);
    }
    const bool pushed = nonZero(force_) || nonZero(acceleration_) || nonZero(impulse_) ||
                        nonZero(velocityChange_) || nonZero(torque_) || nonZero(angularAcceleration_) ||
                        nonZero(angularImpulse_) || nonZero(angularVelocityChange_);
    // Sleeping bodies are skipped below, so without waking the body its push would be cleared
    // unused.
    if (pushed && !isKinematic_) {
        body.activate(true);
    }
    if (!isKinematic_ && body.isActive()) {
        // Frozen axes are removed after the inertia, so a torque about x never leaks into y or z.
        Vector3 v = fromBullet(body.getLinearVelocity());
        // Only forces and accelerations scale with dt: at 2 kg and a 0.02 s step, force 10 adds
        // 0.1 m/s, while impulse 10 adds 5.
        v += (force_ / mass_ + acceleration_) * dt + impulse_ / mass_ + velocityChange_;
        // The move above may have turned the body, and the world inertia depends on its
        // orientation.
        body.updateInertiaTensor();
        const btVector3 spin = body.getInvInertiaTensorWorld() * toBullet(torque_ * dt + angularImpulse_);
        Vector3 w = fromBullet(body.getAngularVelocity());
        w += fromBullet(spin) + angularAcceleration_ * dt + angularVelocityChange_;
        // Drag follows the pushes and so damps them too: drag 0.5 over 0.02 s divides the speed by
        // 1.01.
        v = freeLinear(v) * (1.0f / (1.0f + drag_ * dt));
        w = freeAngular(w) * (1.0f / (1.0f + angularDrag_ * dt));
        body.setLinearVelocity(toBullet(v));
        body.setAngularVelocity(toBullet(w));
    }
    preStepVelocity_ = fromBullet(body.getLinearVelocity());
    // Cleared for kinematic bodies too, or forces would build up and fire once the body turned
    // dynamic. The moves stay, as afterStep checks them.
    force_ = acceleration_ = impulse_ = velocityChange_ = Vector3::zero();
    torque_ = angularAcceleration_ = angularImpulse_ = angularVelocityChange_ = Vector3::zero();
}

void RigidBody::afterStep() {
    btRigidBody& body = *body_;
    const bool moved = movePosition_ || moveRotation_;
    movePosition_.reset();
    moveRotation_.reset();
    // A kinematic body without a move request follows its transform, and an inactive dynamic one
    // was not moved by the step, so neither writes a pose back.
    if (isKinematic_ ? !moved : !body.isActive()) {
        return;
    }
    if (!isKinematic_) {
        body.setLinearVelocity(toBullet(freeLinear(fromBullet(body.getLinearVelocity()))));
        const Vector3 w = freeAngular(fromBullet(body.getAngularVelocity()));
        body.setAngularVelocity(toBullet(Vector3::clampMagnitude(w, maxAngularVelocity_)));
    }
    const btTransform& t = body.getWorldTransform();
    const Quaternion rot = fromBullet(t.getRotation());
    transform().setPositionAndRotation(fromBullet(t.getOrigin()) - rot * comOffset_, rot);
    // Read after the write, so stamp_ already includes the change made here.
    stamp_ = poseStamp(transform());
}

void RigidBody::OnEnable() {
    PhysicsWorld::current().addBody(*this);
}

void RigidBody::OnDisable() {
    if (registered_) {
        PhysicsWorld::current().removeBody(*this);
    }
    velocity_ = angularVelocity_ = Vector3::zero();
}

void RigidBody::onLayerChanged() {
    markDirty();
}

} // namespace engine
