/*
 * Turns colliders and rigid bodies into Bullet objects and keeps their poses in step with the
 * transforms. buildCollider makes the shape and picks the carrier; a static collider or a trigger
 * then gets its own object, while a solid one on a body only marks that body dirty. buildBody
 * later gathers the colliders whose body_ points to it, so they must be built first. Bullet takes
 * a body's origin as its centre of mass, so comOffset_ stands between the transform and the Bullet
 * pose in each conversion.
 */
#include "engine/physics/BodyBuilder.h"

#include "engine/core/Entity.h"
#include "engine/physics/BulletLink.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PoseStamp.h"
#include "engine/physics/RigidBody.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// The swept sphere of continuous collision must fit well inside the body.
constexpr float kCcdRadiusShare = 0.8f;
// A body without solid colliders still needs some inertia to turn: that of a 1-m ball.
constexpr float kBareInertiaPerKg = 0.1f;

// Pose of `t` in the frame of `frame` (position unscaled, in world units).
void relativePose(const Transform& t, const Transform& frame, Vector3& position, Quaternion& rotation) {
    // Offset and rotation are both turned back by the frame's rotation. With the frame at (10, 0,
    // 0) turned 90 degrees about y, a transform at (10, 0, 2) gets position (-2, 0, 0).
    const Quaternion inv = Quaternion::inverse(frame.rotation());
    rotation = inv * t.rotation();
    position = inv * (t.position() - frame.position());
}

// The result is scaled but not rotated: callers must still turn it by the collider's rotation.
Vector3 scaledCenter(const Collider& c) {
    return Vector3::scale(c.center(), c.transform().lossyScale());
}

// Where the collider's shape sits relative to the body object, centre included.
void measureOnBody(Collider& c, const Transform& body, Vector3& position, Quaternion& rotation) {
    relativePose(c.transform(), body, position, rotation);
    // Needs the rotation that relativePose has just written, so the order matters.
    position += rotation * scaledCenter(c);
}

} // namespace

// Disabled bodies are skipped, so the search goes on to the parents and the nearest enabled body
// wins.
RigidBody* BodyBuilder::carrierOf(const Collider& c) {
    for (const Entity* o = &c.entity(); o; o = o->parent()) {
        for (const auto& comp : o->components()) {
            if (auto* rb = dynamic_cast<RigidBody*>(comp.get()); rb && rb->isActiveAndEnabled()) {
                return rb;
            }
        }
    }
    return nullptr;
}

// With Bullet's default filter a pair is tested only when each side's group bit is in the other's
// mask.
int BodyBuilder::maskOf(int layer) const {
    return static_cast<int>(layers_.collidesWith(layer));
}

void BodyBuilder::takeOut(Collider& c) const {
    // The broadphase handle exists only while the object is in a world, so a repeated call does
    // nothing.
    if (c.object_ && c.object_->getBroadphaseHandle()) {
        world_.removeCollisionObject(c.object_.get());
    }
}

void BodyBuilder::takeOut(RigidBody& b) const {
    if (b.inWorld_) {
        world_.removeRigidBody(b.body_.get());
        b.inWorld_ = false;
    }
}

// Needs c.body_ set. Only the stored relative pose changes; the object itself moves at the next
// placeTriggers.
void BodyBuilder::measureRidingTrigger(Collider& c) const {
    measureOnBody(c, c.body_->transform(), c.relativePosition_, c.relativeRotation_);
}

void BodyBuilder::placeStatic(Collider& c) const {
    if (!c.object_) {
        return;
    }
    const Transform& t = c.transform();
    const Quaternion rot = t.rotation();
    c.object_->setWorldTransform(toBullet(t.position() + rot * scaledCenter(c), rot));
    world_.updateSingleAabb(c.object_.get());
}

