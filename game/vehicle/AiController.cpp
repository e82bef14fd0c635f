#include "game/vehicle/AiController.h"

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"
#include "engine/util/Log.h"
#include "engine/vehicle/VehicleController.h"
#include "game/level/GameManagerScript.h"
#include "game/level/TrackProgress.h"
#include "game/vehicle/CarRotate.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kRayLength = 500.0f;
constexpr float kLaneTolerance = 0.5f;
constexpr float kLaneArrival = 0.1f;
// Cosine of the 5 degrees the heading may stray before it is put back.
const float kHeadingCos = std::cos(5.0f * engine::math::kDeg2Rad);
constexpr float kBrakeHold = 1.0f;

using engine::RigidBodyConstraints;
} // namespace

void AiController::Awake() {
    engine::Entity& go = entity();
    rcar = go.getComponent<engine::VehicleController>();
    cr = go.getComponent<CarRotate>();
    if (!_carController) {
        _carController = rcar;
    }
    if (!_rb) {
        _rb = go.getComponent<engine::RigidBody>();
    }
}

// Switched on at the start signal, where the car stands on its lane.
void AiController::OnEnable() {
    _canMove = true;
    istart = true;
    _car_X_Positon = transform().position().x;
    hazards_.begin();
    if (engine::ParticleSystem* gas = _gas_particle.get()) {
        gas->play();
    }
}

void AiController::FixedUpdate() {
    const GameManagerScript* level = GameManagerScript::Instance();
    if (!level || !level->gameStart) {
        return;
    }
    const float dt = engine::Engine::current().time().fixedDeltaTime();
    if (CanAiRotate) {
        airPitch();
    }
    keepLane(dt);

    const engine::Entity* end = _tr_endRPob.get();
    const engine::Entity* start = _tr_startProb.get();
    const float distance =
        end ? engine::Vector3::distance(transform().position(), end->transform().position()) : 0.0f;
    // The bar fills along the opponent's own track copy, from its pad to its finish, as the player's does.
    const float full = _dist_Slider ? _dist_Slider->maxValue() : 0.0f;
    const float covered = start && end ? trackProgress(transform().position(), start->transform().position(),
                                                       end->transform().position())
                                       : 0.0f;
    if (_LvlComplete) {
        SliderChange(full);
    } else {
        SliderChange(full * covered);
        if (engine::VehicleController* car = rcar.get()) {
            drive(*car);
        }
    }
    boost(distance, dt);
}

// Full throttle, except where a press or a barrier ahead is closed: then it brakes to stop short of it,
// or, stopped, takes both feet off (a brake held at a standstill would select reverse).
void AiController::drive(engine::VehicleController& car) {
    followTorque(car);
    if (!_canMove) {
        car.setThrottle(0.0f);
        car.setBrake(0.0f);
        return;
    }
    // Stopped at the finish, the brake it was stopped with stays on.
    if (!istart) {
        car.setThrottle(1.0f);
        return;
    }
    const engine::RigidBody* body = _rb.get();
    feet_ = watchHazards && body ? hazards_.advise(entity(), *body, engine::Engine::current().time().time())
                                 : HazardTiming::Pedal::Gas;
    car.setThrottle(feet_ == HazardTiming::Pedal::Gas ? 1.0f : 0.0f);
    car.setBrake(feet_ == HazardTiming::Pedal::Brake ? 1.0f : 0.0f);
}

// A top speed lowered in the air would brake the car in flight and drop it short of the landing, so it
// only falls on the ground.
void AiController::followTorque(engine::VehicleController& car) const {
    if (_paceKmh <= 0.0f || _paceTorque <= 0.0f) {
        return;
    }
    const float top = _paceKmh * std::sqrt(std::max(car.engineTorque, 0.0f) / _paceTorque);
    const CarRotate* rotate = cr.get();
    if (top > car.maxSpeed || !rotate || !rotate->airborne()) {
        car.maxSpeed = top;
    }
}

