/*
 * Runs the ramp, flip and ragdoll rigs to their end and checks the JSON reports they return. Two
 * tests go further: one runs every listed rig twice and compares the reports as text, the other
 * steps a RigRun by hand to see that the car's locked axes hold. The bounds are ranges where
 * physics decides the result and exact values where the rig must not drift at all.
 */
#include "game/scenes/rigs/Rigs.h"
#include "engine/core/Entity.h"
#include "engine/physics/RigidBody.h"
#include "engine/util/Log.h"
#include "engine/vehicle/VehicleController.h"
#include "game/scenes/rigs/FlipRig.h"
#include "game/scenes/rigs/RagdollRig.h"
#include "game/scenes/rigs/RampRig.h"
#include "game/scenes/rigs/RigRun.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;

namespace {

class RigsTest : public ::testing::Test {
protected:
    // The echo setting is shared by the whole process, so TearDown() turns it on again for the
    // tests that follow.
    void SetUp() override { Log::setEcho(false); }
    void TearDown() override { Log::setEcho(true); }
};

} // namespace

TEST_F(RigsTest, RampRigClearsTheGapAndLandsOnAllWheels) {
    const nlohmann::json r = RampRig::run();
    EXPECT_TRUE(r.at("landed").get<bool>());
    EXPECT_NEAR(r.at("top_speed_kmh").get<double>(), 120.0, 2.0);
    EXPECT_GT(r.at("max_height").get<double>(), RigTrack().lipHeight()) << "it flies above the lip";
    // Off a 20-degree lip at top speed: well over two seconds in the air, far past the 20-m gap.
    EXPECT_GT(r.at("airborne_seconds").get<double>(), 2.0);
    EXPECT_LT(r.at("airborne_seconds").get<double>(), 3.5);
}

TEST_F(RigsTest, FlipRigTurnsOneFullBackFlipAndLands) {
    const nlohmann::json r = FlipRig::run();
    EXPECT_EQ(r.at("full_rotations").get<int>(), 1);
    // The sign tells a back flip from a front flip; the bound leaves 60 degrees of room below a
    // full turn.
    EXPECT_LT(r.at("turned_degrees").get<double>(), -300.0) << "backwards, nose over tail";
    EXPECT_TRUE(r.at("landed").get<bool>());
}

TEST_F(RigsTest, TheSameRigTwiceGivesIdenticalReports) {
    for (const std::string& name : Rigs::names()) {
        const auto first = Rigs::run(name);
        const auto second = Rigs::run(name);
        // An unknown name gives an empty result, so both are checked before they are dereferenced.
        ASSERT_TRUE(first && second) << name;
        // Comparing the dumped text covers every field at once, so the smallest numeric difference
        // between two runs shows.
        EXPECT_EQ(first->dump(), second->dump()) << name;
    }
    EXPECT_FALSE(Rigs::run("no such rig"));
}

TEST_F(RigsTest, MaskNinetyEightHoldsWhileDrivingOverTheRampAndPitching) {
    const RigTrack track;
    RigRun rig(track);
    for (int i = 0; i < 450; ++i) {
        if (rig.noneGrounded()) {
            RigidBody& body = rig.body();
            // In the air the car is pushed about all three of its own axes, so yaw and roll are
            // provoked as well as pitch. Without this the locked axes would have little to resist.
            body.addTorque(body.rotation() * Vector3{1, 1, 1} * 0.2f, ForceMode::VelocityChange);
        }
        rig.step();
        const Transform& t = rig.car().transform();
        // Compared exactly, with no tolerance: a locked axis must not drift even by rounding. With
        // the rotation's y and z at zero, the car can only pitch about x.
        ASSERT_EQ(t.position().x, 0.0f) << "step " << i;
        ASSERT_EQ(t.rotation().y, 0.0f) << "step " << i;
        ASSERT_EQ(t.rotation().z, 0.0f) << "step " << i;
    }
    // Shows that the 450 steps did take the car past the ramp, so the checks above covered the
    // flight too.
    EXPECT_GT(rig.car().transform().position().z, RigTrack::kRampStart + 20.0f) << "it went over the ramp";
}

// A wreck at speed throws the driver clear; the ragdoll tumbles on down the road, every body comes to
// rest, no limb ever sinks into the road, and each joint rests within its limits.
TEST_F(RigsTest, RagdollRigThrowsTheDriverAndItComesToRestOnTheRoad) {
    const nlohmann::json r = RagdollRig::run();
    EXPECT_EQ(r.at("bodies").get<int>(), 11);
    EXPECT_TRUE(r.at("settled").get<bool>());
    EXPECT_LT(r.at("settle_seconds").get<double>(), 10.0);
    EXPECT_GT(r.at("lowest_above_road_m").get<double>(), 0.0) << "nothing fell through the road";
    EXPECT_GT(r.at("lowest_centre_in_tumble_m").get<double>(), -0.05) << "a landing presses no limb far in";
    EXPECT_TRUE(r.at("joints_within_limits_at_rest").get<bool>());
    // Joints may be forced well past their limits in the tumble, hence the wide bound; at rest
    // they must be back inside.
    EXPECT_LT(r.at("worst_limit_overshoot_degrees").get<double>(), 30.0) << r.at("worst_limit_joint");
    EXPECT_FLOAT_EQ(r.at("speed_at_crash_ms").get<float>(), RagdollRig::kCrashSpeed);
}
