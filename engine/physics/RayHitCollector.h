#pragma once

#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerHits.h"

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

namespace engine {

class RigidBody;

/// Gathers ray hits on the colliders that pass a layer mask and the trigger rule, judging each compound
/// child by its own collider. Keeps the closest hit, or every hit.
class RayHitCollector : public btCollisionWorld::RayResultCallback {
public:
    /// `ignore` skips every collider of that rigid body (a vehicle's own chassis).
    RayHitCollector(const btVector3& from, const btVector3& to, std::uint32_t layerMask, TriggerHits triggers,
                    bool keepAll, const RigidBody* ignore = nullptr);

    /// The hits found, nearest first once sorted by `sortedHits`.
    std::vector<RaycastHit> sortedHits();
    /// The closest hit's fraction of the ray, 1 when nothing was hit.
    float closestFraction() const { return m_closestHitFraction; }

    /// Bullet's hooks: whether to test an object at all, and one hit on it.
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

private:
    struct Found {
        float fraction;
        RaycastHit hit;
    };
    bool accepts(const Collider& c) const;

    btVector3 from_;
    btVector3 to_;
    std::uint32_t layerMask_;
    TriggerHits triggers_;
    bool keepAll_;
    const RigidBody* ignore_;
    std::vector<Found> found_;
};

} // namespace engine
