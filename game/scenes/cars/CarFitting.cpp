#include "game/scenes/cars/CarFitting.h"

#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vehicle/VehicleController.h"
#include "game/level/GameLayers.h"
#include "game/level/LevelRuntimeGenerator.h"
#include "game/scenes/cars/CarDesign.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/CarRotate.h"
#include "game/vehicle/CheckRotation.h"
#include "game/vehicle/FollowAiCar.h"
#include "game/vehicle/FollowPlayerFlipCheck.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/PlayerCar.h"
#include "game/vehicle/PlayerScript.h"
#include "game/vehicle/Player_FlipCount.h"
#include "game/vehicle/RipRodBlast.h"

namespace game {

namespace {

engine::ParticleSystem* effect(const engine::Entity& car, const char* name) {
    engine::Entity* go = car.findChild(name);
    return go ? go->getComponent<engine::ParticleSystem>() : nullptr;
}

HealthScript& health(engine::Entity& car, playerType type) {
    auto& hs = car.addComponent<HealthScript>();
    hs._playerType = type;
    engine::Entity* body = car.child(0);
    hs.NotDestroyedObjects = body->findChild("Intact");
    hs.destroyedObjects = body->findChild("Wreck");
    hs.SmokeParticle = car.findChild("Smoke");
    hs.Wheel = car.findChild("Wheels");
    car.findChild("CheckCarDestroy")->addComponent<RipRodBlast>()._healthScript = &hs;
    return hs;
}

// Where the rotation sensors ride ahead of the car's origin, metres.
constexpr float kSensorReach = 2.5f;
// The zones start this far above and below the nose's level path, as a share of the reach: about 6
// degrees of pitch before a sensor reports.
constexpr float kZoneGap = 0.14f;

// The ground ray origins sit under the chassis box, at its front and rear.
void groundChecks(engine::Entity& car, AiController& ai) {
    const auto* chassis = car.child(0)->getComponent<engine::BoxCollider>();
    const engine::Vector3 center = chassis->center();
    const engine::Vector3 size = chassis->size();
    const float y = center.y - size.y * 0.5f - 0.05f;
    engine::Entity& front = car.createChild("GroundCheckFront");
    front.transform().setLocalPosition({0.0f, y, size.z * 0.45f});
    engine::Entity& rear = car.createChild("GroundCheckRear");
    rear.transform().setLocalPosition({0.0f, y, -size.z * 0.45f});
    ai._checkGround1 = &front;
    ai._checkGround2 = &rear;
}

// Two sensors on the nose and two zones that follow the car without turning: one above the nose's
// level path ("checkuprot"), one below ("checkdownrot"). Level, neither sensor touches a zone.
void rotationSensors(engine::Entity& car, AiController& ai) {
    const float r = kSensorReach;
    for (const bool upper : {true, false}) {
        engine::Entity& sensor = car.createChild(upper ? "RotationSensorUp" : "RotationSensorDown");
        sensor.setTag(car.tag());
        sensor.transform().setLocalPosition({0.0f, 0.0f, r});
        auto& sphere = sensor.addComponent<engine::SphereCollider>();
        sphere.setRadius(0.1f);
        sphere.setIsTrigger(true);
        auto& check = sensor.addComponent<CheckRotation>();
        check._aiController = &ai;
        check.b_upperCollider = upper;
        check.b_downCollider = !upper;
    }
    const float height = r * (1.1f - kZoneGap);
    for (const bool up : {true, false}) {
        engine::Entity& zone = car.createChild(up ? "RotationZoneUp" : "RotationZoneDown");
        zone.setTag(up ? "checkuprot" : "checkdownrot");
        auto& box = zone.addComponent<engine::BoxCollider>();
        box.setSize({2.0f, height, r * 1.1f});
        box.setIsTrigger(true);
        auto& follow = zone.addComponent<FollowAiCar>();
        follow.f_Y_AxixOffset = (up ? 1.0f : -1.0f) * (r * kZoneGap + height * 0.5f);
        follow.f_Z_AxixOffset = r * 0.55f;
    }
}

} // namespace

void CarFitting::player(engine::Entity& car, const CarDesign& design) {
    auto& pc = car.addComponent<PlayerCar>();
    pc.part_accelerator = effect(car, "ExhaustLeft");
    pc.part_accelerator2 = effect(car, "ExhaustRight");
    pc.part_Nos = effect(car, "BoostLeft");
    pc.part_Nos2 = effect(car, "BoostRight");
    auto& air = car.addComponent<CarRotate>();
    air.car_Rot_Speed_WithVelocity = design.rotateGain;
    air.spinCap = design.spinCap;
    air.releaseDamping = design.releaseDamping;
    air.climbDamping = design.climbDamping;
    car.addComponent<PlayerScript>();
    auto& hs = health(car, playerType::Player);
    // Off until launch, like the roof sensor and the sounds: the slingshot's release, the drop-in and
    // a revive switch them on.
    pc.setEnabled(false);
    air.setEnabled(false);
    hs.setEnabled(false);

    engine::Entity* zones = car.findChild("FlipZones");
    zones->addComponent<FollowPlayerFlipCheck>().target = &car;
    auto& flips = car.findChild("FlipSensor")->addComponent<Player_FlipCount>();
    flips.checkSt1 = zones->findChild("checkSt1");
    flips.checkSt2 = zones->findChild("checkSt2");
    flips.checkSt3 = zones->findChild("checkSt3");
    flips.checkSt4 = zones->findChild("checkSt4");
}

void CarFitting::opponent(engine::Entity& car) {
    car.addComponent<CarRotate>().car_Rot_Speed_WithVelocity = kAirControl;
    health(car, playerType::AiPlayer).startingHealth = kOpponentHealth;
    auto* controller = car.getComponent<engine::VehicleController>();
    auto* body = car.getComponent<engine::RigidBody>();
    // Waits kinematic until the start signal; then it moves in its vertical plane and only pitches.
    body->setIsKinematic(true);
    body->setConstraints(engine::RigidBodyConstraints(98));

    // Off until the start signal switches it on.
    auto& ai = car.addComponent<AiController>();
    ai.setEnabled(false);
    ai._carController = controller;
    ai._rb = body;
    ai.Nos_time = kOpponentBoostTime;
    ai.groundLayers = 1u | (1u << LevelRuntimeGenerator::kEnemyLayer) | (1u << GameLayers::kEnv);
    ai._gas_particle = effect(car, "ExhaustLeft");
    for (engine::MeshRenderer* r :
         car.child(0)->findChild("Intact")->getComponentsInChildren<engine::MeshRenderer>()) {
        ai._meshRenderers.emplace_back(r);
    }
    groundChecks(car, ai);
    rotationSensors(car, ai);
}

} // namespace game
