/*
 * Sets a car's velocity once as it enters the strip. CarPresence reduces the car's several
 * colliders to one arrival, and CarContact finds the body and tells the opponent from the player.
 * The new velocity replaces the old one, so sideways and vertical speed are lost.
 */
#include "game/hazards/ApplyForceInCar.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/hazards/CarContact.h"

namespace game {

namespace {
// With force at 40, the player leaves at 40 and the opponent at 20.
constexpr float kOpponentShare = 0.5f;
} // namespace

void ApplyForceInCar::OnTriggerEnter(engine::Collider& other) {
    if (!CarContact::isCar(other) || !inside_.enter(other)) {
        return;
    }
    engine::RigidBody* rb = CarContact::body(other);
    if (!rb) {
        return;
    }
    if (CarContact::isOpponent(other)) {
        rb->setVelocity(engine::Vector3::zero());
        rb->setVelocity(engine::Vector3::forward() * (force * kOpponentShare));
        return;
    }
    rb->setVelocity(engine::Vector3::forward() * force);
}

void ApplyForceInCar::OnTriggerExit(engine::Collider& other) {
    // Every car collider that leaves must be counted out, or the car would still count as inside
    // and its next pass would do nothing.
    if (CarContact::isCar(other)) {
        inside_.exit(other);
    }
}

} // namespace game
