/*
 * Filters and stores the hits Bullet reports while it casts a ray. Objects are screened in
 * needsCollision, then addSingleResult matches each reported hit to its collider and turns it into
 * a RaycastHit. The fraction handed back steers the cast: shrinking it drops farther hits, leaving
 * it alone lets them through. Hits are read once the cast is over.
 */
#include "engine/physics/RayHitCollector.h"

#include "engine/core/Entity.h"
#include "engine/physics/BulletLink.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {

RayHitCollector::RayHitCollector(const btVector3& from, const btVector3& to, std::uint32_t layerMask,
                                 TriggerHits triggers, bool keepAll, const RigidBody* ignore)
    : from_(from), to_(to), layerMask_(layerMask), triggers_(triggers), keepAll_(keepAll), ignore_(ignore) {}

bool RayHitCollector::accepts(const Collider& c) const {
    if (triggers_ == TriggerHits::Ignore && c.isTrigger()) {
        return false;
    }
    // Bit n of the mask admits layer n: mask 5 passes layers 0 and 2.
    return (layerMask_ & (1u << c.entity().layer())) != 0;
}

bool RayHitCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (ignore_ && BulletLink::body(object) == ignore_) {
        return false;
    }
    // A lone collider can be judged now; a body's children are judged one by one in addSingleResult.
    const Collider* single = BulletLink::collider(object, -1);
    return !single || accepts(*single);
}

btScalar RayHitCollector::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    // For a compound, Bullet reports the child index in the triangle slot.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = BulletLink::collider(result.m_collisionObject, child);
    if (!c || !accepts(*c)) {
        // A rejected hit leaves the fraction as it was, so it cannot hide a collider behind it.
        return m_closestHitFraction;
    }
    btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                          : result.m_collisionObject->getWorldTransform().getBasis() *
                                                result.m_hitNormalLocal;
    const btVector3 along = to_ - from_;
    // A normal pointing along the ray is turned back towards its start.
    if (normal.dot(along) > 0.0f) {
        normal = -normal;
    }
    normal.safeNormalize();
    RaycastHit hit;
    hit.point = fromBullet(from_.lerp(to_, result.m_hitFraction));
    hit.normal = fromBullet(normal);
    hit.distance = along.length() * result.m_hitFraction;
    hit.collider = c;
    hit.rigidBody = BulletLink::body(result.m_collisionObject);
    if (keepAll_) {
        found_.push_back(Found{result.m_hitFraction, hit});
        // The unchanged fraction keeps near hits from cutting off farther ones.
        return m_closestHitFraction;
    }
    // Each accepted hit replaces the last, which relies on the caster reporting only hits nearer
    // than m_closestHitFraction.
    found_.assign(1, Found{result.m_hitFraction, hit});
    m_collisionObject = result.m_collisionObject;
    m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
}

std::vector<RaycastHit> RayHitCollector::sortedHits() {
    // Hits arrive in no order of distance; equal fractions keep their order of arrival.
    std::stable_sort(found_.begin(), found_.end(),
                     [](const Found& a, const Found& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> out;
    out.reserve(found_.size());
    for (const Found& f : found_) {
        out.push_back(f.hit);
    }
    return out;
}

} // namespace engine
