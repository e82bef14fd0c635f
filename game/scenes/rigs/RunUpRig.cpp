/*
 * Measures how far each car design travels while gaining speed, one fresh engine per measurement
 * so that no run inherits state from another. run() loops over cars, target speeds and the two
 * starting speeds, and measure() does the driving. Its seconds and steps are added up for the
 * report.
 */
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
#include <utility>

namespace game {

using namespace engine;

namespace {

constexpr float kRoadLength = 2000.0f;
// The car settles onto its wheels before it is set going.
constexpr double kSettleSeconds = 0.5;

// The centre at z 980 with a length of 2000 makes the road reach from -20 to 1980, with its top at
// y 0.
void road(Scene& scene) {
    Entity& go = scene.createObject("Road");
    go.transform().setPosition({0.0f, -0.5f, kRoadLength * 0.5f - 20.0f});
    go.addComponent<BoxCollider>().setSize({12.0f, 1.0f, kRoadLength});
}

// One run from `fromSpeed` to `toSpeed`: metres (negative when never reached), simulated seconds and
// physics steps.
struct Run {
    // A negative value also keeps the measuring loop going, so it must stay below zero until the
    // target is reached.
    float metres = -1.0f;
    double seconds = 0.0;
    unsigned long long steps = 0;
};

Run measure(int index, float fromSpeed, float toSpeed) {
    auto eng = std::make_unique<Engine>();
    eng->scenes().registerScene(0, "RunUp", road);
    eng->scenes().loadNow(0);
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
    // Only the forward speed is replaced; what is left of the sideways and vertical motion after
    // settling is kept.
    body->setVelocity({v.x, v.y, fromSpeed});
    drive->setThrottle(1.0f);
    const float z0 = car.transform().position().z;
    const double start = eng->time().time();
    Run run;
    // Speed is checked after each 0.02 s frame, so the distance includes the whole frame in which
    // the target was passed. On timeout it stays at -1.
    while (run.metres < 0.0f && eng->time().time() - start < RunUpRig::kMaxSeconds) {
        eng->frame(RigRun::kFrameSeconds);
        if (body->velocity().z >= toSpeed) {
            run.metres = car.transform().position().z - z0;
        }
    }
    // Counted from the engine's start, so the settling time is included.
    run.seconds = eng->time().time();
    run.steps = eng->physicsSteps();
    return run;
}

} // namespace

float RunUpRig::distance(int index, float fromSpeed, float toSpeed) {
    return measure(index, fromSpeed, toSpeed).metres;
}

nlohmann::json RunUpRig::run() {
    double seconds = 0.0;
    unsigned long long steps = 0;
    nlohmann::json cars = nlohmann::json::array();
    for (int i = 0; i < CarDesigns::kCount; ++i) {
        nlohmann::json row{{"car", i}, {"name", CarDesigns::get(i).name}};
        for (const float speed : StuntRunUp::kSpeeds) {
            // The speed is cut to a whole number for the key: 25 from rest would give
            // "from_rest_to_25_m".
            const std::string at = std::to_string(static_cast<int>(speed));
            for (const auto& [from, key] :
                 {std::pair{0.0f, "from_rest_to_"},
                  std::pair{GameManagerScript::kReviveLaunchSpeed, "from_launch_to_"}}) {
                const Run r = measure(i, from, speed);
                row[key + at + "_m"] = r.metres;
                seconds += r.seconds;
                steps += r.steps;
            }
        }
        cars.push_back(std::move(row));
    }
    return {{"launch_speed", GameManagerScript::kReviveLaunchSpeed},
            {"cars", std::move(cars)},
            {"seconds", seconds},
            {"physics_steps", steps}};
}

} // namespace game
