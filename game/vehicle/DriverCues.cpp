/*
 * Watches the car each frame and plays the driver's poses from what it sees. Time off the ground
 * builds up until it counts as a stunt, rotation is then summed until touchdown, and landing hands
 * out the air time and picks the closing pose. A wreck is checked first and ends the frame's work.
 */
#include "game/vehicle/DriverCues.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/IK_Snap1.h"
#include "game/vehicle/IK_Snap_new.h"

#include <cmath>

namespace game {

void DriverCues::Start() {
    car_ = entity().getComponentInParent<engine::VehicleController>(true);
    body_ = entity().getComponentInParent<engine::RigidBody>(true);
    health_ = entity().getComponentInParent<HealthScript>(true);
}

bool DriverCues::grounded() const {
    const engine::VehicleController* car = car_.get();
    const engine::RigidBody* body = body_.get();
    // A car held still on a stage is not in the air, whatever its wheels find below them.
    if (!car || (body && body->isKinematic())) {
        // Without a car this also answers true, so no jump can start.
        return true;
    }
    for (std::size_t i = 0; i < engine::VehicleController::kWheelCount; ++i) {
        const engine::WheelCollider* w = car->wheel(static_cast<engine::VehicleController::Wheel>(i));
        if (w && w->isGrounded()) {
            return true;
        }
    }
    return false;
}

void DriverCues::takeOff() {
    flying_ = true;
    // The turn is summed only from here on, so rotation during the first 0.25 s off the ground
    // does not count towards a flip.
    turned_ = 0.0f;
    if (auto* older = entity().getComponent<IK_Snap1>()) {
        older->FlyPose_Active();
    } else if (auto* ik = entity().getComponent<IK_Snap_new>(); ik && ik->anim && !DriverIk::inStunt) {
        // The flag is shared by all drivers, so a second one taking off meanwhile skips the pose,
        // though its own jump is still tracked and landed.
        DriverIk::inStunt = true;
        ik->useIK = false;
        ik->anim->setBool("stunts", true);
    }
}

void DriverCues::land() {
    flying_ = false;
    if (landed) {
        // Needs the air time of the jump just ended, so `Update` zeroes `airborne_` only after
        // this method returns.
        landed(airborne_);
    }
    if (auto* older = entity().getComponent<IK_Snap1>()) {
        older->FlyPose_Deactive();
        older->EndAnimationFlyPose();
    } else if (auto* ik = entity().getComponent<IK_Snap_new>()) {
        ik->FlyPose_Deactive();
        if (turned_ >= kFlipDegrees) {
            ik->hands_In_The_Air();
            ik->hands_Down();
        }
    }
}

void DriverCues::Update() {
    const HealthScript* health = health_.get();
    auto* ik = entity().getComponent<IK_Snap_new>();
    if (health && health->destroyedObjects && health->destroyedObjects->activeInHierarchy() && !crashed_) {
        crashed_ = true;
        // The driver is gone with this; nothing after it runs.
        if (ik) {
            ik->CrashedIk();
        } else {
            entity().setActive(false);
        }
        return;
    }
    if (health && health->levelCompleted && !cheered_ && ik) {
        cheered_ = true;
        ik->hands_In_The_Air();
    }
    const float dt = engine::Engine::current().time().deltaTime();
    if (grounded()) {
        if (flying_) {
            land();
        }
        airborne_ = 0.0f;
        return;
    }
    airborne_ += dt;
    if (const engine::RigidBody* body = body_.get(); body && flying_) {
        const float spin = engine::Vector3::dot(body->angularVelocity(), transform().right());
        // Spin about the car's right axis, in radians per second, is summed without its sign, so
        // forward and backward turning add up. At a steady 5 rad/s for 1.2 s that is 6 rad, about
        // 344 degrees, which passes the 300 for a flip.
        turned_ += std::abs(spin) * dt * engine::math::kRad2Deg;
    }
    if (!flying_ && airborne_ >= kStuntAfter) {
        takeOff();
    }
}

} // namespace game
