#include "game/scenes/rigs/RunUpRig.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/level/GameManagerScript.h"
#include "game/scenes/StuntRunUp.h"
#include "game/scenes/cars/CarAssembly.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/rigs/RigRun.h"

#include <string>

namespace game {

using namespace engine;

namespace {

constexpr float kRoadLength = 2000.0f;
// The car settles onto its wheels before it is set going.
constexpr double kSettleSeconds = 0.5;

void road(Scene& scene) {
    Entity& go = scene.createObject("Road");
    go.transform().setPosition({0.0f, -0.5f, kRoadLength * 0.5f - 20.0f});
    go.addComponent<BoxCollider>().setSize({12.0f, 1.0f, kRoadLength});
}

} // namespace

namespace {
struct Totals {
    double seconds = 0.0;
    unsigned long long steps = 0;
};
Totals totals;
} // namespace

float RunUpRig::distance(int index, float fromSpeed, float toSpeed) {
    struct Count {
        Engine& eng;
        ~Count() {
            totals.seconds += eng.time().time();
            totals.steps += eng.physicsSteps();
        }
    };
    auto eng = std::make_unique<Engine>();
    eng->scenes().registerScene(0, "RunUp", road);
    eng->scenes().loadNow(0);
    const Count count{*eng};
    const CarDesign& design = CarDesigns::get(index);
    auto tree = CarAssembly::build(design, "Player");
    tree->transform().setPosition({0.0f, CarAssembly::rideHeight(design) + 0.1f, 0.0f});
    Entity& car = eng->scenes().activeScene()->adopt(std::move(tree));
    auto* body = car.getComponent<RigidBody>();
    auto* drive = car.getComponent<VehicleController>();
    body->setConstraints(RigidBodyConstraints(98));
    while (eng->time().time() < kSettleSeconds) {
        eng->frame(RigRun::kFrameSeconds);
    }
    const Vector3 v = body->velocity();
    body->setVelocity({v.x, v.y, fromSpeed});
    drive->setThrottle(1.0f);
    const float z0 = car.transform().position().z;
    const double start = eng->time().time();
    while (eng->time().time() - start < kMaxSeconds) {
        eng->frame(RigRun::kFrameSeconds);
        if (body->velocity().z >= toSpeed) {
            return car.transform().position().z - z0;
        }
    }
    return -1.0f;
}

nlohmann::json RunUpRig::run() {
    totals = {};
    nlohmann::json cars = nlohmann::json::array();
    for (int i = 0; i < CarDesigns::kCount; ++i) {
        nlohmann::json row{{"car", i}, {"name", CarDesigns::get(i).name}};
        for (const float speed : StuntRunUp::kSpeeds) {
            const std::string at = std::to_string(static_cast<int>(speed));
            row["from_rest_to_" + at + "_m"] = distance(i, 0.0f, speed);
            row["from_launch_to_" + at + "_m"] = distance(i, GameManagerScript::kReviveLaunchSpeed, speed);
        }
        cars.push_back(std::move(row));
    }
    return {{"launch_speed", GameManagerScript::kReviveLaunchSpeed},
            {"cars", std::move(cars)},
            {"seconds", totals.seconds},
            {"physics_steps", totals.steps}};
}

} // namespace game
