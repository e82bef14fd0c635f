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

    float rotateangle = 0.0f;
    float car_Rot_Speed_WithVelocity = 4.0f;
    float SpeedRotation = 2000.0f;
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
};

} // namespace game
