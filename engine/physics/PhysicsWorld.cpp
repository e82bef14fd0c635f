/*
 * Keeps a Bullet world in line with the registered colliders and bodies, steps it and answers ray
 * queries. Changes mostly just set dirty flags or move a revision or stamp; prepare turns these
 * into builds and placements, and runs at the head of every fixedStep and of each ray that passes
 * its argument checks. Removal is the exception: it takes objects out of Bullet at once. Serials
 * handed out at registration fix the order of work, so equal inputs give equal runs.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyBuilder.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactGatherer.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PoseStamp.h"
#include "engine/physics/RayCaster.h"
#include "engine/physics/RayHitCollector.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

namespace {
// Rays longer than this lose too much float precision to be worth casting.
constexpr float kMaxRayLength = 10000.0f;
} // namespace

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<BulletWorld>()) {}

// Made anew for each call, so it works on the current Bullet world even after replaceWorld has
// swapped it.
BodyBuilder PhysicsWorld::builder() {
    return BodyBuilder(bullet_->world(), layers_, gravity_);
}

PhysicsWorld::~PhysicsWorld() {
    // Scenes unload before modules go, so normally nothing is left; anything still registered is cut
    // loose so it never points into a dead world.
    for (Collider* c : colliders_) {
        builder().takeOut(*c);
        c->registered_ = false;
    }
    for (RigidBody* b : bodies_) {
        builder().takeOut(*b);
        b->registered_ = false;
    }
}

PhysicsWorld& PhysicsWorld::current() {
    PhysicsWorld* w = Engine::current().module<PhysicsWorld>();
    ENGINE_ASSERT(w != nullptr, "every engine has a physics world");
    return *w;
}

// The new value goes to Bullet through the builder, so each body is marked for buildBody at the
// next prepare.
void PhysicsWorld::setGravity(const Vector3& g) {
    gravity_ = g;
    for (RigidBody* b : bodies_) {
        b->dirty_ = true;
    }
}

// Only the matrix changes here; prepare notices the new revision and marks everything for
// rebuilding.
void PhysicsWorld::setIgnoreLayers(int a, int b, bool ignore) {
    layers_.setIgnore(a, b, ignore);
}

// ---- registration -------------------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    ENGINE_ASSERT(!c.registered_, "a collider registers once");
    // Colliders and bodies draw from one counter, so serials are unique, and colliders_ stays in
    // ascending serial order because it only appends and erases.
    c.serial_ = nextSerial_++;
    c.registered_ = true;
    markDirty(c);
    colliders_.push_back(&c);
    index_.add(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
    // Has to come first: exit callbacks may run here, and they still find the collider registered
    // and attached to its body.
    contacts_.forget(c);
    builder().takeOut(c);
    if (c.body_) {
        c.body_->dirty_ = true;
        // Its compound may hold this collider's shape: out of the world before the shape goes.
        builder().takeOut(*c.body_);
        std::erase(c.body_->solids_, &c);
        std::erase(c.body_->triggers_, &c);
    }
    c.object_.reset();
    c.shape_.reset();
    c.childIndex_ = -1;
    c.body_ = nullptr;
    c.registered_ = false;
    std::erase(colliders_, &c);
    index_.remove(c);
}

void PhysicsWorld::colliderChanged(Collider& c) {
    markDirty(c);
}

// Both flags belong together. With dirty_ alone, prepare could skip its build pass and the
// collider would stay out of date.
void PhysicsWorld::markDirty(Collider& c) {
    c.dirty_ = true;
    collidersDirty_ = true;
}

void PhysicsWorld::addBody(RigidBody& b) {
    ENGINE_ASSERT(!b.registered_, "a rigid body registers once");
    b.serial_ = nextSerial_++;
    b.registered_ = true;
    b.dirty_ = true;
    bodies_.push_back(&b);
    // Colliders already registered may now belong to this body, so the next prepare looks up each
    // clean collider's carrier again.
    attachmentsDirty_ = true;
}

void PhysicsWorld::removeBody(RigidBody& b) {
    builder().takeOut(b);
    // The body's colliders outlive it: they lose their link and are marked, and the next prepare
    // builds them as static or under another body.
    for (Collider* c : colliders_) {
        if (c->body_ == &b) {
            builder().takeOut(*c);
            c->object_.reset();
            c->childIndex_ = -1;
            c->body_ = nullptr;
            markDirty(*c);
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

void PhysicsWorld::bodyChanged(RigidBody& b) {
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

void PhysicsWorld::replaceWorld() {
    replacePending_ = false;
    // Listeners go first, while the old world still exists, so they can take their own objects out
    // of it.
    for (PhysicsListener* l : listeners_) {
        l->worldDiscarded();
    }
    // Everything leaves the old world before it is destroyed below; the flags then bring it all
    // into the new one during the same prepare.
    for (Collider* c : colliders_) {
        builder().takeOut(*c);
        markDirty(*c);
    }
    for (RigidBody* b : bodies_) {
        builder().takeOut(*b);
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
            markDirty(*c);
        }
        for (RigidBody* b : bodies_) {
            b->dirty_ = true;
        }
    }
    // Poses are only compared when some transform changed since the last look: queries between
    // steps then cost nothing here.
    const std::uint64_t latest = Transform::latestStamp();
    const bool anyMoved = latest != checkedStamp_;
    checkedStamp_ = latest;
    posePass_ = newPosePass();
    if (attachmentsDirty_ || index_.stale()) {
        index_.rebuild(colliders_);
        for (Collider* c : colliders_) {
            if (attachmentsDirty_ && !c->dirty_) {
                resolveAttachment(*c);
            }
            // dirty_ is read again because resolveAttachment may just have set it, and a collider
            // due for a rebuild needs no pose check.
            if (anyMoved && !c->dirty_) {
                checkColliderPose(*c);
            }
        }
    } else if (anyMoved) {
        // Only colliders under a transform that changed can have moved; they are compared in the
        // order of registration, as a walk over every collider would.
        moved_ = index_.moved();
        // Sorting also puts duplicates side by side for unique: serials 7, 3, 7 become 3, 7, 7 and
        // then 3, 7.
        std::sort(moved_.begin(), moved_.end(),
                  [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
        moved_.erase(std::unique(moved_.begin(), moved_.end()), moved_.end());
        for (Collider* c : moved_) {
            if (!c->dirty_) {
                checkColliderPose(*c);
            }
        }
    }
    attachmentsDirty_ = false;
    // Must run before the collider build, since a changed body scale marks that body's colliders
    // dirty.
    if (anyMoved) {
        for (RigidBody* b : bodies_) {
            checkBodyScale(*b);
        }
    }
    if (collidersDirty_) {
        collidersDirty_ = false;
        for (Collider* c : colliders_) {
            if (c->dirty_) {
                builder().buildCollider(*c);
            }
        }
    }
    // Bodies come last: the checks above may have marked them, and buildBody works from colliders
    // that are already up to date.
    for (RigidBody* b : bodies_) {
        if (b->dirty_) {
            builder().buildBody(*b, colliders_);
        } else if (anyMoved) {
            checkBodyPose(*b);
        }
    }
}

void PhysicsWorld::resolveAttachment(Collider& c) {
    if (BodyBuilder::carrierOf(c) != c.body_) {
        markDirty(c);
    }
}

void PhysicsWorld::checkColliderPose(Collider& c) {
    const Transform& t = c.transform();
    // Static colliders are most of a track and share their parents, so their walks are shared too.
    const std::uint64_t stamp = c.body_ ? poseStamp(t, &c.body_->transform()) : poseStampInPass(t, posePass_);
    if (stamp == c.stamp_) {
        return;
    }
    // A move may also be a re-parenting, or a new scale: both need a rebuild.
    if (BodyBuilder::carrierOf(c) != c.body_ || t.lossyScale() != c.shapeScale_) {
        markDirty(c);
        return;
    }
    c.stamp_ = stamp;
    // A static collider is moved in place and a trigger's offset from its body is measured again,
    // but a solid one is part of the body's compound, so the body is rebuilt.
    if (!c.body_) {
        builder().placeStatic(c);
    } else if (c.isTrigger_) {
        builder().measureRidingTrigger(c);
    } else {
        c.body_->dirty_ = true;
    }
}

// Leaves b.stamp_ alone, so when only the pose changed, checkBodyPose still sees the difference
// later in the same prepare. If the scale goes from 1 to 2, the body and all its colliders are
// marked instead.
void PhysicsWorld::checkBodyScale(RigidBody& b) {
    // The body's own colliders sit on its transform, so only the body sees its scale change.
    if (b.dirty_ || !b.inWorld_ || poseStamp(b.transform()) == b.stamp_ ||
        b.transform().lossyScale() == b.scale_) {
        return;
    }
    b.dirty_ = true;
    for (Collider* c : colliders_) {
        if (c->body_ == &b) {
            markDirty(*c);
        }
    }
}

void PhysicsWorld::checkBodyPose(RigidBody& b) {
    if (!b.inWorld_) {
        return;
    }
    const Transform& bt = b.transform();
    const std::uint64_t stamp = poseStamp(bt);
    if (stamp == b.stamp_) {
        return;
    }
    b.stamp_ = stamp;
    builder().placeBody(b);
}

// ---- stepping -----------------------------------------------------------------------------------------

void PhysicsWorld::fixedStep(float dt) {
    prepare();
    // Fetched after prepare, which may have replaced the world; an earlier reference would dangle.
    btDiscreteDynamicsWorld& world = bullet_->world();
    // Walks by index because a listener added during the call may reallocate the vector.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        listeners_[i]->beforeStep(dt);
    }
    // Runs after beforeStep, so forces a listener queues on a body there still count in this step.
    for (RigidBody* b : bodies_) {
        if (b->inWorld_) {
            b->applyPending(dt);
        }
    }
    // Zero substeps makes Bullet take one step of exactly dt. With its defaults, a dt of 0.02
    // would advance 1/60 and carry the rest over.
    world.stepSimulation(dt, 0);
    for (RigidBody* b : bodies_) {
        if (b->inWorld_) {
            b->afterStep();
            // Triggers riding on a body are placed after its afterStep, so the overlaps gathered
            // below use the new poses.
            builder().placeTriggers(*b);
        }
    }
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        listeners_[i]->afterStep(dt);
    }
    ContactGatherer::solidContacts(bullet_->dispatcher(), contacts_);
    ContactGatherer::triggerOverlaps(world, contacts_);
    // Comes last because callbacks may remove colliders and bodies, which would upset the loops
    // and the contact gathering above.
    contacts_.dispatch();
}

// ---- queries ------------------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                TriggerHits triggers) {
    const Vector3 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (dir == Vector3::zero() || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    prepare();
    const btVector3 from = toBullet(origin);
    // An infinite maxDistance becomes 10000: from the origin along (0, 0, 5), the ray ends at (0,
    // 0, 10000).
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
    // The last argument is the one difference from raycast: true keeps every hit, not just the
    // closest.
    RayHitCollector collector(from, to, layerMask, triggers, true);
    RayCaster::cast(bullet_->world(), from, to, collector);
    return collector.sortedHits();
}

} // namespace engine
