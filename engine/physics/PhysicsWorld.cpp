#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletLink.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactGatherer.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PoseStamp.h"
#include "engine/physics/RayCaster.h"
#include "engine/physics/RayHitCollector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Log.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rays longer than this lose too much float precision to be worth casting.
constexpr float kMaxRayLength = 10000.0f;
// The swept sphere of continuous collision must fit well inside the body.
constexpr float kCcdRadiusShare = 0.8f;
// A body without solid colliders still needs some inertia to turn: that of a 1-m ball.
constexpr float kBareInertiaPerKg = 0.1f;

// Pose of `t` in the frame of `frame` (position unscaled, in world units).
void relativePose(const Transform& t, const Transform& frame, Vector3& position, Quaternion& rotation) {
    const Quaternion inv = Quaternion::inverse(frame.rotation());
    rotation = inv * t.rotation();
    position = inv * (t.position() - frame.position());
}

Rigidbody* nearestBody(const Collider& c) {
    for (const GameObject* o = &c.gameObject(); o; o = o->parent()) {
        for (const auto& comp : o->components()) {
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->isActiveAndEnabled()) {
                return rb;
            }
        }
    }
    return nullptr;
}

Vector3 scaledCenter(const Collider& c) {
    return Vector3::scale(c.center(), c.transform().lossyScale());
}

} // namespace

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<BulletWorld>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Scenes unload before modules go, so normally nothing is left; anything still registered is cut
    // loose so it never points into a dead world.
    for (Collider* c : colliders_) {
        takeOutOfWorld(*c);
        c->registered_ = false;
    }
    for (Rigidbody* b : bodies_) {
        takeOutOfWorld(*b);
        b->registered_ = false;
    }
}

PhysicsWorld& PhysicsWorld::current() {
    Engine& e = Engine::current();
    if (PhysicsWorld* w = e.module<PhysicsWorld>()) {
        return *w;
    }
    return e.addModule<PhysicsWorld>();
}

void PhysicsWorld::setGravity(const Vector3& g) {
    gravity_ = g;
    for (Rigidbody* b : bodies_) {
        b->dirty_ = true;
    }
}

void PhysicsWorld::setIgnoreLayers(int a, int b, bool ignore) {
    layers_.setIgnore(a, b, ignore);
}

int PhysicsWorld::groupOf(int layer) const {
    return static_cast<int>(1u << layer);
}

// ---- registration -------------------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    ENGINE_ASSERT(!c.registered_, "a collider registers once");
    c.serial_ = nextSerial_++;
    c.registered_ = true;
    c.dirty_ = true;
    colliders_.push_back(&c);
}

void PhysicsWorld::removeCollider(Collider& c) {
    contacts_.forget(c);
    takeOutOfWorld(c);
    if (c.body_) {
        c.body_->dirty_ = true;
        // Its compound may hold this collider's shape: out of the world before the shape goes.
        takeOutOfWorld(*c.body_);
        std::erase(c.body_->solids_, &c);
        std::erase(c.body_->triggers_, &c);
    }
    c.object_.reset();
    c.shape_.reset();
    c.childIndex_ = -1;
    c.body_ = nullptr;
    c.registered_ = false;
    std::erase(colliders_, &c);
}

void PhysicsWorld::colliderChanged(Collider& c) {
    c.dirty_ = true;
}

void PhysicsWorld::addBody(Rigidbody& b) {
    ENGINE_ASSERT(!b.registered_, "a rigid body registers once");
    b.serial_ = nextSerial_++;
    b.registered_ = true;
    b.dirty_ = true;
    bodies_.push_back(&b);
    attachmentsDirty_ = true;
}

void PhysicsWorld::removeBody(Rigidbody& b) {
    takeOutOfWorld(b);
    for (Collider* c : colliders_) {
        if (c->body_ == &b) {
            takeOutOfWorld(*c);
            c->object_.reset();
            c->childIndex_ = -1;
            c->body_ = nullptr;
            c->dirty_ = true;
        }
    }
    b.solids_.clear();
    b.triggers_.clear();
    b.body_.reset();
    b.compound_.reset();
    b.registered_ = false;
    std::erase(bodies_, &b);
    attachmentsDirty_ = true;
}