void BodyBuilder::buildCollider(Collider& c) const {
    c.dirty_ = false;
    takeOut(c);
    c.object_.reset();
    // The old body's compound still points to this shape, so the body must leave the world before
    // the shape is freed. buildBody puts it back.
    if (c.body_ && c.childIndex_ >= 0) {
        takeOut(*c.body_);
    }
    // Marks the previous carrier before body_ is overwritten, so that its next build drops this
    // collider from its lists.
    if (c.body_) {
        c.body_->dirty_ = true;
    }
    c.childIndex_ = -1;
    c.shape_.reset();

    c.body_ = carrierOf(c);
    const Transform& t = c.transform();
    c.shapeScale_ = t.lossyScale();
    c.stamp_ = poseStamp(t, c.body_ ? &c.body_->transform() : nullptr);
    c.shape_ = c.makeShape(c.shapeScale_);
    if (!c.shape_) {
        return;
    }
    if (c.body_ && !c.movable()) {
        Log::error("'" + c.entity().name() +
                   "' has a mesh collider under a rigid body; meshes are static only");
        // Without a shape, buildBody passes this collider over.
        c.shape_.reset();
        return;
    }
    const int layer = c.entity().layer();
    if (c.body_) {
        c.body_->dirty_ = true;
        if (!c.isTrigger_) {
            return;
        }
        // A trigger riding a body is its own object, carried along after every step.
        c.object_ = std::make_unique<btCollisionObject>();
        c.object_->setCollisionShape(c.shape_.get());
        c.object_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
        BulletLink::bind(*c.object_, c);
        // Only the relative pose is known here. The world pose follows from placeTriggers when the
        // body, now dirty, is rebuilt.
        measureRidingTrigger(c);
        world_.addCollisionObject(c.object_.get(), groupOf(layer), maskOf(layer));
        // Kept awake because Bullet skips pairs in which both objects sleep, and a resting body
        // must still be noticed.
        c.object_->forceActivationState(DISABLE_DEACTIVATION);
        return;
    }
    const Quaternion rot = t.rotation();
    const btTransform pose = toBullet(t.position() + rot * scaledCenter(c), rot);
    if (c.isTrigger_) {
        c.object_ = std::make_unique<btCollisionObject>();
        c.object_->setCollisionShape(c.shape_.get());
        c.object_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
        c.object_->setWorldTransform(pose);
        BulletLink::bind(*c.object_, c);
        world_.addCollisionObject(c.object_.get(), groupOf(layer), maskOf(layer));
        // Bullet puts static rigid bodies to sleep when they are added, but not plain collision
        // objects. Awake bodies that enter are still tested.
        c.object_->forceActivationState(ISLAND_SLEEPING);
        return;
    }
    // Static solids are mass-less rigid bodies: the vehicle's wheels need a body to push against.
    auto body = std::make_unique<btRigidBody>(0.0f, nullptr, c.shape_.get());
    body->setWorldTransform(pose);
    // Adds to the existing flags, as the zero mass has already set the static flag and it must
    // stay.
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    BulletLink::bind(*body, c);
    world_.addRigidBody(body.get(), groupOf(layer), maskOf(layer));
    c.object_ = std::move(body);
}

