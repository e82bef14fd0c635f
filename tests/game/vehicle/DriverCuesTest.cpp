/*
 * Drives a whole car through jumps, a finish and a wreck, and reads the driver's reactions from
 * the animator's flags and the IK component. The tests never call the driver's own methods: they
 * change the car's motion or its health component, step the engine and look at what the driver
 * did.
 */
#include "game/vehicle/DriverCues.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/RigidBody.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/IK_Snap_new.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

namespace {

// A player's car with its driver, held in the air or set down on the ground by the test.
class DriverCuesTest : public testing_support::CarComponentFixture {
protected:
    void SetUp() override {
        CarComponentFixture::SetUp();
        ground();
        car_ = &car();
        body_ = car_->getComponent<engine::RigidBody>();
        ik_ = car_->getComponentsInChildren<game::IK_Snap_new>().front();
        // Read before the car settles, so land() puts it back at its spawn height.
        ride_ = car_->transform().position().y;
        simulate(0.5);
    }
    engine::Animator& anim() { return *ik_->anim; }
    // Up in the air with no gravity, spinning nose over tail at `spin` radians per second.
    void fly(float seconds, float spin) {
        body_->setUseGravity(false);
        car_->transform().setPosition({0.0f, 12.0f, 0.0f});
        step();
        // Seconds become frames at 60 per second, so 1.2 s is 72 steps. The spin is set again
        // before each step so nothing can slow it: 5.5 rad/s for 1.2 s is 6.6 rad, a little over
        // one full turn.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            body_->setAngularVelocity({spin, 0.0f, 0.0f});
            step();
        }
    }
    // Back on its wheels on the ground.
    void land() {
        // Both velocities are cleared first, or the car would carry its spin into the ground.
        body_->setAngularVelocity({});
        body_->setVelocity({});
        body_->setUseGravity(true);
        car_->transform().setPositionAndRotation({0.0f, ride_, 0.0f}, engine::Quaternion::identity());
        step(6);
    }

    engine::Entity* car_ = nullptr;
    engine::RigidBody* body_ = nullptr;
    game::IK_Snap_new* ik_ = nullptr;
    float ride_ = 0.0f;
};

TEST_F(DriverCuesTest, AJumpLeansTheDriverOnceAndAFlippedLandingThrowsTheHandsUp) {
    struct Case {
        const char* name;
        float spin; // radians per second for 1.2 s in the air
        bool handsUp;
    };
    // Both cases run on the same car, so the checks that end the first also prove the state the
    // second starts from.
    for (const Case& c : {Case{"a plain jump", 0.0f, false}, Case{"a back flip", 5.5f, true}}) {
        SCOPED_TRACE(c.name);
        fly(0.2f, 0.0f);
        EXPECT_FALSE(anim().getBool("stunts")) << "a hop is not a stunt";
        fly(1.2f, c.spin);
        // Either sign will do, the flag still up or the IK switched off.
        EXPECT_TRUE(anim().getBool("stunts") || !ik_->useIK);
        land();
        EXPECT_FALSE(anim().getBool("fly"));
        EXPECT_EQ(anim().getBool("handsAir"), c.handsUp);
        simulate(2.2);
        EXPECT_FALSE(anim().getBool("handsAir")) << "the hands are back on the wheel";
        EXPECT_TRUE(ik_->useIK) << "the stunt clip's end gave the limbs back to the IK";
        EXPECT_FALSE(game::DriverIk::inStunt);
    }
}

TEST_F(DriverCuesTest, TheFinishRaisesTheHandsAndAWreckThrowsTheDriverOut) {
    auto* health = car_->getComponent<game::HealthScript>();
    ASSERT_NE(health, nullptr);
    health->levelCompleted = true;
    step(2);
    EXPECT_TRUE(anim().getBool("handsAir"));
    ASSERT_TRUE(health->destroyedObjects);
    // Showing the wreck is enough to throw the driver; no damage is dealt here.
    health->destroyedObjects->setActive(true);
    step(2);
    EXPECT_TRUE(ik_->deadCharac) << "one ragdoll is thrown";
    EXPECT_FALSE(ik_->entity().activeSelf()) << "the seated driver is gone";
    step(30);
    EXPECT_TRUE(ik_->deadCharac);
}

} // namespace
