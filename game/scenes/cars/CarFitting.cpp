#include "game/scenes/cars/CarFitting.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicle/CarRotate.h"
#include "game/vehicle/FollowPlayerFlipCheck.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/PlayerCar.h"
#include "game/vehicle/PlayerScript.h"
#include "game/vehicle/Player_FlipCount.h"
#include "game/vehicle/RipRodBlast.h"

namespace game {

namespace {

engine::ParticleSystem* effect(const engine::GameObject& car, const char* name) {
    engine::GameObject* go = car.findChild(name);
    return go ? go->getComponent<engine::ParticleSystem>() : nullptr;
}

HealthScript& health(engine::GameObject& car, playerType type) {
    auto& hs = car.addComponent<HealthScript>();
    hs._playerType = type;
    engine::GameObject* body = car.child(0);
    hs.NotDestroyedObjects = body->findChild("Intact");
    hs.destroyedObjects = body->findChild("Wreck");
    hs.SmokeParticle = car.findChild("Smoke");
    hs.Wheel = car.findChild("Wheels");
    car.findChild("CheckCarDestroy")->addComponent<RipRodBlast>()._healthScript = &hs;
    return hs;
}

} // namespace

void CarFitting::player(engine::GameObject& car) {
    auto& pc = car.addComponent<PlayerCar>();
    pc.part_accelerator = effect(car, "ExhaustLeft");
    pc.part_accelerator2 = effect(car, "ExhaustRight");
    pc.part_Nos = effect(car, "BoostLeft");
    pc.part_Nos2 = effect(car, "BoostRight");
    auto& air = car.addComponent<CarRotate>();
    air.car_Rot_Speed_WithVelocity = kAirControl;
    car.addComponent<PlayerScript>();
    auto& hs = health(car, playerType::Player);
    // Off until launch, like the roof sensor and the sounds: the slingshot's release, the drop-in and
    // a revive switch them on.
    pc.setEnabled(false);
    air.setEnabled(false);
    hs.setEnabled(false);

    engine::GameObject* zones = car.findChild("FlipZones");
    zones->addComponent<FollowPlayerFlipCheck>().target = &car;
    auto& flips = car.findChild("FlipSensor")->addComponent<Player_FlipCount>();
    flips.checkSt1 = zones->findChild("checkSt1");
    flips.checkSt2 = zones->findChild("checkSt2");
    flips.checkSt3 = zones->findChild("checkSt3");
    flips.checkSt4 = zones->findChild("checkSt4");
}

void CarFitting::opponent(engine::GameObject& car) {
    car.addComponent<CarRotate>().car_Rot_Speed_WithVelocity = kAirControl;
    health(car, playerType::AiPlayer).startingHealth = kOpponentHealth;
}

} // namespace game