void BodyBuilder::buildBody(RigidBody& b, const std::vector<Collider*>& colliders) const {
    b.dirty_ = false;
    ++b.buildCount_;
    takeOut(b);
    // The btRigidBody is made once and kept through rebuilds, so pointers to it stay valid. The
    // stored velocities seed it only here; later builds keep Bullet's own.
    if (!b.body_) {
        b.compound_ = std::make_unique<btCompoundShape>();
        btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, b.compound_.get());
        b.body_ = std::make_unique<btRigidBody>(info);
        BulletLink::bind(*b.body_, b);
        b.body_->setLinearVelocity(toBullet(b.velocity_));
        b.body_->setAngularVelocity(toBullet(b.angularVelocity_));
    }
    btRigidBody& body = *b.body_;

    b.solids_.clear();
    b.triggers_.clear();
    for (Collider* c : colliders) {
        if (c->body_ == &b && c->shape_) {
            (c->isTrigger_ ? b.triggers_ : b.solids_).push_back(c);
        }
    }

    const Transform& bt = b.transform();
    const Vector3 scale = bt.lossyScale();
    b.scale_ = scale;
    // The automatic centre is the volume-weighted mean of the shape positions: volume 1 at x = 0
    // and volume 3 at x = 4 give 12 / 4 = 3. With no volume it is the object's origin.
    float totalVolume = 0.0f;
    Vector3 weighted;
    for (Collider* c : b.solids_) {
        measureOnBody(*c, bt, c->relativePosition_, c->relativeRotation_);
        const float v = c->volume(c->shapeScale_);
        weighted += c->relativePosition_ * v;
        totalVolume += v;
    }
    b.autoCenter_ = totalVolume > 0.0f ? weighted / totalVolume : Vector3::zero();
    // An explicit centre is in the object's local units and needs scaling; the automatic one is
    // already in world units.
    b.comOffset_ = b.explicitCenter_ ? Vector3::scale(*b.explicitCenter_, scale) : b.autoCenter_;

    // A fresh compound: Bullet's contact algorithms cache per-child state keyed to the old one.
    b.compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids_.size()));
    for (std::size_t k = 0; k < b.solids_.size(); ++k) {
        Collider* c = b.solids_[k];
        // Children are placed around the centre of mass: with the centre at x = 3, shapes at 0 and
        // 4 go to -3 and 1. They are appended in order, so k is also the child's index.
        b.compound_->addChildShape(toBullet(c->relativePosition_ - b.comOffset_, c->relativeRotation_),
                                   c->shape_.get());
        c->childIndex_ = static_cast<int>(k);
    }
    body.setCollisionShape(b.compound_.get());

    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (b.isKinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    } else {
        btVector3 inertia(b.mass_ * kBareInertiaPerKg, b.mass_ * kBareInertiaPerKg,
                          b.mass_ * kBareInertiaPerKg);
        if (!b.solids_.empty()) {
            // Bullet approximates a compound's inertia by that of its bounding box.
            b.compound_->calculateLocalInertia(b.mass_, inertia);
        }
        body.setMassProps(b.mass_, inertia);
    }
    // setMassProps marks mass-less bodies static; a kinematic body must not be, or Bullet never derives
    // its velocity from its moves.
    body.setCollisionFlags(flags);
    b.applyConstraintFactors();
    // Gravity is ours to give; gyroscopic terms would leak spin into frozen axes.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Comes after setMassProps because Bullet stores gravity as a force, mass times acceleration.
    body.setGravity(b.useGravity_ ? toBullet(gravity_) : btVector3(0.0f, 0.0f, 0.0f));
    body.setDamping(0.0f, 0.0f);

    btVector3 aabbMin;
    btVector3 aabbMax;
    b.compound_->getAabb(btTransform::getIdentity(), aabbMin, aabbMax);
    const btVector3 half = (aabbMax - aabbMin) * 0.5f;
    // A bounding box of 2 by 1 by 4 has a smallest half extent of 0.5, so the radius is 0.4.
    // Bullet sweeps only when a step's move exceeds the threshold, and a threshold of 0 turns
    // sweeping off.
    const float radius = b.solids_.empty() ? 0.0f : kCcdRadiusShare * half[half.minAxis()];
    body.setCcdSweptSphereRadius(radius);
    body.setCcdMotionThreshold(b.isKinematic_ ? 0.0f : radius);

    const Quaternion rot = bt.rotation();
    const btTransform pose = toBullet(bt.position() + rot * b.comOffset_, rot);
    body.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between this pose and the current
    // one; setting both keeps a rebuild from looking like a fast move.
    body.setInterpolationWorldTransform(pose);
    body.setInterpolationLinearVelocity(body.getLinearVelocity());
    body.setInterpolationAngularVelocity(body.getAngularVelocity());
    const int layer = b.entity().layer();
    world_.addRigidBody(&body, groupOf(layer), maskOf(layer));
    // Forced, because setActivationState cannot leave DISABLE_DEACTIVATION once it is set.
    body.forceActivationState(b.isKinematic_ || !b.canSleep_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    // The world-space inertia depends on both the mass properties and the rotation, so it is
    // refreshed after both.
    body.updateInertiaTensor();
    b.inWorld_ = true;
    b.stamp_ = poseStamp(bt);
    placeTriggers(b);
}

void BodyBuilder::placeTriggers(RigidBody& b) const {
    if (b.triggers_.empty() || !b.inWorld_) {
        return;
    }
    btTransform origin = b.body_->getWorldTransform();
    // Steps back from the centre of mass to the object's origin: a body at x = 13 with offset 3
    // gives 10. Starting from Bullet's pose makes triggers follow the simulation, not the
    // transform.
    origin.setOrigin(origin.getOrigin() - origin.getBasis() * toBullet(b.comOffset_));
    for (Collider* c : b.triggers_) {
        if (c->object_) {
            c->object_->setWorldTransform(origin * toBullet(c->relativePosition_, c->relativeRotation_));
            world_.updateSingleAabb(c->object_.get());
        }
    }
}

// Needs a body that buildBody has already made, and uses the centre offset from that build.
void BodyBuilder::placeBody(RigidBody& b) const {
    const Transform& bt = b.transform();
    const Quaternion rot = bt.rotation();
    const btTransform pose = toBullet(bt.position() + rot * b.comOffset_, rot);
    btRigidBody& body = *b.body_;
    body.setWorldTransform(pose);
    if (!b.isKinematic_) {
        // A dynamic body placed by the game: jump there without sweeping, keep its velocity.
        body.setInterpolationWorldTransform(pose);
        // A sleeping body would otherwise stay where it was put, even in mid-air.
        body.activate(true);
    }
    world_.updateSingleAabb(&body);
    placeTriggers(b);
}

} // namespace engine