void AiController::keepLane(float dt) {
    engine::RigidBody* body = _rb.get();
    engine::Vector3 p = transform().position();
    if (lerp) {
        p.x = engine::math::lerp(p.x, positionX, Speed * dt);
        if (p.x > positionX - kLaneArrival) {
            p.x = positionX;
            if (body) {
                body->setConstraints(RigidBodyConstraints::FreezePositionX |
                                     RigidBodyConstraints::FreezeRotationY |
                                     RigidBodyConstraints::FreezeRotationZ);
            }
            lerp = false;
        }
        transform().setPosition(p);
    }
    if (lerp) {
        return;
    }
    if (std::abs(p.x - _car_X_Positon) > kLaneTolerance) {
        engine::TweenManager::current().kill(&entity());
        p.x = _car_X_Positon;
        transform().setPosition(p);
    }
    // The heading is read off the car's right axis rather than its Euler yaw, which turns to 180 as the
    // nose passes the vertical in a loop and would have the car thrown round on every loop.
    const engine::Vector3 right = transform().right();
    if (right.x < kHeadingCos) {
        engine::TweenManager::current().kill(&entity());
        const engine::Vector3 f = transform().forward();
        const float pitch = std::atan2(-f.y, f.z) * engine::math::kRad2Deg;
        transform().setRotation(engine::Quaternion::euler(pitch, 0.0f, 0.0f));
    }
}

// An armed boost pushes only while the opponent is far from the end, so a late press cannot win a race
// on the line.
void AiController::boost(float distance, float dt) {
    dist_player_endProb = distance;
    if (distance <= kBoostMinDistance || !_nos) {
        return;
    }
    _n_time_counter += dt;
    // The push brings the car back up to its top speed and never past it: the player boosts whenever a
    // fast car is below its own, which would otherwise drive the opponent far beyond its pace.
    const engine::VehicleController* car = rcar.get();
    engine::RigidBody* body = _rb.get();
    // Nor does it push a car that is waiting for a press or a barrier, or one in the air, which it would
    // carry past the landing laid out for its pace.
    const CarRotate* rotate = cr.get();
    const bool flying = rotate && rotate->airborne();
    if (body && (!car || car->speedKmh() < car->maxSpeed) && feet_ == HazardTiming::Pedal::Gas && !flying) {
        body->addForce(transform().forward() * boostSpeedLimit);
    }
    if (Nos_time <= _n_time_counter) {
        _nos = false;
        _n_time_counter = 0.0f;
    }
}

// In the air the nose is steered towards the slope of the ground under the car, at a spin rate that
// falls with the error: at racing speeds full rotate presses, switched by the sensors alone, swing the
// car further over on every jump until it lands on its roof.
void AiController::airPitch() {
    const CarRotate* rotate = cr.get();
    if (!rotate || !rotate->airborne()) {
        return;
    }
    const bool frontHit = groundHit(_checkGround1.get(), front_ray);
    const bool backHit = groundHit(_checkGround2.get(), back_ray);
    if (frontHit != backHit) {
        angle2 = 0.0f;
        sensorDecision();
        return;
    }
    // Over a gap the rays meet nothing, or the far edges and the ground below, whose slope says nothing
    // of the landing: there the nose follows the flight path instead, but never below level, so a car
    // coming down short of the far edge meets it with its wheels rather than its bumper.
    const float slope =
        frontHit ? std::atan2(front_ray.y - back_ray.y, std::abs(front_ray.z - back_ray.z)) : 0.0f;
    angle2 = std::abs(slope) * engine::math::kRad2Deg;
    if (!frontHit || transform().position().y - std::max(front_ray.y, back_ray.y) > kNearGround) {
        const engine::RigidBody* body = _rb.get();
        const engine::Vector3 v = body ? body->velocity() : engine::Vector3::zero();
        steerPitch(std::clamp(std::atan2(v.y, std::max(v.z, 1.0f)), 0.0f, kMaxFlightPitch));
        return;
    }
    steerPitch(std::clamp(slope, -kMaxLandingPitch, kMaxLandingPitch));
}

void AiController::steerPitch(float target) {
    const engine::RigidBody* body = _rb.get();
    const CarRotate* rotate = cr.get();
    const engine::Vector3 f = transform().forward();
    // Upside down in a loop the road, not the air control, holds the car.
    if (!body || !rotate || f.z <= 0.0f) {
        setRotate(0.0f);
        return;
    }
    const float error = std::atan2(f.y, f.z) - target;
    const float wanted = std::clamp(kPitchRate * error, -kMaxAirSpin, kMaxAirSpin);
    // Positive spin about the right axis tips the nose down; one full press adds this much per step.
    const float spin = engine::Vector3::dot(body->angularVelocity(), transform().right());
    const float perStep =
        rotate->car_Rot_Speed_WithVelocity * engine::Engine::current().time().fixedDeltaTime();
    setRotate(perStep > 0.0f ? std::clamp(0.5f * (wanted - spin) / perStep, -1.0f, 1.0f) : 0.0f);
}

