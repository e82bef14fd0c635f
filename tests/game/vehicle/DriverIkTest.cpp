/*
 * Tests the seated driver on a bare seat, without a car: how its limbs are tied to the wheel and
 * pedals, and how raised hands, stunts, flying and a crash break that tie and restore it. Each
 * test seats a driver, calls its IK component and steps the engine, since the animator's weights
 * change only when it is stepped. The stunt flag is static and so shared by all drivers, which is
 * why its state is checked along with the driver's own.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/scenes/characters/SeatedDriver.h"
#include "game/vehicle/IK_Snap1.h"
#include "game/vehicle/IK_Snap_new.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::IkGoal;
using Variant = game::SeatedDriver::Variant;

// A seated driver of either kind on a seat in an empty scene, its animator stepped by the engine.
class DriverIkTest : public testing_support::EngineFixture {
protected:
    // The step after building runs the animator once, so IK weights and goal positions can be read
    // on return. Each call points driver_ at the newest driver.
    engine::Entity& seat(Variant v) {
        engine::Entity& s = scene().createObject("DriverSeat");
        driver_ = &game::SeatedDriver::build(s, 0, 0.8f, v);
        step();
        return s;
    }
    engine::Animator& anim() { return *driver_->getComponent<engine::Animator>(); }
    // Looks the name up in the whole scene and expects it to exist, so only one seat with these
    // targets should be alive at a time.
    engine::Vector3 at(const char* name) { return engine::Entity::find(name)->transform().position(); }

    engine::Entity* driver_ = nullptr;
};

TEST_F(DriverIkTest, EachVariantPullsItsLimbsToTheirTargetsWithItsWeights) {
    struct Case {
        const char* name;
        Variant variant;
        IkGoal goal;
        const char* target;
        float rotationWeight; // hands of the player's driver follow by position only
    };
    const Case cases[] = {
        {"player left hand", Variant::Player, IkGoal::LeftHand, "SteerLeft", 0.0f},
        {"player right hand", Variant::Player, IkGoal::RightHand, "SteerRight", 0.0f},
        {"player left foot", Variant::Player, IkGoal::LeftFoot, "PedalLeft", 1.0f},
        {"player right foot", Variant::Player, IkGoal::RightFoot, "PedalRight", 1.0f},
        {"opponent left hand", Variant::Opponent, IkGoal::LeftHand, "SteerLeft", 1.0f},
        {"opponent right foot", Variant::Opponent, IkGoal::RightFoot, "PedalRight", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Entity& s = seat(c.variant);
        EXPECT_FLOAT_EQ(anim().ikPositionWeight(c.goal), 1.0f);
        EXPECT_FLOAT_EQ(anim().ikRotationWeight(c.goal), c.rotationWeight);
        EXPECT_LT((anim().ikPosition(c.goal) - at(c.target)).magnitude(), 1e-4f);
        engine::destroy(&s);
        // Lets the old seat go before the next one brings targets of the same names.
        step();
    }
}

TEST_F(DriverIkTest, HandsGoUpAndComeBackToTheWheelTwoSecondsAfterHandsDown) {
    seat(Variant::Player);
    auto& ik = *driver_->getComponent<game::IK_Snap_new>();
    ik.hands_In_The_Air();
    step();
    EXPECT_TRUE(anim().getBool("handsAir"));
    EXPECT_EQ(anim().currentStateName(), "handsAir");
    EXPECT_FLOAT_EQ(anim().ikPositionWeight(IkGoal::LeftHand), 0.0f) << "hands leave the wheel";
    ik.hands_Down();
    // hands_Down only starts a wait: at 1.9 s the hands are still up, and at 2.1 s they are back.
    simulate(1.9);
    EXPECT_TRUE(anim().getBool("handsAir"));
    simulate(0.2);
    EXPECT_FALSE(anim().getBool("handsAir"));
    EXPECT_TRUE(ik.leftHandIK && ik.rightHandIK);
    // The IK flags are already on, but the animator takes up the weight only in its next step.
    step();
    EXPECT_FLOAT_EQ(anim().ikPositionWeight(IkGoal::RightHand), 1.0f);
}

TEST_F(DriverIkTest, TheStuntClipsEndGivesTheLimbsBackToTheIk) {
    seat(Variant::Player);
    auto& ik = *driver_->getComponent<game::IK_Snap_new>();
    // These three settings together put the driver in mid-stunt by hand: the shared flag, the IK
    // switched off and the animator's clip started.
    game::DriverIk::inStunt = true;
    ik.useIK = false;
    anim().setBool("stunts", true);
    step();
    EXPECT_FLOAT_EQ(anim().ikPositionWeight(IkGoal::LeftFoot), 0.0f) << "no IK while the stunt plays";
    // Long enough to run past the clip's end, whose handler writes the log line and undoes all
    // three settings.
    simulate(2.0);
    EXPECT_TRUE(logContains("Chalja"));
    EXPECT_FALSE(game::DriverIk::inStunt);
    EXPECT_FALSE(anim().getBool("stunts"));
    EXPECT_TRUE(ik.useIK);
    EXPECT_FLOAT_EQ(anim().ikPositionWeight(IkGoal::LeftFoot), 1.0f);
}

TEST_F(DriverIkTest, TheOlderDriverFliesOncePerStunt) {
    engine::Entity& s = seat(Variant::Opponent);
    engine::Entity& spot = s.createChild("FlyPos");
    // The driver's own local height is compared with this 0.4 once the move is over.
    spot.transform().setLocalPosition({0, 0.4f, 0});
    auto& ik = *driver_->getComponent<game::IK_Snap1>();
    ik.flypos = &spot;
    ik.FlyPose_Active();
    EXPECT_TRUE(anim().getBool("fly"));
    EXPECT_TRUE(ik.flyactive);
    EXPECT_TRUE(game::DriverIk::inStunt);
    simulate(1.1);
    EXPECT_FALSE(ik.flyactive) << "the move lasts a second";
    EXPECT_NEAR(driver_->transform().localPosition().y, 0.4f, 0.01f);

    // Dropping the pose does not end the stunt, so the next call is ignored; only
    // EndAnimationFlyPose makes the driver ready to fly again.
    ik.FlyPose_Deactive();
    EXPECT_FALSE(anim().getBool("fly"));
    ik.FlyPose_Active();
    EXPECT_FALSE(anim().getBool("fly")) << "a second fly in the same stunt is ignored";
    ik.EndAnimationFlyPose();
    ik.FlyPose_Active();
    EXPECT_TRUE(anim().getBool("fly")) << "the next stunt flies again";
}

} // namespace

namespace {

// A crashed driver on a moving car seat above a flat road: one ragdoll is thrown out and comes to rest
// on the road, never below it.
TEST_F(DriverIkTest, ACrashThrowsOneRagdollThatComesToRestOnTheRoad) {
    engine::Entity& road = scene().createObject("Road");
    // The box is 1 high and centred at -0.5, which puts the road's surface at y = 0.
    road.transform().setPosition({0, -0.5f, 0});
    road.addComponent<engine::BoxCollider>().setSize({200, 1, 200});
    engine::Entity& s = seat(Variant::Player);
    s.transform().setPosition({0, 1.2f, 0});
    step();
    auto& ik = *driver_->getComponent<game::IK_Snap_new>();
    ik.CrashedIk();
    step();
    EXPECT_FALSE(driver_->activeSelf()) << "the seated driver is hidden";
    ASSERT_TRUE(ik.deadCharac);
    EXPECT_FALSE(logContains("No ragdoll template"));
    engine::Entity* hips = ik.deadCharac->findDescendant("Hips");
    ASSERT_NE(hips, nullptr);
    auto* body = hips->getComponent<engine::RigidBody>();
    ASSERT_NE(body, nullptr);
    // Starts above any height the hips should reach, and is lowered on every one of the 360 steps,
    // so even a brief dip through the road would show.
    float lowest = 10.0f;
    for (int i = 0; i < 60 * 6; ++i) {
        step();
        lowest = std::min(lowest, hips->transform().position().y);
    }
    EXPECT_GT(lowest, 0.0f) << "nothing sinks into the road";
    EXPECT_LT(hips->transform().position().y, 0.6f) << "it lies on the road";
    EXPECT_LT(body->velocity().magnitude(), 0.05f) << "at rest";
    // The search includes inactive objects, so the one match is the hidden seated driver and the
    // ragdoll has no such component of its own.
    EXPECT_EQ(engine::findObjectsOfType<game::IK_Snap_new>(true).size(), 1u);
}

} // namespace
