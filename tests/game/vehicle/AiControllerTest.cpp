#include "game/vehicle/AiController.h"
#include "../../engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/DefaultCar.h"
#include "engine/vehicle/VehicleController.h"

#include <gtest/gtest.h>

namespace {

class AiControllerTest : public testing_support::PhysicsTest {};

TEST_F(AiControllerTest, AnOpponentStoppedAtTheLineBrakesToAStandstill) {
    staticBox("Road", {0.0f, -0.5f, 200.0f}, {12.0f, 1.0f, 500.0f});
    engine::GameObject& car =
        engine::DefaultCar::build(scene(), {0.0f, engine::DefaultCar::kRideHeight, 0.0f});
    car.getComponent<engine::Rigidbody>()->setConstraints(engine::RigidbodyConstraints(98));
    auto& ai = car.addComponent<game::AiController>();
    auto& drive = *car.getComponent<engine::VehicleController>();
    drive.setThrottle(1.0f);
    simulate(3.0);
    ASSERT_GT(drive.speedKmh(), 50.0f);
    ai.Stop();
    EXPECT_EQ(drive.throttle(), 0.0f);
    EXPECT_EQ(drive.brake(), 1.0f);
    simulate(3.0);
    // A brake held at a standstill selects reverse; the stopped opponent must not back down the track.
    const float stoppedAt = car.transform().position().z;
    simulate(2.0);
    EXPECT_NEAR(car.transform().position().z, stoppedAt, 1.0f);
    EXPECT_GT(drive.speedKmh(), -2.0f);
}

} // namespace
