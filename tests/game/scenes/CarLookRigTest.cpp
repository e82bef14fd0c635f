/*
 * Checks which rig names the car look rig accepts and that its garage shows living but anchored
 * cars. The garage test builds the rig into the fixture's scene, finds the cars by tag and
 * controller, and compares their pose before and after a short run.
 */
#include "game/scenes/cars/CarLookRig.h"
#include "engine/core/Entity.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using CarLookRigTest = testing_support::EngineFixture;

// An index needs digits with nothing after them and must lie within 0 to 9, so an empty index, a
// sign, "3x" and 10 are all refused.
TEST(CarLookRigNames, AcceptsTheGarageAndEachCarIndex) {
    for (const auto& [rig, ok] : {std::pair{"garage", true},
                                  {"car:0", true},
                                  {"car:9", true},
                                  {"car:10", false},
                                  {"car:-1", false},
                                  {"car:", false},
                                  {"car:3x", false},
                                  {"look", false},
                                  {"ramp", false}}) {
        EXPECT_EQ(game::CarLookRig::handles(rig), ok) << rig;
    }
}

// The show cars stay on their podiums: kinematic, so nothing drops or drives away while they turn.
TEST_F(CarLookRigTest, TheGarageShowsAllTenCarsHeldStillAndTurning) {
    game::CarLookRig::build("garage", scene());
    step(30);
    std::vector<engine::Entity*> cars;
    for (auto* go : engine::Entity::findEntitiesWithTag("Player")) {
        // Parts of a car can carry the Player tag too; the controller picks out the roots, so each
        // car is counted once.
        if (go->getComponent<engine::VehicleController>()) {
            cars.push_back(go);
        }
    }
    ASSERT_EQ(cars.size(), 10u);
    for (auto* car : cars) {
        const engine::Vector3 before = car->transform().position();
        const engine::Vector3 facing = car->transform().forward();
        step(30);
        EXPECT_TRUE(car->getComponent<engine::RigidBody>()->isKinematic());
        EXPECT_NEAR((car->transform().position() - before).magnitude(), 0.0f, 1e-4f) << car->name();
        // The dot product of two unit vectors is the cosine of the angle between them; below
        // 0.9999 means a turn of more than about 0.8 degrees in 30 steps.
        EXPECT_LT(engine::Vector3::dot(car->transform().forward(), facing), 0.9999f)
            << car->name() << " not turning";
    }
}

} // namespace
