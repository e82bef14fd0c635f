/*
 * Swaps the car's constraints for a looser set that leaves roll, pitch, height and forward motion
 * free. It runs for each collider that enters, and the looser set stays after the car leaves,
 * until other code such as CarPosition_Prop::settle replaces it.
 */
#include "game/hazards/CarShakingHurdles.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/hazards/CarContact.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

void CarShakingHurdles::OnTriggerEnter(engine::Collider& other) {
    if (!CarContact::isCar(other)) {
        return;
    }
    if (engine::RigidBody* rb = CarContact::body(other)) {
        rb->setConstraints(engine::RigidBodyConstraints::None);
        rb->setConstraints(engine::RigidBodyConstraints::FreezePositionX |
                           engine::RigidBodyConstraints::FreezeRotationY);
    }
    if (PlayerCar* car = CarContact::player(other)) {
        car->CurrRotation();
    }
}

} // namespace game
