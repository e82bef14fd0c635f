#include "game/autopilot/StuntSpeed.h"

#include "engine/core/Entity.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/vehicle/OpponentPace.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Vector3;
using game::HazardTiming;
using game::StuntSpeed;
using Pedal = std::optional<HazardTiming::Pedal>;

using StuntSpeedTest = testing_support::EngineFixture;

// A car on a flat road, with or without a ramp rising `rampAhead` metres in front of it: a car faster
// than the stunts' speed brakes to it before the ramp and coasts when only just over it; a car no faster,
// or a flat road, is left alone.
TEST_F(StuntSpeedTest, AFastCarEasesToTheStuntsSpeedBeforeARamp) {
    struct Case {
        const char* what;
        float rampAhead;
        float overKmh;
        Pedal pedal;
    };
    const Case cases[] = {
        {"fast, ramp 30 m ahead", 30.0f, 20.0f, HazardTiming::Pedal::Brake},
        {"just over, ramp 30 m ahead", 30.0f, 1.0f, HazardTiming::Pedal::Hold},
        {"at the stunts' speed", 30.0f, -1.0f, std::nullopt},
        {"fast, ramp beyond the look-ahead", StuntSpeed::kLookAhead + 30.0f, 20.0f, std::nullopt},
        {"fast, flat road", -1.0f, 20.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Entity& road = scene().createObject("Road");
        road.transform().setPosition({0, -0.5f, 100});
        road.addComponent<engine::BoxCollider>().setSize({10, 1, 300});
        engine::Entity* ramp = nullptr;
        if (c.rampAhead >= 0.0f) {
            ramp = &scene().createObject("Ramp");
            ramp->transform().setPosition({0, 1.0f, c.rampAhead + 10.0f});
            ramp->transform().setRotation(engine::Quaternion::euler(-15, 0, 0));
            ramp->addComponent<engine::BoxCollider>().setSize({10, 1, 20});
        }
        engine::Entity& car = scene().createObject("Car");
        car.transform().setPosition({0, 0.5f, 0});
        car.addComponent<engine::BoxCollider>().setSize({2, 1, 4});
        auto& body = car.addComponent<engine::RigidBody>();
        body.setVelocity(Vector3::forward() * ((game::OpponentPace::kStuntTopKmh + c.overKmh) / 3.6f));
        EXPECT_EQ(StuntSpeed::advise(car, body), c.pedal);
        engine::destroy(&car);
        engine::destroy(&road);
        engine::destroy(ramp);
        step();
    }
}

} // namespace