void PhysicsWorld::bodyChanged(Rigidbody& b) {
    b.dirty_ = true;
}

void PhysicsWorld::addListener(PhysicsListener& l) {
    listeners_.push_back(&l);
}

void PhysicsWorld::removeListener(PhysicsListener& l) {
    std::erase(listeners_, &l);
}

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() {
    return bullet_->world();
}

void PhysicsWorld::sceneUnloading(Scene&) {
    replacePending_ = true;
}

// ---- bringing Bullet up to date -----------------------------------------------------------------------

void PhysicsWorld::takeOutOfWorld(Collider& c) {
    if (c.object_ && c.object_->getBroadphaseHandle()) {
        bullet_->world().removeCollisionObject(c.object_.get());
    }
}

void PhysicsWorld::takeOutOfWorld(Rigidbody& b) {
    if (b.inWorld_) {
        bullet_->world().removeRigidBody(b.body_.get());
        b.inWorld_ = false;
    }
}

void PhysicsWorld::replaceWorld() {
    replacePending_ = false;
    for (PhysicsListener* l : listeners_) {
        l->worldDiscarded();
    }
    for (Collider* c : colliders_) {
        takeOutOfWorld(*c);
        c->dirty_ = true;
    }
    for (Rigidbody* b : bodies_) {
        takeOutOfWorld(*b);
        b->dirty_ = true;
    }
    contacts_.clear();
    bullet_ = std::make_unique<BulletWorld>();
}

void PhysicsWorld::prepare() {
    if (replacePending_) {
        replaceWorld();
    }
    if (layers_.revision() != builtLayersRevision_) {
        builtLayersRevision_ = layers_.revision();
        for (Collider* c : colliders_) {
            c->dirty_ = true;
        }
        for (Rigidbody* b : bodies_) {
            b->dirty_ = true;
        }
    }
    for (Collider* c : colliders_) {
        if (attachmentsDirty_ && !c->dirty_) {
            resolveAttachment(*c);
        }
        if (!c->dirty_) {
            checkColliderPose(*c);
        }
    }
    attachmentsDirty_ = false;
    for (Rigidbody* b : bodies_) {
        checkBodyScale(*b);
    }
    for (Collider* c : colliders_) {
        if (c->dirty_) {
            rebuildCollider(*c);
        }
    }
    for (Rigidbody* b : bodies_) {
        if (b->dirty_) {
            rebuildBody(*b);
        } else {
            checkBodyPose(*b);
        }
    }
}

void PhysicsWorld::resolveAttachment(Collider& c) {
    if (nearestBody(c) != c.body_) {
        c.dirty_ = true;
    }
}

void PhysicsWorld::checkColliderPose(Collider& c) {
    const Transform& t = c.transform();
    const std::uint64_t stamp = poseStamp(t, c.body_ ? &c.body_->transform() : nullptr);
    if (stamp == c.stamp_) {
        return;
    }
    // A move may also be a re-parenting, or a new scale: both need a rebuild.
    if (nearestBody(c) != c.body_ || t.lossyScale() != c.shapeScale_) {
        c.dirty_ = true;
        return;
    }
    c.stamp_ = stamp;
    if (c.body_) {
        if (c.isTrigger_) {
            relativePose(t, c.body_->transform(), c.relativePosition_, c.relativeRotation_);
            c.relativePosition_ += c.relativeRotation_ * scaledCenter(c);
        } else {
            c.body_->dirty_ = true;
        }
        return;
    }
    if (c.object_) {
        const Quaternion rot = t.rotation();
        c.object_->setWorldTransform(toBullet(t.position() + rot * scaledCenter(c), rot));
        bullet_->world().updateSingleAabb(c.object_.get());
    }
}

