#include "engine/core/Entity.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/level/LevelRuntimeGenerator.h"
#include "game/scenes/patches/LoopPatches.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Entity;

class LoopSeamTest : public testing_support::CarComponentFixture {};

// (car, km/h): every car taken into the loop at any racing speed from the pace of the first level to a fast
// car's comes out the far side still moving: the joints between the loop's stretches do not stop its
// nose dead on the way up or down.
TEST_F(LoopSeamTest, ACarDrivesThroughTheLoopAtEveryRacingSpeed) {
    ground();
    for (int design = 0; design < game::CarDesigns::kCount; ++design) {
        for (const float kmh : {75.0f, 85.0f, 95.0f, 105.0f, 115.0f, 125.0f}) {
            Entity* loop = engine::instantiate(game::LoopPatches::piece().prefab());
            loop->setLayer(game::LevelRuntimeGenerator::kEnemyLayer);
            Entity& car = this->car(design, -60.0f, true);
            auto& drive = *car.getComponent<engine::VehicleController>();
            auto& body = *car.getComponent<engine::RigidBody>();
            drive.maxSpeed = kmh;
            drive.setThrottle(1.0f);
            body.setVelocity({0.0f, 0.0f, kmh / 3.6f});
            const float out = game::LoopPatches::reach() + 10.0f;
            float slowest = kmh;
            for (int i = 0; i < 8 * 60 && car.transform().position().z < out; ++i) {
                step();
                if (car.transform().position().z > -game::LoopPatches::reach()) {
                    slowest = std::min(slowest, body.velocity().magnitude() * 3.6f);
                }
            }
            EXPECT_GE(car.transform().position().z, out) << "car " << design << " at " << kmh << " km/h";
            EXPECT_GT(slowest, 30.0f) << "car " << design << " at " << kmh << " km/h";
            engine::destroy(&car);
            engine::destroy(loop);
            step();
        }
    }
}

} // namespace
