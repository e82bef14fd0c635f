/*
 * Controls the car's pitch in the air, once per physics step. Rotate only stores the input;
 * FixedUpdate then hands a non-zero input to push, while a zero one leaves the car to the
 * automatic torque and damp. Spin is measured about the car's right axis, and the climb damping is
 * added in both cases. The flight timer and the tyre tap run only with zero input, on a car that
 * has a PlayerCar.
 */
#include "game/vehicle/CarRotate.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/vehicle/PlayerCar.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using Wheel = engine::VehicleController::Wheel;

// Local pitch from which the automatic torque turns the other way (nose well up).
constexpr float kPitchTurnover = 300.0f;
// Air time after which the next landing taps the tyres.
constexpr float kTyreTapAirTime = 0.8f;

bool grounded(const engine::VehicleController& car, Wheel slot) {
    const engine::WheelCollider* w = car.wheel(slot);
    return w && w->isGrounded();
}

} // namespace

void CarRotate::Start() {
    engine::Entity& go = entity();
    rcar = go.getComponent<engine::VehicleController>();
    rgbody = go.getComponent<engine::RigidBody>();
    _playerCar = go.getComponent<PlayerCar>();
    _defultRot = transform().localRotation();
}

void CarRotate::FixedUpdate() {
    engine::RigidBody* body = rgbody.get();
    // Switching CanRotateCar off also suspends the climb damping and the tyre tap.
    if (!CanRotateCar || !body) {
        return;
    }
    const float dt = engine::Engine::current().time().fixedDeltaTime();
    const bool inAir = airborne();
    const bool player = _playerCar.get() != nullptr;
    const engine::Vector3 right = transform().right();
    if (rotateangle == 0.0f) {
        if (!inAir) {
            if (player) {
                if (_playTireSound && tiretapSound) {
                    tiretapSound->play();
                }
                // Cleared on the ground so that one flight gives one tap.
                _playTireSound = false;
                _inAirtimer = 0.0f;
            }
        } else {
            const float pitch = transform().localEulerAngles().x;
            // Euler angles lie in [0, 360): a pitch of 350 gives +1, one of 280 gives -1.
            const float sign = pitch < kPitchTurnover ? -1.0f : 1.0f;
            body->addTorque(right * (sign * SpeedRotation * dt));
            damp(*body, right, dt);
            if (player) {
                _inAirtimer += dt;
                if (_inAirtimer > kTyreTapAirTime) {
                    _playTireSound = true;
                }
            }
        }
    } else if (inAir) {
        push(*body, right, dt);
    }
    if (inAir && body->velocity().y > 0.0f) {
        body->addForce(engine::Vector3::up() * (-climbDamping * dt));
    }
}

void CarRotate::push(engine::RigidBody& body, const engine::Vector3& right, float dt) const {
    float change = rotateangle * car_Rot_Speed_WithVelocity * dt;
    if (spinCap > 0.0f) {
        // Pushing with the spin stops at the cap; pushing against it always brakes.
        const float spin = engine::Vector3::dot(body.angularVelocity(), right);
        if (change * spin > 0.0f) {
            // Room never drops below zero, so a spin already past the cap is left alone, not
            // braked. With a cap of 2, a spin of 1.95 and a change of 0.08, only 0.05 is added.
            const float room = std::max(spinCap - std::fabs(spin), 0.0f);
            change = std::copysign(std::min(std::fabs(change), room), change);
        }
    }
    body.addTorque(right * change, engine::ForceMode::VelocityChange);
}

void CarRotate::damp(engine::RigidBody& body, const engine::Vector3& right, float dt) const {
    if (releaseDamping <= 0.0f) {
        return;
    }
    const float spin = engine::Vector3::dot(body.angularVelocity(), right);
    // The exponential share stays below 1, so damping cannot reverse the spin. At a rate of 5 and
    // a 0.02 s step, about 9.5 % goes.
    body.addTorque(right * (-spin * (1.0f - std::exp(-releaseDamping * dt))),
                   engine::ForceMode::VelocityChange);
}

void CarRotate::Rotate(float value) {
    rotateangle = value;
}

void CarRotate::CarBalancing() {
    if (rgbody) {
        rgbody->moveRotation(_defultRot);
    }
}

bool CarRotate::airborne() const {
    const engine::VehicleController* car = rcar.get();
    // Without a controller the car counts as grounded, yet a missing wheel counts as off the
    // ground.
    return car && !grounded(*car, Wheel::RearLeft) && !grounded(*car, Wheel::FrontRight);
}

} // namespace game