// The point stays zero when nothing is hit, or when the ray meets the player's car instead of ground.
bool AiController::groundHit(const engine::Entity* origin, engine::Vector3& point) const {
    point = engine::Vector3::zero();
    engine::RaycastHit hit;
    if (!origin || !engine::Physics::raycast(origin->transform().position(), engine::Vector3::down(), hit,
                                             kRayLength, groundLayers, engine::TriggerHits::Ignore)) {
        return false;
    }
    if (hit.collider && hit.collider->entity().compareTag("Player")) {
        return false;
    }
    point = hit.point;
    return point != engine::Vector3::zero();
}

void AiController::sensorDecision() {
    if (_stuntCheck2 == StuntCheck2::notHit) {
        setRotate(0.0f);
    } else if (_stuntCheck1 == StuntCheck1::hitWithUperCol) {
        setRotate(1.0f);
    } else if (_stuntCheck2 == StuntCheck2::hitWithDownCol) {
        setRotate(-1.0f);
    }
}

void AiController::setRotate(float value) {
    if (CarRotate* rotate = cr.get()) {
        rotate->rotateangle = value;
    }
}

void AiController::lerping(bool flag, float x) {
    positionX = x;
    lerp = flag;
    if (engine::RigidBody* body = _rb.get()) {
        body->setConstraints(RigidBodyConstraints::None);
        body->setConstraints(RigidBodyConstraints::FreezeRotationY | RigidBodyConstraints::FreezeRotationZ);
    }
    _car_X_Positon = x;
}

// Full brake so the car does not roll on past the line; the engine goes off because a brake held at a
// standstill selects reverse and would drive the car back down the track.
void AiController::Stop() {
    if (engine::VehicleController* car = _carController.get()) {
        car->setThrottle(0.0f);
        car->setBrake(1.0f);
        car->engineRunning = false;
    }
}

void AiController::StuntCheck1Hit(bool up, bool down) {
    _stuntCheck1 = down ? StuntCheck1::hitWithDownCol
                   : up ? StuntCheck1::hitWithUperCol
                        : StuntCheck1::notHit;
}

void AiController::StuntCheck2Hit(bool up, bool down) {
    _stuntCheck2 = down ? StuntCheck2::hitWithDownCol
                   : up ? StuntCheck2::hitWithUperCol
                        : StuntCheck2::notHit;
}

void AiController::LvlComlete() {
    Gas(0.0f);
    Break(1.0f);
    invoke("releaseBrake", kBrakeHold, [this] {
        Gas(0.0f);
        Break(0.0f);
    });
    _LvlComplete = true;
    if (GameManagerScript* level = GameManagerScript::Instance()) {
        level->_ai_complete_lvl = true;
    }
    engine::Log::info("LVL Complete AI");
}

void AiController::RaceStart() {
    Gas(1.0f);
    Break(0.0f);
}

void AiController::Gas(float value) {
    if (engine::VehicleController* car = rcar.get()) {
        car->setThrottle(value);
    }
}

void AiController::Break(float value) {
    if (engine::VehicleController* car = rcar.get()) {
        car->setBrake(value);
    }
}

void AiController::RotateAngelCar(float value) {
    setRotate(value);
}

void AiController::SliderChange(float value) {
    if (engine::Slider* bar = _dist_Slider.get()) {
        bar->setValue(value);
    }
}

std::vector<engine::Material*> AiController::lookMaterials() {
    std::vector<engine::Material*> out;
    for (const auto& r : _meshRenderers) {
        if (engine::MeshRenderer* renderer = r.get()) {
            out.push_back(&renderer->material());
        }
    }
    if (engine::MeshRenderer* skin = _skinMeshRenderer.get()) {
        out.push_back(&skin->material());
    }
    return out;
}

void AiController::SettingMaterialShaders() {
    for (engine::Material* m : lookMaterials()) {
        m->setShader(_Shader);
    }
}

void AiController::SettingTransparencyOfEnemy() {
    for (engine::Material* m : lookMaterials()) {
        engine::Color c = m->color();
        c.a = _TransPerencyValue;
        m->setColor(c);
    }
}

} // namespace game
