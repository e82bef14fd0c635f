/*
 * Ties this entity's rigid body to connectedBody with a Bullet hinge or cone-twist constraint. The
 * constraint is not made on enabling but in beforeStep, once both bodies are in the world, and it
 * is dropped there when either is gone or replaced. The angle queries read the live constraint and
 * the bodies' current poses, and give an angle of 0 while there is none.
 */
#include "engine/physics/BodyJoint.h"

#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float radians(float degrees) {
    return degrees * math::kDeg2Rad;
}

// A frame whose x axis (the cone-twist's twist axis) or z axis (the hinge's axis) is `dir`.
btMatrix3x3 basisAlong(const btVector3& dir, bool hinge) {
    const btVector3 d = dir.normalized();
    // The cross product with y vanishes for a direction along y, so x takes over near it.
    const btVector3 helper = std::fabs(d.y()) < 0.9f ? btVector3(0, 1, 0) : btVector3(1, 0, 0);
    const btVector3 a = helper.cross(d).normalized();
    // Completes a right-handed frame in either column order. For dir (0, 0, 1), a is x and b is y,
    // so the hinge basis is the identity.
    const btVector3 b = d.cross(a);
    // Columns are the frame's axes.
    return hinge ? btMatrix3x3(a.x(), b.x(), d.x(), a.y(), b.y(), d.y(), a.z(), b.z(), d.z())
                 : btMatrix3x3(d.x(), a.x(), b.x(), d.y(), a.y(), b.y(), d.z(), a.z(), b.z());
}

} // namespace

BodyJoint::BodyJoint() = default;

// OnDisable has taken the constraint out of the world by now; the world may be gone already.
BodyJoint::~BodyJoint() = default;

void BodyJoint::OnEnable() {
    PhysicsWorld::current().addListener(*this);
}

void BodyJoint::OnDisable() {
    drop();
    PhysicsWorld::current().removeListener(*this);
}

void BodyJoint::worldDiscarded() {
    drop();
}

// The world must let go of the constraint before it is freed, and must still exist at that point.
// A second call does nothing.
void BodyJoint::drop() {
    if (constraint_ && world_) {
        world_->removeConstraint(constraint_.get());
    }
    constraint_.reset();
    world_ = nullptr;
    ownBullet_ = nullptr;
    otherBullet_ = nullptr;
}

void BodyJoint::beforeStep(float) {
    const RigidBody* own = entity().getComponent<RigidBody>();
    const RigidBody* other = connectedBody.get();
    btRigidBody* a = own ? own->bulletBody() : nullptr;
    btRigidBody* b = other ? other->bulletBody() : nullptr;
    const bool ready = a && b && a->isInWorld() && b->isInWorld();
    // Compares Bullet pointers because the constraint holds references to those two bodies.
    if (constraint_ && (!ready || a != ownBullet_ || b != otherBullet_)) {
        drop();
    }
    if (ready && !constraint_) {
        make(*a, *b);
    }
}

void BodyJoint::make(btRigidBody& own, btRigidBody& other) {
    const Transform& t = transform();
    const bool hinge = kind == Kind::Hinge;
    btTransform world;
    world.setOrigin(toBullet(t.transformPoint(anchor)));
    world.setBasis(basisAlong(toBullet(t.transformDirection(axis)), hinge));
    // The same world frame is stored relative to each body, so the bodies' pose at this moment
    // becomes the joint's zero angle.
    const btTransform inOwn = own.getWorldTransform().inverse() * world;
    const btTransform inOther = other.getWorldTransform().inverse() * world;
    if (hinge) {
        auto h = std::make_unique<btHingeConstraint>(own, other, inOwn, inOther);
        h->setLimit(radians(lowDegrees), radians(highDegrees));
        constraint_ = std::move(h);
    } else {
        auto c = std::make_unique<btConeTwistConstraint>(own, other, inOwn, inOther);
        c->setLimit(radians(swingDegrees1), radians(swingDegrees2), radians(twistDegrees));
        constraint_ = std::move(c);
    }
    if (solverIterations > 0) {
        constraint_->setOverrideNumSolverIterations(solverIterations);
    }
    world_ = &PhysicsWorld::current().bulletWorld();
    // True stops the two joined bodies from colliding with each other.
    world_->addConstraint(constraint_.get(), true);
    ownBullet_ = &own;
    otherBullet_ = &other;
}

float BodyJoint::angleDegrees() const {
    if (!constraint_) {
        return 0.0f;
    }
    if (kind == Kind::Hinge) {
        auto* h = static_cast<btHingeConstraint*>(constraint_.get());
        return h->getHingeAngle() * math::kRad2Deg;
    }
    auto* c = static_cast<btConeTwistConstraint*>(constraint_.get());
    // Column 0 is the twist axis from basisAlong, so this measures swing only; pure twist reads as
    // 0.
    const btVector3 ownAxis = (ownBullet_->getWorldTransform() * c->getAFrame()).getBasis().getColumn(0);
    const btVector3 otherAxis = (otherBullet_->getWorldTransform() * c->getBFrame()).getBasis().getColumn(0);
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float cosine = std::clamp(ownAxis.normalized().dot(otherAxis.normalized()), -1.0f, 1.0f);
    return std::acos(cosine) * math::kRad2Deg;
}

float BodyJoint::overshootDegrees() const {
    const float angle = angleDegrees();
    if (kind == Kind::Hinge) {
        // With limits -10 and 45, an angle of 50 gives max(0, -60, 5) = 5.
        return std::max({0.0f, lowDegrees - angle, angle - highDegrees});
    }
    // The larger swing limit counts in every direction: with 20 and 40, a swing of 35 gives 0.
    return std::max(0.0f, angle - std::max(swingDegrees1, swingDegrees2));
}

bool BodyJoint::withinLimits(float slackDegrees) const {
    return overshootDegrees() <= slackDegrees;
}

} // namespace engine
