#include "game/vehicle/CarRotate.h"
#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;
using game::CarRotate;

class CarRotateTest : public testing_support::CarComponentFixture {
protected:
    // A player car high above everything, weightless, pitched by `pitch` degrees (positive: nose down).
    Entity& floating(float pitch) {
        Entity& go = car();
        go.transform().setPosition({0.0f, 300.0f, 0.0f});
        go.transform().setRotation(engine::Quaternion::euler(pitch, 0.0f, 0.0f));
        go.getComponent<engine::RigidBody>()->setUseGravity(false);
        return go;
    }
};

// Hands off in the air the car pitches by itself: towards a smaller pitch angle below 300 degrees
// (nose down, or nose up past 60 degrees, which carries it on into a back flip), towards a larger one
// from 300 up (nose up a little, which levels it).
TEST_F(CarRotateTest, AutomaticPitchDirectionDependsOnThePitchAngle) {
    struct Case {
        float pitch;
        float sign; // of the pitch rate about the car's right axis
    };
    const Case cases[] = {{30.0f, -1.0f}, {-30.0f, 1.0f}, {-80.0f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        TearDown();
        SetUp();
        Entity& go = floating(c.pitch);
        go.getComponent<CarRotate>()->SpeedRotation = 200000.0f;
        simulate(0.2);
        ASSERT_TRUE(go.getComponent<CarRotate>()->airborne());
        const float rate = engine::Vector3::dot(go.getComponent<engine::RigidBody>()->angularVelocity(),
                                                go.transform().right());
        EXPECT_GT(rate * c.sign, 0.2f);
    }
}

// The climb damping is a fixed force, 900000 N per second of step: 18 kN at 50 Hz, so a 1000-kg car
// rising slows by 18 m/s^2 beyond gravity and a 1600-kg one by 11.25 m/s^2; falling cars feel nothing.
TEST_F(CarRotateTest, ClimbDampingIsAFixedForceWhileRisingOnly) {
    for (const float mass : {1000.0f, 1600.0f}) {
        for (const float vy : {12.0f, -12.0f}) {
            SCOPED_TRACE(testing::Message() << mass << " kg at " << vy << " m/s");
            TearDown();
            SetUp();
            Entity& go = floating(0.0f);
            auto* rb = go.getComponent<engine::RigidBody>();
            rb->setMass(mass);
            step(1);
            rb->setVelocity({0.0f, vy, 0.0f});
            const double t0 = eng().time().fixedTime();
            step(6);
            const double dt = eng().time().fixedTime() - t0;
            const float decel = (vy - rb->velocity().y) / static_cast<float>(dt);
            const float expected = vy > 0.0f ? CarRotate::kClimbDamping * 0.02f / mass : 0.0f;
            EXPECT_NEAR(decel, expected, 0.3f);
        }
    }
}

TEST_F(CarRotateTest, WithoutAirControlThereIsNeitherTorqueNorDamping) {
    Entity& go = floating(0.0f);
    auto* rotate = go.getComponent<CarRotate>();
    auto* rb = go.getComponent<engine::RigidBody>();
    rotate->CanRotateCar = false;
    rotate->rotateangle = 1.0f;
    step(1);
    rb->setVelocity({0.0f, 10.0f, 0.0f});
    simulate(0.5);
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 10.0f, 1e-3f);

    rotate->CanRotateCar = true;
    simulate(0.1);
    EXPECT_GT(rb->angularVelocity().magnitude(), 0.2f);
    EXPECT_LT(rb->velocity().y, 9.0f);
}

// The tyre tap is due after 0.8 s in the air, played on the first landing with the rotate input at 0;
// while a rotate button is held the landing branch does not run, so the tap and the timer reset wait.
TEST_F(CarRotateTest, HoldingRotateAtLandingDelaysTheTyreTap) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        TearDown();
        SetUp();
        ground();
        Entity& go = car();
        go.transform().setPosition({0.0f, 9.0f, 0.0f});
        auto* rotate = go.getComponent<CarRotate>();
        simulate(1.0);
        ASSERT_TRUE(rotate->airborne());
        ASSERT_TRUE(rotate->_playTireSound) << "more than 0.8 s in the air";
        // A tiny input: held, but too weak to tip the car over before it lands.
        rotate->rotateangle = held ? 0.001f : 0.0f;
        simulate(1.5);
        ASSERT_FALSE(rotate->airborne());
        EXPECT_EQ(rotate->_playTireSound, held);
        EXPECT_EQ(rotate->_inAirtimer > 0.8f, held);
        rotate->rotateangle = 0.0f;
        step(2);
        EXPECT_FALSE(rotate->_playTireSound);
        EXPECT_FLOAT_EQ(rotate->_inAirtimer, 0.0f);
    }
}

TEST_F(CarRotateTest, RotateInputTurnsTheCarOnlyInTheAir) {
    ground();
    Entity& go = car();
    auto* rotate = go.getComponent<CarRotate>();
    auto* rb = go.getComponent<engine::RigidBody>();
    simulate(0.5);
    rotate->Rotate(1.0f);
    simulate(0.5);
    EXPECT_NEAR(engine::Vector3::dot(rb->angularVelocity(), go.transform().right()), 0.0f, 0.05f);

    TearDown();
    SetUp();
    Entity& air = floating(0.0f);
    auto* airRotate = air.getComponent<CarRotate>();
    airRotate->Rotate(1.0f);
    simulate(0.2);
    // The car's gain in rad/s^2 of velocity change, mass ignored.
    const float gain = airRotate->car_Rot_Speed_WithVelocity;
    const float rate = engine::Vector3::dot(air.getComponent<engine::RigidBody>()->angularVelocity(),
                                            air.transform().right());
    EXPECT_NEAR(rate, 0.2f * gain, 0.1f * gain);
}

} // namespace
