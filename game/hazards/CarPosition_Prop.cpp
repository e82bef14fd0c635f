#include "game/hazards/CarPosition_Prop.h"

#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/util/Log.h"
#include "game/hazards/CarContact.h"
#include "game/level/UIController.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/PlayerCar.h"

#include <cmath>

namespace game {

// Off the rounded path the car stands on its lane again: upright and held there as while driving, as
// the opponent is held once it reaches its lane. Left free, or frozen leaning, it comes down on its
// side at the next landing.
void CarPosition_Prop::settle(engine::Entity& car) {
    auto* rb = car.getComponent<engine::RigidBody>();
    if (!rb) {
        return;
    }
    const engine::Vector3 f = car.transform().forward();
    const float pitch = std::atan2(-f.y, f.z) * engine::math::kRad2Deg;
    car.transform().setRotation(engine::Quaternion::euler(pitch, 0.0f, 0.0f));
    const engine::Vector3 spin = rb->angularVelocity();
    rb->setAngularVelocity(engine::Vector3::right() * engine::Vector3::dot(spin, engine::Vector3::right()));
    rb->setConstraints(PlayerCar::kDrivingConstraints);
}

void CarPosition_Prop::OnTriggerEnter(engine::Collider& other) {
    if (!CarContact::isCar(other) || !inside_.enter(other)) {
        return;
    }
    const float x = transform().position().x;
    if (PlayerCar* car = CarContact::player(other)) {
        car->lerping(true, x);
        car->ChangeCameraState(InRoundedPath, _centerpointGm.get());
        if (UIController* hud = UIController::Instance()) {
            hud->_inRoundedPath = InRoundedPath;
        }
        engine::Log::info(InRoundedPath ? "Inprob :" : " Not Inprob :");
        if (!InRoundedPath) {
            settle(car->entity());
        }
        return;
    }
    if (AiController* ai = CarContact::opponent(other)) {
        ai->lerping(true, x);
    } else if (const engine::RigidBody* rb = CarContact::body(other);
               !InRoundedPath && rb && rb->constraints() != PlayerCar::kDrivingConstraints) {
        // A car driven by neither controller (the track rig's) gets its driving plane back after a
        // shaking section took it away.
        settle(CarContact::car(other));
    }
}

void CarPosition_Prop::OnTriggerExit(engine::Collider& other) {
    if (CarContact::isCar(other)) {
        inside_.exit(other);
    }
}

} // namespace game
