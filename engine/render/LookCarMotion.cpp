/*
 * Moves a car along z by formula: over flat ground, up a straight ramp, through a ballistic arc
 * and back to the start. Each Update runs either the airborne or the ground step, as airborne_
 * says, then checks for a restart, and only then writes the transform, so a restart shows in the
 * same frame. The dust rate and wheel spin come last because they depend on the state that step
 * left behind.
 */
#include "engine/render/LookCarMotion.h"

#include "engine/core/Engine.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr int kLandingDust = 60;
} // namespace

void LookCarMotion::Start() {
    restart();
}

void LookCarMotion::restart() {
    position_ = {0.0f, 0.0f, startZ};
    forwardSpeed_ = speed;
    verticalSpeed_ = 0.0f;
    airborne_ = false;
    if (dust) {
        dust->clear();
    }
}

float LookCarMotion::surfaceHeight(float z) const {
    // The height falls straight from rampHeight to 0 past rampEnd. With the defaults, z = 46 gives
    // 6 / 12 * 3.5 = 1.75.
    if (z < rampStart || z > rampEnd) {
        return 0.0f;
    }
    return (z - rampStart) / (rampEnd - rampStart) * rampHeight;
}

void LookCarMotion::Update() {
    const float dt = Engine::current().time().deltaTime();
    // While time stands still the pose, dust and wheels keep their last state.
    if (dt <= 0.0f) {
        return;
    }
    const float slope = rampHeight / (rampEnd - rampStart);
    float pitch = 0.0f;
    if (airborne_) {
        verticalSpeed_ -= kGravity * dt;
        position_.z += forwardSpeed_ * dt;
        position_.y += verticalSpeed_ * dt;
        // Follows the flight direction at 60 percent of its angle; a negative pitch lifts the
        // nose, as on the ramp.
        pitch = -std::atan2(verticalSpeed_, forwardSpeed_) * math::kRad2Deg * 0.6f;
        if (position_.y <= surfaceHeight(position_.z)) {
            // A step can end below the ground, so the car is put back on it.
            position_.y = surfaceHeight(position_.z);
            airborne_ = false;
            forwardSpeed_ = speed;
            if (dust) {
                dust->emit(kLandingDust);
            }
        }
    } else {
        const bool onRamp = position_.z >= rampStart && position_.z <= rampEnd;
        // The speed is measured along the surface, so on the ramp z gets only the horizontal
        // share: with the defaults 22 * 0.96 = 21.12.
        position_.z += speed * dt * (onRamp ? std::cos(std::atan(slope)) : 1.0f);
        // onRamp was taken before the move, so this catches the step that crosses the lip.
        if (onRamp && position_.z > rampEnd) {
            // Off the lip with the ramp's climb as vertical speed.
            const float angle = std::atan(slope);
            forwardSpeed_ = speed * std::cos(angle);
            verticalSpeed_ = speed * std::sin(angle);
            position_.y = rampHeight;
            airborne_ = true;
            if (takeOffBurst) {
                takeOffBurst->play();
            }
        } else {
            position_.y = surfaceHeight(position_.z);
            pitch = position_.z >= rampStart && position_.z <= rampEnd ? -std::atan(slope) * math::kRad2Deg
                                                                       : 0.0f;
        }
    }
    if (position_.z > restartZ) {
        restart();
    }
    transform().setPositionAndRotation(position_, Quaternion::euler(pitch, 0.0f, 0.0f));

    if (dust) {
        dust->rateOverTime = airborne_ ? 0.0f : 45.0f;
    }
    // Distance over radius is the turn in radians. A restart leaves this angle alone, so the
    // wheels do not jump.
    wheelAngle_ = std::fmod(
        wheelAngle_ + (airborne_ ? 0.5f : 1.0f) * speed * dt / wheelRadius * math::kRad2Deg, 360.0f);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (wheels[i]) {
            const Quaternion side = Quaternion::euler(0.0f, i % 2 == 0 ? 180.0f : 0.0f, 0.0f);
            // Left wheels are turned round, so they spin the other way in their own frame.
            const float spin = i % 2 == 0 ? -wheelAngle_ : wheelAngle_;
            wheels[i]->transform().setLocalRotation(side * Quaternion::euler(spin, 0.0f, 0.0f));
        }
    }
}

} // namespace engine
