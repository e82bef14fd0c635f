#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace engine {
class AudioSource;
class RigidBody;
class VehicleController;
} // namespace engine

namespace game {

class PlayerCar;

/// Air control: turns the rotate input into pitch torque while the car is airborne, pitches it back
/// automatically, damps every climb and plays the tyre tap on landing (player car only).
class CarRotate : public engine::Component {
public:
    /// Downward force per second of step time that damps every climb, newtons per second.
    static constexpr float kClimbDamping = 900000.0f;

    /// This car's climb damping, newtons per second of step time.
    float climbDamping = kClimbDamping;
    float rotateangle = 0.0f;
    float car_Rot_Speed_WithVelocity = 4.0f;
    float SpeedRotation = 2000.0f;
    /// Pitch rate the rotate input stops pushing at, rad/s; 0 leaves it to the body's own limit.
    float spinCap = 0.0f;
    /// How fast the pitch rate dies away in the air once the rotate input is let go, 1/s; 0 keeps the
    /// spin going. A short press then nudges the pitch instead of starting a spin that never stops.
    float releaseDamping = 0.0f;
    bool CanRotateCar = true;
    engine::Ref<engine::VehicleController> rcar;
    engine::Ref<engine::RigidBody> rgbody;
    engine::Ref<PlayerCar> _playerCar;
    engine::Quaternion _defultRot;
    float _inAirtimer = 0.0f;
    bool _playTireSound = false;
    engine::Ref<engine::AudioSource> tiretapSound;

    void Start() override;
    void FixedUpdate() override;

    void Rotate(float value);
    void CarBalancing();
    /// Neither the rear-left nor the front-right wheel touches the ground.
    bool airborne() const;

private:
    void push(engine::RigidBody& body, const engine::Vector3& right, float dt) const;
    void damp(engine::RigidBody& body, const engine::Vector3& right, float dt) const;
};

} // namespace game
