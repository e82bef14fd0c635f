#include "game/scenes/RigDriver.h"

#include "engine/core/Entity.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"

#include <cmath>

namespace game {

void RigDriver::Start() {
    if (auto* car = entity().getComponent<engine::VehicleController>()) {
        car->setThrottle(1.0f);
    }
}

void RigDriver::FixedUpdate() {
    auto* car = entity().getComponent<engine::VehicleController>();
    auto* body = entity().getComponent<engine::RigidBody>();
    if (!car || !body) {
        return;
    }
    for (const auto& w : car->wheels) {
        if (w && w->isGrounded()) {
            return;
        }
    }
    // Nose up means the forward axis points above the horizon; a positive turn about x pitches down.
    const engine::Vector3 f = transform().forward();
    const float tilt = std::atan2(f.y, std::sqrt(f.x * f.x + f.z * f.z));
    engine::Vector3 w = body->angularVelocity();
    w.x = pitchGain * tilt;
    body->setAngularVelocity(w);
}

} // namespace game
