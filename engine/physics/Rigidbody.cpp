/*
 * Holds one body's settings and carries state between them, the Bullet body and the transform.
 * Forces, torques and moves are only stored when called; `applyPending` turns them into a pose and
 * velocities before the step, and `afterStep` enforces the limits and writes the pose back. Mass,
 * kinematic state and centre of mass mark the body dirty for the world's next `prepare`, while
 * velocities, gravity use and constraints go straight to the Bullet body if there is one.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PoseStamp.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

namespace {

// 0 for a frozen axis and 1 for a free one, so scaling a vector by the factors removes just its
// frozen parts.
float axisFactor(RigidbodyConstraints mask, RigidbodyConstraints axis) {
    return hasAll(mask, axis) ? 0.0f : 1.0f;
}

Vector3 linearFactor(RigidbodyConstraints c) {
    return {axisFactor(c, RigidbodyConstraints::FreezePositionX),
            axisFactor(c, RigidbodyConstraints::FreezePositionY),
            axisFactor(c, RigidbodyConstraints::FreezePositionZ)};
}

Vector3 angularFactor(RigidbodyConstraints c) {
    return {axisFactor(c, RigidbodyConstraints::FreezeRotationX),
            axisFactor(c, RigidbodyConstraints::FreezeRotationY),
            axisFactor(c, RigidbodyConstraints::FreezeRotationZ)};
}

bool nonZero(const Vector3& v) {
    return v != Vector3::zero();
}

} // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // `removeBody` clears the flag, so a body already disabled is not removed a second time.
    if (registered_) {
        PhysicsWorld::current().removeBody(*this);
    }
}

void Rigidbody::markDirty() {
    // An unregistered body needs no mark, since `addBody` sets it dirty.
    if (registered_) {
        PhysicsWorld::current().bodyChanged(*this);
    }
}

void Rigidbody::setMass(float kg) {
    ENGINE_ASSERT(kg > 0.0f, "a rigid body's mass is above zero");
    mass_ = kg;
    markDirty();
}

void Rigidbody::setDrag(float d) {
    // No rebuild is needed: `applyPending` reads both drag values at every step.
    drag_ = std::max(d, 0.0f);
}

void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = std::max(d, 0.0f);
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    if (body_) {
        body_->setGravity(on ? toBullet(PhysicsWorld::current().gravity()) : btVector3(0.0f, 0.0f, 0.0f));
    }
}

void Rigidbody::setIsKinematic(bool on) {
    if (on != isKinematic_) {
        isKinematic_ = on;
        markDirty();
    }
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    // Stored and live velocities both lose their frozen parts at once: with x frozen, (3, 0, 2)
    // becomes (0, 0, 2).
    velocity_ = freeLinear(velocity_);
    angularVelocity_ = freeAngular(angularVelocity_);
    if (body_) {
        applyConstraintFactors();
        body_->setLinearVelocity(toBullet(freeLinear(fromBullet(body_->getLinearVelocity()))));
        body_->setAngularVelocity(toBullet(freeAngular(fromBullet(body_->getAngularVelocity()))));
    }
}

void Rigidbody::applyConstraintFactors() {
    body_->setLinearFactor(toBullet(linearFactor(constraints_)));
    body_->setAngularFactor(toBullet(angularFactor(constraints_)));
}

void Rigidbody::setCanSleep(bool on) {
    canSleep_ = on;
    if (inWorld_ && !isKinematic_) {
        // The forcing call is needed because Bullet's plain setter refuses to leave the state that
        // disables sleeping.
        body_->forceActivationState(on ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    }
}

void Rigidbody::setMaxAngularVelocity(float radiansPerSecond) {
    // A body already spinning faster is slowed by the next `afterStep`, not here.
    maxAngularVelocity_ = std::max(radiansPerSecond, 0.0f);
}

Vector3 Rigidbody::centerOfMass() const {
    if (explicitCenter_) {
        return *explicitCenter_;
    }
    const Vector3 s = transform().lossyScale();
    // The automatic centre has the scale in it, so it is divided out to give a local point: 3 at
    // scale 2 becomes 1.5, which `transformPoint` scales back to 3. A zero scale gives 0 instead
    // of a division by zero.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(autoCenter_.x, s.x), div(autoCenter_.y, s.y), div(autoCenter_.z, s.z)};
}

void Rigidbody::setCenterOfMass(const Vector3& local) {
    explicitCenter_ = local;
    markDirty();
}

void Rigidbody::resetCenterOfMass() {
    explicitCenter_.reset();
    markDirty();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return transform().transformPoint(centerOfMass());
}

Vector3 Rigidbody::velocity() const {
    return body_ ? fromBullet(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const Vector3& v) {
    velocity_ = freeLinear(v);
    if (body_) {
        body_->setLinearVelocity(toBullet(velocity_));
        body_->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? fromBullet(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
    // Frozen axes go first, so they do not use up part of the speed limit.
    angularVelocity_ = Vector3::clampMagnitude(freeAngular(w), maxAngularVelocity_);
    if (body_) {
        body_->setAngularVelocity(toBullet(angularVelocity_));
        body_->activate(true);
    }
}

Vector3 Rigidbody::position() const {
    if (!inWorld_) {
        return transform().position();
    }
    const btTransform& t = body_->getWorldTransform();
    // Bullet puts a body's origin at its centre of mass. With that at (0, 5, 0), an offset of (0,
    // 1, 0) and no rotation, the object itself is at (0, 4, 0).
    return fromBullet(t.getOrigin() - t.getBasis() * toBullet(comOffset_));
}

Quaternion Rigidbody::rotation() const {
    return inWorld_ ? fromBullet(body_->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::movePosition(const Vector3& p) {
    // Waits for the next step; a second call before then replaces the first.
    movePosition_ = p;
}

void Rigidbody::moveRotation(const Quaternion& q) {
    moveRotation_ = q.normalized();
}

void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
    // Calls with the same mode add up, and each mode keeps its own sum because `applyPending`
    // treats mass and time differently for each.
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

void Rigidbody::addRelativeForce(const Vector3& force, ForceMode mode) {
    // Turned to world space with the rotation at the time of the call, so later turning does not
    // redirect it.
    addForce(rotation() * force, mode);
}

void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) {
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

void Rigidbody::addRelativeTorque(const Vector3& torque, ForceMode mode) {
    addTorque(rotation() * torque, mode);
}

bool Rigidbody::isSleeping() const {
    return inWorld_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    if (body_) {
        body_->activate(true);
    }
}

Vector3 Rigidbody::freeLinear(const Vector3& v) const {
    return Vector3::scale(v, linearFactor(constraints_));
}

Vector3 Rigidbody::freeAngular(const Vector3& w) const {
    return Vector3::scale(w, angularFactor(constraints_));
}

void Rigidbody::applyPending(float dt) {
    btRigidBody& body = *body_;
    if (movePosition_ || moveRotation_) {
        const btTransform& now = body.getWorldTransform();
        // Whichever half was not requested is taken from the current pose, before that pose is
        // overwritten below.
        const Quaternion rot = moveRotation_.value_or(fromBullet(now.getRotation()));
        const Vector3 pos = movePosition_.value_or(position());
        const btTransform target = toBullet(pos + rot * comOffset_, rot);
        body.setWorldTransform(target);
        // Bullet works out a kinematic body's velocity from the gap between its interpolation pose
        // and its new pose, so that gap must stay. For a dynamic body the two are set equal, which
        // makes the move a jump.
        if (!isKinematic_) {
            body.setInterpolationWorldTransform(target);
        }
        body.activate(true);
    }
    const bool pushed = nonZero(force_) || nonZero(acceleration_) || nonZero(impulse_) ||
                        nonZero(velocityChange_) || nonZero(torque_) || nonZero(angularAcceleration_) ||
                        nonZero(angularImpulse_) || nonZero(angularVelocityChange_);
    // Bullet skips sleeping bodies, so a push has to wake this one before the activity test below.
    if (pushed && !isKinematic_) {
        body.activate(true);
    }
    if (!isKinematic_ && body.isActive()) {
        // Frozen axes are removed after the inertia, so a torque about x never leaks into y or z.
        Vector3 v = fromBullet(body.getLinearVelocity());
        // With mass 2 and a step of 0.02, a force of 10 adds 0.1 to the speed, an impulse of 10
        // adds 5, and a velocity change of 10 adds all 10.
        v += (force_ / mass_ + acceleration_) * dt + impulse_ / mass_ + velocityChange_;
        // The world-space inertia depends on the rotation, which a pending move may just have
        // changed.
        body.updateInertiaTensor();
        const btVector3 spin = body.getInvInertiaTensorWorld() * toBullet(torque_ * dt + angularImpulse_);
        Vector3 w = fromBullet(body.getAngularVelocity());
        w += fromBullet(spin) + angularAcceleration_ * dt + angularVelocityChange_;
        // Dividing keeps strong drag from reversing the motion: drag 100 over 0.02 leaves a third
        // of the speed, where 1 - 100 * 0.02 would give -1.
        v = freeLinear(v) * (1.0f / (1.0f + drag_ * dt));
        w = freeAngular(w) * (1.0f / (1.0f + angularDrag_ * dt));
        body.setLinearVelocity(toBullet(v));
        body.setAngularVelocity(toBullet(w));
    }
    // Taken after the forces but before Bullet resolves contacts, so it holds the speed going into
    // an impact.
    preStepVelocity_ = fromBullet(body.getLinearVelocity());
    // Cleared for kinematic and sleeping bodies as well, so nothing piles up for a later step.
    force_ = acceleration_ = impulse_ = velocityChange_ = Vector3::zero();
    torque_ = angularAcceleration_ = angularImpulse_ = angularVelocityChange_ = Vector3::zero();
}

void Rigidbody::afterStep() {
    btRigidBody& body = *body_;
    // Read before the resets, because the test below still needs to know whether a move was made.
    const bool moved = movePosition_ || moveRotation_;
    movePosition_.reset();
    moveRotation_.reset();
    // A kinematic body that was not moved, or a dynamic one at rest, leaves its transform
    // untouched and so causes no new change stamp.
    if (isKinematic_ ? !moved : !body.isActive()) {
        return;
    }
    if (!isKinematic_) {
        body.setLinearVelocity(toBullet(freeLinear(fromBullet(body.getLinearVelocity()))));
        // Contacts can add spin beyond the limit during the step, so it is clamped again here.
        const Vector3 w = freeAngular(fromBullet(body.getAngularVelocity()));
        body.setAngularVelocity(toBullet(Vector3::clampMagnitude(w, maxAngularVelocity_)));
    }
    const btTransform& t = body.getWorldTransform();
    const Quaternion rot = fromBullet(t.getRotation());
    transform().setPositionAndRotation(fromBullet(t.getOrigin()) - rot * comOffset_, rot);
    // Taken after the write, so the next `prepare` does not mistake this pose for a move made from
    // outside.
    stamp_ = poseStamp(transform());
}

void Rigidbody::OnEnable() {
    PhysicsWorld::current().addBody(*this);
}

void Rigidbody::OnDisable() {
    if (registered_) {
        PhysicsWorld::current().removeBody(*this);
    }
    // A body enabled again does not carry over its old stored velocities.
    velocity_ = angularVelocity_ = Vector3::zero();
}

void Rigidbody::onLayerChanged() {
    markDirty();
}

} // namespace engine
