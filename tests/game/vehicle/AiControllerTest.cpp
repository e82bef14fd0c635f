/*
 * Tests AiController in two settings. The first lets a complete car drive down a road under
 * physics and then stops it, watching the pedals, the speed and the position. The second holds the
 * car kinematic and places it by hand, so that the progress bar depends on known distances between
 * two markers.
 */
#include "game/vehicle/AiController.h"
#include "../../engine/physics/PhysicsScene.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "engine/vehicle/DefaultCar.h"
#include "engine/vehicle/VehicleController.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

namespace {

class AiControllerTest : public testing_support::PhysicsTest {};

TEST_F(AiControllerTest, AnOpponentStoppedAtTheLineBrakesToAStandstill) {
    staticBox("Road", {0.0f, -0.5f, 200.0f}, {12.0f, 1.0f, 500.0f});
    engine::Entity& car = engine::DefaultCar::build(scene(), {0.0f, engine::DefaultCar::kRideHeight, 0.0f});
    car.getComponent<engine::RigidBody>()->setConstraints(engine::RigidBodyConstraints(98));
    auto& ai = car.addComponent<game::AiController>();
    auto& drive = *car.getComponent<engine::VehicleController>();
    drive.setThrottle(1.0f);
    simulate(3.0);
    // The car must really be moving fast, otherwise standing still later would say nothing about
    // the brake.
    ASSERT_GT(drive.speedKmh(), 50.0f);
    ai.Stop();
    // Read without a step in between, so Stop() itself has to release the throttle and press the
    // brake.
    EXPECT_EQ(drive.throttle(), 0.0f);
    EXPECT_EQ(drive.brake(), 1.0f);
    simulate(3.0);
    // A brake held at a standstill selects reverse; the stopped opponent must not back down the track.
    const float stoppedAt = car.transform().position().z;
    // Two more seconds with the brake still held are enough for a car in reverse to move well
    // beyond the 1 unit allowed.
    simulate(2.0);
    EXPECT_NEAR(car.transform().position().z, stoppedAt, 1.0f);
    EXPECT_GT(drive.speedKmh(), -2.0f);
}

} // namespace

namespace {

class AiControllerProgressTest : public testing_support::CarComponentFixture {};

// The opponent's bar fills along its own track from its start marker to its end marker, as the player's
// does; a finished opponent shows a full bar.
TEST_F(AiControllerProgressTest, BarFillsTowardTheEnd) {
    level().gameStart = true;
    ground();
    engine::Entity& car = this->car(0, 0.0f, true);
    auto* ai = car.getComponent<game::AiController>();
    engine::Entity& start = scene().createObject("Start");
    // Both markers take the car's own height, so the distances between them and the car run along
    // z alone.
    start.transform().setPosition({0.0f, car.transform().position().y, 0.0f});
    engine::Entity& end = scene().createObject("End");
    end.transform().setPosition({0.0f, car.transform().position().y, 100.0f});
    auto& bar =
        engine::UiBuilder::canvas(scene(), "Canvas").child("Rival").go().addComponent<engine::Slider>();
    // Equal to the distance between the markers, so the bar's value can be read as distance
    // covered: z = 60 gives 60.
    bar.setMaxValue(100.0f);
    ai->_tr_startProb = &start;
    ai->_tr_endRPob = &end;
    ai->_dist_Slider = &bar;
    car.getComponent<engine::RigidBody>()->setIsKinematic(true);
    ai->setEnabled(true);
    step(2);
    EXPECT_NEAR(bar.value(), 0.0f, 0.5f);
    car.transform().setPosition({0.0f, car.transform().position().y, 60.0f});
    step(2);
    EXPECT_NEAR(bar.value(), 60.0f, 0.5f);
    // The car stays at 60, so a full bar can come from this flag and not from the distance.
    ai->_LvlComplete = true;
    step(2);
    EXPECT_EQ(bar.value(), 100.0f);
}

} // namespace
