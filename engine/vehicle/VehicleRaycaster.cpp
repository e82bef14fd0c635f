/*
 * Casts a wheel's ray through the engine's own ray code and copies the first sorted hit into
 * Bullet's result. Each cast also adds one entry to hits_, so the entry count follows the number
 * of rays since beginStep().
 */
#include "engine/vehicle/VehicleRaycaster.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/RayCaster.h"
#include "engine/physics/RayHitCollector.h"

namespace engine {

VehicleRaycaster::VehicleRaycaster(btCollisionWorld& world, const RigidBody& chassis, std::uint32_t layerMask)
    : world_(world), chassis_(chassis), layerMask_(layerMask) {}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    RayHitCollector collector(from, to, layerMask_, TriggerHits::Ignore, false, &chassis_);
    RayCaster::cast(world_, from, to, collector);
    const std::vector<RaycastHit> hits = collector.sortedHits();
    if (hits.empty()) {
        // A miss still takes a slot: if the second of four rays misses, hit(1) is null and hit(2)
        // stays the third ray's.
        hits_.push_back(nullptr);
        return nullptr;
    }
    result.m_hitPointInWorld = toBullet(hits.front().point);
    result.m_hitNormalInWorld = toBullet(hits.front().normal);
    result.m_distFraction = collector.closestFraction();
    hits_.push_back(hits.front().collider);
    return hits.front().collider;
}

} // namespace engine