void PhysicsWorld::rebuildCollider(Collider& c) {
    c.dirty_ = false;
    takeOutOfWorld(c);
    c.object_.reset();
    if (c.body_ && c.childIndex_ >= 0) {
        takeOutOfWorld(*c.body_);
    }
    if (c.body_) {
        c.body_->dirty_ = true;
    }
    c.childIndex_ = -1;
    c.shape_.reset();

    c.body_ = nearestBody(c);
    const Transform& t = c.transform();
    c.shapeScale_ = t.lossyScale();
    c.stamp_ = poseStamp(t, c.body_ ? &c.body_->transform() : nullptr);
    c.shape_ = c.makeShape(c.shapeScale_);
    if (!c.shape_) {
        return;
    }
    if (c.body_ && !c.movable()) {
        Log::error("'" + c.gameObject().name() +
                   "' has a mesh collider under a rigid body; meshes are static only");
        c.shape_.reset();
        return;
    }
    const int layer = c.gameObject().layer();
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
        relativePose(t, c.body_->transform(), c.relativePosition_, c.relativeRotation_);
        c.relativePosition_ += c.relativeRotation_ * scaledCenter(c);
        bullet_->world().addCollisionObject(c.object_.get(), groupOf(layer),
                                            static_cast<int>(layers_.collidesWith(layer)));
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
        bullet_->world().addCollisionObject(c.object_.get(), groupOf(layer),
                                            static_cast<int>(layers_.collidesWith(layer)));
        c.object_->forceActivationState(ISLAND_SLEEPING);
        return;
    }
    // Static solids are mass-less rigid bodies: the vehicle's wheels need a body to push against.
    auto body = std::make_unique<btRigidBody>(0.0f, nullptr, c.shape_.get());
    body->setWorldTransform(pose);
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    BulletLink::bind(*body, c);
    bullet_->world().addRigidBody(body.get(), groupOf(layer), static_cast<int>(layers_.collidesWith(layer)));
    c.object_ = std::move(body);
}

