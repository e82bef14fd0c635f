/*
 * Drives cars built from the templates over flat strips and the rig track, and judges them by what
 * their vehicle controllers and positions report. The parameterised fixture takes one design
 * index; spawn places that car, opens the throttle and stores the body and controller, so it must
 * run before grounded or any speed reading. The loops count 1/60 s for each engine step and carry
 * a time limit, so a car that misses its goal fails a check instead of running on. The last test
 * puts all designs into one scene and compares each with its own record.
 */
#include "engine/core/Prefab.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/scenes/cars/CarAssembly.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/cars/CarTemplates.h"
#include "game/scenes/rigs/RigTrack.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Entity;
using game::CarDesigns;

// One car on its own, driving in its vertical plane at full throttle as on a track.
class CarDrivingTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<int> {
protected:
    // Places the root 0.1 above the design's ride height, so a car over a floor at y = 0 starts
    // slightly high and settles onto it. The ground should be in the scene before the first step.
    Entity& spawn(float z = 0.0f) {
        const float ride = game::CarAssembly::rideHeight(CarDesigns::get(GetParam()));
        Entity* car = engine::instantiate(game::CarTemplates::build(GetParam()));
        car->transform().setPosition({0.0f, ride + 0.1f, z});
        body_ = car->getComponent<engine::RigidBody>();
        controller_ = car->getComponent<engine::VehicleController>();
        body_->setConstraints(engine::RigidBodyConstraints(98));
        controller_->setThrottle(1.0f);
        return *car;
    }
    // 0 means the car is flying and 4 that it stands fully; values between are partial contact,
    // which counts as neither.
    int grounded() const {
        int n = 0;
        for (const auto& w : controller_->wheels) {
            n += w->isGrounded() ? 1 : 0;
        }
        return n;
    }

    // Null until spawn fills them in; grounded and the speed checks dereference the controller
    // without a test.
    engine::RigidBody* body_ = nullptr;
    engine::VehicleController* controller_ = nullptr;
};

TEST_P(CarDrivingTest, ReachesAHundredWithinEightSecondsOnTheFlat) {
    Entity& strip = scene().createObject("Strip");
    auto& ground = strip.addComponent<engine::BoxCollider>();
    ground.setSize({30.0f, 1.0f, 2000.0f});
    // Centred at z 900 and 2000 long, the box covers z -100 to 1900; with its centre at -0.5 and
    // height 1, the top lies at y 0.
    ground.setCenter({0.0f, -0.5f, 900.0f});
    spawn();
    double seconds = 0.0;
    while (controller_->speedKmh() < 100.0f && seconds < 8.0) {
        step();
        seconds += 1.0 / 60.0;
    }
    EXPECT_GE(controller_->speedKmh(), 100.0f)
        << CarDesigns::get(GetParam()).name << " after " << seconds << " s";
    // Catches a car that gets its speed while tipping or hopping.
    EXPECT_EQ(grounded(), 4);
}

// Over the rigs' ramp and gap: the car must fly, come down on all four wheels the right way up and stay so.
TEST_P(CarDrivingTest, LandsUprightFromTheRampJump) {
    game::RigTrack().build(scene());
    Entity& car = spawn();
    double flight = 0.0;
    double longest = 0.0;
    double settled = 0.0;
    for (int frame = 0; frame < 20 * 60 && settled < 0.5; ++frame) {
        step();
        const double dt = 1.0 / 60.0;
        // A single touching wheel ends the flight and zeroes its clock, while longest keeps the
        // best one, so several short hops do not add up to a jump.
        flight = grounded() == 0 ? flight + dt : 0.0;
        longest = std::max(longest, flight);
        // The y of the unit up vector is the cosine of the tilt, so a tilt of up to 30 degrees
        // (about 0.866) passes.
        const bool upright = car.transform().up().y >= std::cos(30.0f * engine::math::kDeg2Rad);
        // Counting waits for a flight of 0.3 s, so the drive up to the ramp does not count as a
        // landing. One frame with a lifted wheel or too much tilt starts the half second again.
        settled = longest >= 0.3 && grounded() == 4 && upright ? settled + dt : 0.0;
        ASSERT_GT(car.transform().position().y, game::RigTrack::kFloor * 0.5f) << "fell short";
    }
    EXPECT_GE(longest, 0.3) << "never left the ground";
    EXPECT_GE(settled, 0.5) << CarDesigns::get(GetParam()).name << " did not land upright";
}

// The range leaves out its end, so the indices run from 0 to kCount - 1.
INSTANTIATE_TEST_SUITE_P(EveryCar, CarDrivingTest, ::testing::Range(0, CarDesigns::kCount));

using CarTopSpeedTest = testing_support::EngineFixture;

// All ten side by side on one wide strip: given time, each settles at its own top speed rather than one
// the gearbox or drag would impose.
TEST_F(CarTopSpeedTest, EachCarHoldsItsOwnTopSpeedOnTheFlat) {
    auto& strip = scene().createObject("Strip").addComponent<engine::BoxCollider>();
    strip.setSize({200.0f, 1.0f, 6000.0f});
    // The strip reaches from z -100 to 5900, which leaves 5900 ahead of the cars for the 25 s run.
    strip.setCenter({0.0f, -0.5f, 2900.0f});
    std::vector<engine::VehicleController*> cars;
    for (int i = 0; i < CarDesigns::kCount; ++i) {
        Entity* car = engine::instantiate(game::CarTemplates::build(i));
        const float ride = game::CarAssembly::rideHeight(CarDesigns::get(i));
        // Lanes are 12 apart: car 0 stands at x -60 and car 9 at x 48, inside the strip's -100 to
        // 100.
        car->transform().setPosition({static_cast<float>(i) * 12.0f - 60.0f, ride + 0.1f, 0.0f});
        car->getComponent<engine::RigidBody>()->setConstraints(engine::RigidBodyConstraints(98));
        cars.push_back(car->getComponent<engine::VehicleController>());
        cars.back()->setThrottle(1.0f);
    }
    simulate(25.0);
    for (int i = 0; i < CarDesigns::kCount; ++i) {
        // The tolerance works both ways, so a car that overshoots its record by more than 2 km/h
        // fails as well as one that falls short.
        EXPECT_NEAR(cars[static_cast<std::size_t>(i)]->speedKmh(), CarDesigns::get(i).maxSpeedKmh, 2.0f)
            << CarDesigns::get(i).name;
    }
}

} // namespace
