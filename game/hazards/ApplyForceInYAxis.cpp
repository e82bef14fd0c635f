/*
 * Pushes a car up and along world forward for as long as its colliders stay in the zone. Nothing
 * is counted per car, so the push grows with the colliders inside: with ForceInUp at 1000, two
 * colliders add 500 each, 1000 a step.
 */
#include "game/hazards/ApplyForceInYAxis.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/hazards/CarContact.h"

namespace game {

void ApplyForceInYAxis::OnTriggerStay(engine::Collider& other) {
    if (!CarContact::isCar(other)) {
        return;
    }
    if (engine::RigidBody* rb = CarContact::body(other)) {
        rb->addForce(engine::Vector3::up() * (ForceInUp * 0.5f));
        rb->addForce(engine::Vector3::forward() * (ForceInZ * 0.5f));
    }
}

} // namespace game