void PhysicsWorld::rebuildBody(Rigidbody& b) {
    b.dirty_ = false;
    ++b.buildCount_;
    takeOutOfWorld(b);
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
    for (Collider* c : colliders_) {
        if (c->body_ == &b && c->shape_) {
            (c->isTrigger_ ? b.triggers_ : b.solids_).push_back(c);
        }
    }

    const Transform& bt = b.transform();
    const Vector3 scale = bt.lossyScale();
    b.scale_ = scale;
    float totalVolume = 0.0f;
    Vector3 weighted;
    for (Collider* c : b.solids_) {
        relativePose(c->transform(), bt, c->relativePosition_, c->relativeRotation_);
        c->relativePosition_ += c->relativeRotation_ * scaledCenter(*c);
        const float v = c->volume(c->shapeScale_);
        weighted += c->relativePosition_ * v;
        totalVolume += v;
    }
    b.autoCenter_ = totalVolume > 0.0f ? weighted / totalVolume : Vector3::zero();
    b.comOffset_ = b.explicitCenter_ ? Vector3::scale(*b.explicitCenter_, scale) : b.autoCenter_;

    // A fresh compound: Bullet's contact algorithms cache per-child state keyed to the old one.
    b.compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids_.size()));
    for (std::size_t k = 0; k < b.solids_.size(); ++k) {
        Collider* c = b.solids_[k];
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
    body.setGravity(b.useGravity_ ? toBullet(gravity_) : btVector3(0.0f, 0.0f, 0.0f));
    body.setDamping(0.0f, 0.0f);

    btVector3 aabbMin;
    btVector3 aabbMax;
    b.compound_->getAabb(btTransform::getIdentity(), aabbMin, aabbMax);
    const btVector3 half = (aabbMax - aabbMin) * 0.5f;
    const float radius = b.solids_.empty() ? 0.0f : kCcdRadiusShare * half[half.minAxis()];
    body.setCcdSweptSphereRadius(radius);
    body.setCcdMotionThreshold(b.isKinematic_ ? 0.0f : radius);

    const Quaternion rot = bt.rotation();
    const btTransform pose = toBullet(bt.position() + rot * b.comOffset_, rot);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.setInterpolationLinearVelocity(body.getLinearVelocity());
    body.setInterpolationAngularVelocity(body.getAngularVelocity());
    const int layer = b.gameObject().layer();
    bullet_->world().addRigidBody(&body, groupOf(layer), static_cast<int>(layers_.collidesWith(layer)));
    body.forceActivationState(b.isKinematic_ || !b.canSleep_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.updateInertiaTensor();
    b.inWorld_ = true;
    b.stamp_ = poseStamp(bt);
    placeAttachedTriggers(b);
}

void PhysicsWorld::placeAttachedTriggers(Rigidbody& b) {
    if (b.triggers_.empty() || !b.inWorld_) {
        return;
    }
    btTransform origin = b.body_->getWorldTransform();
    origin.setOrigin(origin.getOrigin() - origin.getBasis() * toBullet(b.comOffset_));
    for (Collider* c : b.triggers_) {
        if (c->object_) {
            c->object_->setWorldTransform(origin * toBullet(c->relativePosition_, c->relativeRotation_));
            bullet_->world().updateSingleAabb(c->object_.get());
        }
    }
}

void PhysicsWorld::checkBodyScale(Rigidbody& b) {
    // The body's own colliders sit on its transform, so only the body sees its scale change.
    if (b.dirty_ || !b.inWorld_ || poseStamp(b.transform()) == b.stamp_ ||
        b.transform().lossyScale() == b.scale_) {
        return;
    }
    b.dirty_ = true;
    for (Collider* c : colliders_) {
        if (c->body_ == &b) {
            c->dirty_ = true;
        }
    }
}

void PhysicsWorld::checkBodyPose(Rigidbody& b) {
    if (!b.inWorld_) {
        return;
    }
    const Transform& bt = b.transform();
    const std::uint64_t stamp = poseStamp(bt);
    if (stamp == b.stamp_) {
        return;
    }
    b.stamp_ = stamp;
    const Quaternion rot = bt.rotation();
    const btTransform pose = toBullet(bt.position() + rot * b.comOffset_, rot);
    btRigidBody& body = *b.body_;
    body.setWorldTransform(pose);
    if (!b.isKinematic_) {
        // A dynamic body placed by the game: jump there without sweeping, keep its velocity.
        body.setInterpolationWorldTransform(pose);
        body.activate(true);
    }
    bullet_->world().updateSingleAabb(&body);
    placeAttachedTriggers(b);
}

// ---- stepping -----------------------------------------------------------------------------------------

void PhysicsWorld::fixedStep(float dt) {
    prepare();
    btDiscreteDynamicsWorld& world = bullet_->world();
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        listeners_[i]->beforeStep(dt);
    }
    for (Rigidbody* b : bodies_) {
        if (b->inWorld_) {
            b->applyPending(dt);
        }
    }
    world.stepSimulation(dt, 0);
    for (Rigidbody* b : bodies_) {
        if (b->inWorld_) {
            b->afterStep();
            placeAttachedTriggers(*b);
        }
    }
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        listeners_[i]->afterStep(dt);
    }
    ContactGatherer::solidContacts(bullet_->dispatcher(), contacts_);
    ContactGatherer::triggerOverlaps(world, contacts_);
    contacts_.dispatch();
}

// ---- queries ------------------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                TriggerHits triggers) {
    const Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    prepare();
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + dir * std::min(maxDistance, kMaxRayLength));
    RayHitCollector collector(from, to, layerMask, triggers, false);
    RayCaster::cast(bullet_->world(), from, to, collector);
    const std::vector<RaycastHit> hits = collector.sortedHits();
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 TriggerHits triggers) {
    const Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance > 0.0f)) {
        return {};
    }
    prepare();
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + dir * std::min(maxDistance, kMaxRayLength));
    RayHitCollector collector(from, to, layerMask, triggers, true);
    RayCaster::cast(bullet_->world(), from, to, collector);
    return collector.sortedHits();
}

} // namespace engine
