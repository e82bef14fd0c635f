#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "game/hazards/HazardTiming.h"

#include <cstdint>
#include <vector>

namespace engine {
class MeshRenderer;
class ParticleSystem;
class RigidBody;
class Slider;
class VehicleController;
} // namespace engine

namespace game {

class CarRotate;

/// What the opponent's upper rotation sensor touches.
enum class StuntCheck1 { hitWithUperCol = 0, hitWithDownCol = 1, notHit = 2 };
/// What the opponent's lower rotation sensor touches.
enum class StuntCheck2 { hitWithUperCol = 0, hitWithDownCol = 1, notHit = 2 };

/// The opponent's driver in Racing: full throttle from the start signal, lane and heading kept by
/// snapping, air pitch steered to the ground two rays see (the two rotation sensors decide when a ray
/// is lost), and a timed boost the player's boost press arms. It waits for presses and barriers as a
/// careful driver does, and its top speed follows its engine torque, so the track's torque zones speed
/// it up or slow it down even at full pace.
class AiController : public engine::Component {
public:
    /// Distance from the end marker below which an armed boost no longer pushes.
    static constexpr float kBoostMinDistance = 450.0f;
    /// Steepest ground slope the nose is steered to in the air, radians.
    static constexpr float kMaxLandingPitch = 0.7f;
    /// Height above the ground the rays see from which the nose follows the flight path instead, metres,
    /// and the steepest climb it follows, radians.
    static constexpr float kNearGround = 6.0f;
    static constexpr float kMaxFlightPitch = 0.45f;
    /// Air spin per radian of pitch error, and its cap, radians per second.
    static constexpr float kPitchRate = 4.0f;
    static constexpr float kMaxAirSpin = 5.0f;

    /// The car's vehicle-physics controller, found when the component wakes.
    engine::Ref<engine::VehicleController> rcar;
    /// The same controller, configured; `Stop` uses it (the car's own when left unset).
    engine::Ref<engine::VehicleController> _carController;
    /// The car's rigid body (the car's own when left unset).
    engine::Ref<engine::RigidBody> _rb;
    /// The car's air control, found when the component wakes.
    engine::Ref<CarRotate> cr;
    /// Throttle allowed.
    bool _canMove = false;
    /// The lane's x.
    float _car_X_Positon = 0.0f;
    /// Target x of a side-lane move.
    float positionX = 0.0f;
    /// A side-lane move is under way.
    bool lerp = false;
    /// Side-lane move rate, per second.
    float Speed = 5.0f;
    /// The end marker of the opponent's own track copy; the progress is measured to it.
    engine::Ref<engine::Entity> _tr_endRPob;
    /// The start marker of that copy: the bar is empty there.
    engine::Ref<engine::Entity> _tr_startProb;
    /// The HUD's opponent progress bar.
    engine::Ref<engine::Slider> _dist_Slider;
    /// Straight-line distance to the end marker at the last step.
    float dist_player_endProb = 0.0f;
    /// The opponent has finished.
    bool _LvlComplete = false;
    /// The opponent is racing; the end trigger clears it.
    bool istart = false;
    /// Boost armed by the player's boost press.
    bool _nos = false;
    /// Boost push per physics step, newtons.
    float boostSpeedLimit = 50000.0f;
    /// Boost duration, seconds.
    float Nos_time = 1.0f;
    /// Boost time used.
    float _n_time_counter = 0.0f;
    /// Top speed and engine torque of the level's pace; another torque moves the top speed with the
    /// square root of the ratio, as drag grows with the square of speed. No pace (0) leaves the top
    /// speed alone.
    float _paceKmh = 0.0f;
    float _paceTorque = 0.0f;
    /// Wait for presses and barriers to clear; off, it drives straight into them.
    bool watchHazards = true;
    /// Air pitch control on.
    bool CanAiRotate = true;
    /// Front and rear ground ray origins.
    engine::Ref<engine::Entity> _checkGround1;
    engine::Ref<engine::Entity> _checkGround2;
    /// Layers the ground rays see.
    std::uint32_t groundLayers = 0;
    /// Last ground hits under the front and rear origins; zero when none.
    engine::Vector3 front_ray;
    engine::Vector3 back_ray;
    /// Ground slope under the car, degrees.
    float angle2 = 0.0f;
    /// Upper and lower rotation sensor states.
    StuntCheck1 _stuntCheck1 = StuntCheck1::notHit;
    StuntCheck2 _stuntCheck2 = StuntCheck2::notHit;
    /// Exhaust played at the start.
    engine::Ref<engine::ParticleSystem> _gas_particle;
    /// Renderers the look operations change.
    std::vector<engine::Ref<engine::MeshRenderer>> _meshRenderers;
    engine::Ref<engine::MeshRenderer> _skinMeshRenderer;
    /// Shader and alpha of the look operations.
    engine::Material::Shader _Shader = engine::Material::Shader::Unlit;
    float _TransPerencyValue = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    /// Starts a side-lane move to `x` (or ends one); the lane becomes `x`.
    void lerping(bool flag, float x);
    /// Throttle and brake off.
    void Stop();
    /// Sets the upper sensor's state; `down` wins over `up`.
    void StuntCheck1Hit(bool up, bool down);
    /// Sets the lower sensor's state; `down` wins over `up`.
    void StuntCheck2Hit(bool up, bool down);
    /// The opponent has finished: brakes for a second and tells the level.
    void LvlComlete();
    /// Full throttle, no brake.
    void RaceStart();
    /// Throttle input.
    void Gas(float value);
    /// Brake input.
    void Break(float value);
    /// Air rotate input.
    void RotateAngelCar(float value);
    /// Writes the opponent progress bar.
    void SliderChange(float value);
    /// Gives every look material `_Shader`.
    void SettingMaterialShaders();
    /// Gives every look material the alpha `_TransPerencyValue`.
    void SettingTransparencyOfEnemy();

private:
    void airPitch();
    bool groundHit(const engine::Entity* origin, engine::Vector3& point) const;
    void sensorDecision();
    void steerPitch(float target);
    void keepLane(float dt);
    void drive(engine::VehicleController& car);
    void followTorque(engine::VehicleController& car) const;
    void boost(float distance, float dt);
    std::vector<engine::Material*> lookMaterials();
    void setRotate(float value);

    HazardTiming hazards_;
    HazardTiming::Pedal feet_ = HazardTiming::Pedal::Gas;
};

} // namespace game
