/*
 * Forwards each static call to the physics world of the running engine, which is looked up anew
 * every time, so nothing is cached here. Ray queries go through the world's own casts, which bring
 * Bullet up to date first, so they see objects moved since the last step.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, TriggerHits triggers) {
    const auto found = PhysicsWorld::current().raycast(origin, direction, maxDistance, layerMask, triggers);
    // On a miss `hit` keeps whatever the caller had in it, so it means something only after a true
    // result.
    if (found) {
        hit = *found;
    }
    return found.has_value();
}

bool Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      std::uint32_t layerMask, TriggerHits triggers) {
    return PhysicsWorld::current().raycast(origin, direction, maxDistance, layerMask, triggers).has_value();
}

std::vector<RaycastHit> Physics::raycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            TriggerHits triggers) {
    return PhysicsWorld::current().raycastAll(origin, direction, maxDistance, layerMask, triggers);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::current().setIgnoreLayers(a, b, ignore);
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld::current().layers().ignores(a, b);
}

Vector3 Physics::gravity() {
    return PhysicsWorld::current().gravity();
}

void Physics::setGravity(const Vector3& g) {
    PhysicsWorld::current().setGravity(g);
}

} // namespace engine
