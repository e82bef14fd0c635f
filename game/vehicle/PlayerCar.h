#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RigidBodyConstraints.h"

#include <array>
#include <cstdint>

namespace engine {
class ParticleSystem;
class RigidBody;
class Slider;
class VehicleController;
} // namespace engine

namespace game {

class CarRotate;
class HealthScript;
class UIController;

/// What the game adds around the player's driving: progress toward the end, the wrong-direction
/// warning, exhaust and boost effects, the camera states on bridges, rounded paths and side lanes, lane
/// snapping, the sky rotation and the crusher ending.
class PlayerCar : public engine::Component {
public:
    /// While driving the car keeps to the road's vertical plane and only pitches.
    static constexpr engine::RigidBodyConstraints kDrivingConstraints =
        engine::RigidBodyConstraints::FreezePositionX | engine::RigidBodyConstraints::FreezeRotationY |
        engine::RigidBodyConstraints::FreezeRotationZ;

    engine::Ref<engine::VehicleController> rcar;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<CarRotate> carRotate;
    engine::Ref<HealthScript> _healthScript;
    engine::Ref<game::UIController> _uicontroller;
    engine::Ref<engine::Slider> _dist_Slider;
    /// The end marker of the player's track.
    engine::Ref<engine::Entity> _tr_endRPob;
    engine::Ref<engine::Entity> _final_prob;
    /// The start marker of the player's track: the progress bar is empty there.
    engine::Ref<engine::Entity> _tr_startProb;
    /// Share of the track covered, 0 at the start marker and 1 at the end marker.
    float dist = 0.0f;
    float wrongDirectionOpeningTime = 0.0f;
    float wrongDirectionClosingTime = 0.0f;
    float _car_X_Positon = 0.0f;
    float positionX = 0.0f;
    bool lerp = false;
    std::int32_t cameraState = 1;
    float NosFill = 1.0f;
    bool nos = false;
    float skyBoxSpeed = 1.0f;
    engine::Ref<engine::ParticleSystem> part_accelerator;
    engine::Ref<engine::ParticleSystem> part_accelerator2;
    engine::Ref<engine::ParticleSystem> part_Nos;
    engine::Ref<engine::ParticleSystem> part_Nos2;
    engine::Vector3 _eularAngles{};

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void Accelerator(bool pressed, bool boost);
    void Nos(bool flag);
    void SliderChange(float value);
    void CameraForBridge();
    void CameraForRoad();
    void ChangeCameraAngle(bool flag);
    void ChangeCameraState(std::int32_t state);
    void ChangeCameraState(bool rounded, engine::Entity* target);
    void lerping(bool flag, float x);
    void CurrRotation();
    void LevelComplete1();

private:
    void crush();
};

} // namespace game
