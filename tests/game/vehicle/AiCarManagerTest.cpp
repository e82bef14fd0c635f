/*
 * Spawns cars through AiCarManager and checks when their torque and top speed are replaced by
 * values from its lists. The cars are spawned before the level runs, so they first keep what they
 * were built with. Starting the level and waiting out one refresh must then change them.
 */
#include "game/vehicle/AiCarManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "support/GameplaySceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class AiCarManagerTest : public testing_support::GameplaySceneFixture {
protected:
    // Adds a new manager object at each call, so a test should call it once and keep the
    // reference. The torque of 1 is in neither list and so marks a car that has not been given a
    // speed yet.
    game::AiCarManager& manager() {
        auto& m = scene().createObject("AiCars").addComponent<game::AiCarManager>();
        m.ai_car = [] {
            auto car = engine::Entity::create("AiCar");
            car->addComponent<engine::RigidBody>().setUseGravity(false);
            car->addComponent<engine::VehicleController>().engineTorque = 1.0f;
            return car;
        };
        m.engineTorque = {400, 600};
        m.maxspeed = {90, 110};
        return m;
    }
    // Torque and top speed are checked separately, so 400 with 110 is as good as 400 with 90.
    static bool picked(const engine::VehicleController& car) {
        return (car.engineTorque == 400.0f || car.engineTorque == 600.0f) &&
               (car.maxSpeed == 90.0f || car.maxSpeed == 110.0f);
    }
};

// Speeds come from the lists only while the level runs, at spawning and every four seconds after.
TEST_F(AiCarManagerTest, SpawnedCarsGetSpeedsFromTheListsWhileTheLevelRuns) {
    play(2, 1);
    load();
    game::AiCarManager& m = manager();
    m.NoOfCars(3);
    ASSERT_EQ(m.aiCars.size(), 3u);
    EXPECT_EQ(m.aiCars[0]->engineTorque, 1.0f) << "not before the level runs";
    gm().gameStart = true;
    simulate(game::AiCarManager::kRefreshInterval + 0.1);
    EXPECT_TRUE(std::all_of(m.aiCars.begin(), m.aiCars.end(), [](const auto& c) { return picked(*c); }));
}

} // namespace
