/*
 * Replaces the constraints of a car that enters, holding its x position and its turn about y, and
 * then calls CurrRotation on the player's car. No count per car is kept, so a second collider
 * entering repeats both steps.
 */
#include "game/hazards/CarShakingHurdles.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/CarContact.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

void CarShakingHurdles::OnTriggerEnter(engine::Collider& other) {
    if (!CarContact::isCar(other)) {
        return;
    }
    if (engine::Rigidbody* rb = CarContact::body(other)) {
        rb->setConstraints(engine::RigidbodyConstraints::None);
        rb->setConstraints(engine::RigidbodyConstraints::FreezePositionX |
                           engine::RigidbodyConstraints::FreezeRotationY);
    }
    if (PlayerCar* car = CarContact::player(other)) {
        car->CurrRotation();
    }
}

} // namespace game
