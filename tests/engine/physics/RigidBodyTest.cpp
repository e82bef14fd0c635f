/*
 * Checks how a rigid body responds to forces, constraints, drag, gravity, sleep, kinematic motion
 * and direct placement. The expected numbers follow from the fixed step of 0.02 s and from simple
 * masses and inertias, so each one can be recalculated by hand. Tests of a single effect switch
 * off gravity, and angular drag where it would matter, to keep other influences out of the result.
 * Setters act on the body between steps, while forces and torques show in the velocity after the
 * next `physicsSteps` call.
 */
#include "PhysicsScene.h"

#include "engine/math/Math.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace engine;
using testing_support::PhysicsTest;

namespace {

bool near(Vector3 a, Vector3 b, float eps = 1e-4f) {
    return approximately(a, b, eps);
}

// A 2-kg unit cube has mass 2 and inertia 2/12 * (1 + 1) = 1/3 about every axis.
constexpr float kMass = 2.0f;
constexpr float kInertia = 1.0f / 3.0f;
constexpr float kDt = PhysicsTest::kStep;

// One row of the force-mode table. `torque` selects the angular calls and the angular velocity as
// the result, and `relative` means that `input` is given in the body's own axes. `expected` is in
// world axes in either case.
struct ModeCase {
    const char* name;
    ForceMode mode;
    bool relative;
    bool torque;
    Vector3 input;
    Vector3 expected;
};

} // namespace

class RigidBodyForceModes : public PhysicsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RigidBodyForceModes, OneStepGivesTheExpectedVelocityChange) {
    const ModeCase& c = GetParam();
    RigidBody& rb = dynamicBox("Cube", {0, 10, 0}, Vector3::one(), kMass);
    rb.setUseGravity(false);
    // Drag would scale the spin down within the measured step and shift the torque results.
    rb.setAngularDrag(0.0f);
    // Turned a quarter about y, so the body's own z axis is world x.
    rb.transform().setRotation(Quaternion::euler(0, 90, 0));
    if (c.torque) {
        c.relative ? rb.addRelativeTorque(c.input, c.mode) : rb.addTorque(c.input, c.mode);
    } else {
        c.relative ? rb.addRelativeForce(c.input, c.mode) : rb.addForce(c.input, c.mode);
    }
    physicsSteps(1);
    const Vector3 got = c.torque ? rb.angularVelocity() : rb.velocity();
    EXPECT_TRUE(near(got, c.expected)) << c.name << ": " << got.x << ", " << got.y << ", " << got.z;
    // Nothing carries over into the next step.
    physicsSteps(1);
    // A force that was not cleared would act again: the "Force" row would then read 0.2 instead of
    // 0.1.
    const Vector3 later = c.torque ? rb.angularVelocity() : rb.velocity();
    EXPECT_TRUE(near(later, c.expected)) << c.name;
}

// Force and Impulse divide by mass or inertia, the other two modes do not; Force and Acceleration
// multiply by the step, the other two do not. An input of 10 on 2 kg therefore gives 0.1, 0.2, 5
// and 10 m/s in the order of the first four rows. A torque of 1 gives 0.06 rad/s, and as an
// impulse 3.
INSTANTIATE_TEST_SUITE_P(
    AllModes, RigidBodyForceModes,
    ::testing::Values(
        // name                      mode                      relative torque  input         expected change
        ModeCase{"Force", ForceMode::Force, false, false, {10, 0, 0}, {10 / kMass * kDt, 0, 0}},
        ModeCase{"Acceleration", ForceMode::Acceleration, false, false, {10, 0, 0}, {10 * kDt, 0, 0}},
        ModeCase{"Impulse", ForceMode::Impulse, false, false, {10, 0, 0}, {10 / kMass, 0, 0}},
        ModeCase{"VelocityChange", ForceMode::VelocityChange, false, false, {10, 0, 0}, {10, 0, 0}},
        ModeCase{"RelativeImpulse", ForceMode::Impulse, true, false, {0, 0, 10}, {10 / kMass, 0, 0}},
        ModeCase{"Torque", ForceMode::Force, false, true, {0, 1, 0}, {0, kDt / kInertia, 0}},
        ModeCase{"AngularAcceleration", ForceMode::Acceleration, false, true, {0, 1, 0}, {0, kDt, 0}},
        ModeCase{"TorqueImpulse", ForceMode::Impulse, false, true, {0, 1, 0}, {0, 1 / kInertia, 0}},
        ModeCase{"AngularVelocityChange", ForceMode::VelocityChange, false, true, {0, 1, 0}, {0, 1, 0}},
        ModeCase{
            "RelativeAngularVelocityChange", ForceMode::VelocityChange, true, true, {0, 0, 1}, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, MaskNinetyEightHoldsOnASidewaysSlopeUnderForcesAndTorques) {
    // A slab tilted both ways would roll the box and push it sideways if x position and y/z rotation
    // were free.
    Entity& slope = staticBox("Slope", {0, 0, 0}, {20, 1, 40});
    slope.transform().setRotation(Quaternion::euler(-15, 0, 25));
    RigidBody& rb = dynamicBox("Car", {0.5f, 6, 0}, {2, 1, 4}, 1200);
    // 98 is 2 + 32 + 64, three bits, and the checks below expect three axes to be held: position x
    // and the rotations about y and z.
    rb.setConstraints(RigidBodyConstraints(98));
    for (int i = 0; i < 150; ++i) {
        rb.addForce({5000, 0, 3000});
        rb.addTorque({2000, 3000, -4000});
        // VelocityChange ignores the 1200 kg car's inertia, so it pushes directly against the
        // frozen rotations in each step.
        rb.addTorque({1, 1, 1}, ForceMode::VelocityChange);
        physicsSteps(1);
    }
    const Vector3 euler = rb.transform().eulerAngles();
    // Compared exactly, since a frozen axis must not drift at all, not even by rounding over 150
    // steps.
    EXPECT_EQ(rb.transform().position().x, 0.5f);
    // These are quaternion components, not angles. With y and z at zero, what remains is a pure
    // rotation about x.
    EXPECT_EQ(rb.transform().rotation().y, 0.0f);
    EXPECT_EQ(rb.transform().rotation().z, 0.0f);
    EXPECT_NE(euler.x, 0.0f) << "it still pitches";
    EXPECT_GT(rb.transform().position().z, 1.0f) << "it still moves along z";
}

TEST_F(PhysicsTest, FreezingAnAxisZeroesItsVelocity) {
    RigidBody& rb = dynamicBox("Box", {0, 10, 0});
    rb.setUseGravity(false);
    rb.setAngularDrag(0.0f);
    rb.setVelocity({3, 4, 5});
    rb.setAngularVelocity({1, 2, 3});
    physicsSteps(1);
    rb.setConstraints(RigidBodyConstraints::FreezePositionX | RigidBodyConstraints::FreezeRotationY);
    // No step has run since the constraints were set, so the setter itself must have cleared the
    // frozen components.
    EXPECT_TRUE(near(rb.velocity(), {0, 4, 5}));
    EXPECT_TRUE(near(rb.angularVelocity(), {1, 0, 3}, 1e-3f));
    // Constraints also filter velocities assigned later: the x part is dropped and the rest is
    // kept.
    rb.setVelocity({7, 7, 7});
    EXPECT_TRUE(near(rb.velocity(), {0, 7, 7}));
}

TEST_F(PhysicsTest, DragScalesVelocityEveryStepAndTenStopsACar) {
    RigidBody& light = dynamicBox("Light", {0, 10, 0});
    light.setUseGravity(false);
    light.setDrag(1.0f);
    light.setVelocity({10, 0, 0});
    RigidBody& car = dynamicBox("Car", {50, 10, 0}, {2, 1, 4}, 1200);
    car.setUseGravity(false);
    car.setDrag(10.0f);
    car.setVelocity({0, 0, 40});
    physicsSteps(1);
    // Each step divides the velocity by 1 + drag * dt, here 10 / 1.02, about 9.804. After 150
    // steps that leaves about 0.51.
    EXPECT_NEAR(light.velocity().x, 10.0f / (1.0f + kDt), 1e-5f);
    physicsSteps(149);
    EXPECT_NEAR(light.velocity().x, 10.0f * std::pow(1.0f + kDt, -150.0f), 1e-3f);
    // With a drag of 10 the divisor is 1.2 a step, which takes 40 m/s below 0.01 after about 46
    // steps. The mass does not enter into it.
    EXPECT_LT(car.velocity().magnitude(), 0.01f) << "stopped within three seconds";
}

TEST_F(PhysicsTest, GravityFlagDecidesWhetherABodyFalls) {
    RigidBody& falling = dynamicBox("Falling", {0, 100, 0});
    RigidBody& floating = dynamicBox("Floating", {5, 100, 0});
    floating.setUseGravity(false);
    physicsSteps(50);
    // 50 steps make exactly one second, so the speed equals the gravity.
    EXPECT_NEAR(falling.velocity().y, -9.81f, 1e-3f);
    EXPECT_EQ(floating.velocity(), Vector3::zero());
    EXPECT_EQ(floating.transform().position().y, 100.0f);
    floating.setUseGravity(true);
    Physics::setGravity({0, -2, 0});
    physicsSteps(50);
    EXPECT_NEAR(floating.velocity().y, -2.0f, 1e-3f) << "switched on at run time, under the new gravity";
    // The new gravity applies from now on and leaves the speed already gained alone: -9.81 - 2.
    EXPECT_NEAR(falling.velocity().y, -11.81f, 1e-3f);
}

TEST_F(PhysicsTest, KinematicChildFollowsItsMovingParentAndPushes) {
    auto ice = std::make_shared<PhysicMaterial>();
    // Without friction the ground cannot hold the box back, so its motion shows the arm's push
    // alone.
    ice->setStaticFriction(0.0f);
    ice->setDynamicFriction(0.0f);
    staticBox("Ground", {0, -0.5f, 0}, {100, 1, 100}).getComponent<Collider>()->setMaterial(ice);
    Entity& carrier = scene().createObject("Carrier");
    Entity& arm = carrier.createChild("Arm");
    arm.transform().setLocalPosition({0, 0.5f, 0});
    arm.addComponent<BoxCollider>();
    arm.addComponent<RigidBody>().setIsKinematic(true);
    RigidBody& box = dynamicBox("Box", {3, 0.5f, 0});
    box.entity().getComponent<Collider>()->setMaterial(ice);
    for (int i = 0; i < 100; ++i) {
        // Moves the parent and never the arm itself. The body has to pick up its new world
        // position in each step, 0.05 m further along x.
        carrier.transform().setPosition({0.05f * static_cast<float>(i), 0, 0});
        physicsSteps(1);
    }
    // The last pass has i = 99, and 99 * 0.05 = 4.95.
    EXPECT_NEAR(arm.getComponent<RigidBody>()->position().x, 4.95f, 1e-4f);
    EXPECT_GT(box.transform().position().x, 5.4f) << "pushed ahead of the arm";
}

TEST_F(PhysicsTest, MovePositionTakesAKinematicBodyThereInOneStep) {
    RigidBody& rb = dynamicBox("Platform", {0, 5, 0});
    rb.setIsKinematic(true);
    physicsSteps(1);
    rb.movePosition({2, 5, 1});
    rb.moveRotation(Quaternion::euler(0, 30, 0));
    physicsSteps(1);
    EXPECT_TRUE(near(rb.transform().position(), {2, 5, 1}));
    EXPECT_TRUE(approximately(rb.transform().rotation(), Quaternion::euler(0, 30, 0), 1e-5f));
}

TEST_F(PhysicsTest, CentreOfMassWeighsCollidersAndCanBeSet) {
    RigidBody& rb = dynamicBox("Dumbbell", {0, 10, 0});
    rb.setUseGravity(false);
    Entity& end = rb.entity().createChild("End");
    end.transform().setLocalPosition({3, 0, 0});
    end.addComponent<BoxCollider>().setSize({2, 1, 1});
    physicsSteps(1);
    // The colliders are weighted by volume: 1 m³ at x 0 and 2 m³ at x 3 give (0 + 6) / 3 = 2.
    EXPECT_TRUE(near(rb.centerOfMass(), {2, 0, 0}));
    EXPECT_TRUE(near(rb.worldCenterOfMass(), {2, 10, 0}));
    // A push through the centre of mass does not spin the body.
    rb.addForce({0, 100, 0}, ForceMode::Impulse);
    physicsSteps(1);
    EXPECT_TRUE(near(rb.angularVelocity(), Vector3::zero()));
    rb.setCenterOfMass({0, -1, 0});
    physicsSteps(1);
    // A value set by hand must survive the step and not be replaced by the one computed from the
    // colliders.
    EXPECT_TRUE(near(rb.centerOfMass(), {0, -1, 0}));
    // The body's position is that of the transform's origin, even when the centre of mass lies
    // elsewhere.
    EXPECT_TRUE(near(rb.transform().position(), rb.position()));
}

TEST_F(PhysicsTest, RestingBodiesSleepUnlessTheyMayNot) {
    staticBox("Ground", {0, -0.5f, 0}, {50, 1, 50});
    RigidBody& sleeper = dynamicBox("Sleeper", {0, 0.5f, 0});
    RigidBody& car = dynamicBox("Car", {5, 0.5f, 0});
    car.setCanSleep(false);
    physicsSteps(250);
    EXPECT_TRUE(sleeper.isSleeping());
    EXPECT_FALSE(car.isSleeping());
    // A force has to wake the sleeper; otherwise it would be ignored. One step of gravity takes
    // about 0.2 off the 5 m/s.
    sleeper.addForce({0, 5, 0}, ForceMode::VelocityChange);
    physicsSteps(1);
    EXPECT_FALSE(sleeper.isSleeping());
    EXPECT_GT(sleeper.velocity().y, 4.0f);
}

TEST_F(PhysicsTest, SpinIsLimitedToTheMaximumAngularVelocity) {
    RigidBody& rb = dynamicBox("Spinner", {0, 10, 0});
    rb.setUseGravity(false);
    rb.addTorque({100, 0, 0}, ForceMode::VelocityChange);
    physicsSteps(1);
    // The requested 100 rad/s is cut to the limit, which is 7 until it is set otherwise.
    EXPECT_NEAR(rb.angularVelocity().magnitude(), 7.0f, 1e-4f);
    rb.setMaxAngularVelocity(50.0f);
    rb.addTorque({100, 0, 0}, ForceMode::VelocityChange);
    physicsSteps(1);
    EXPECT_NEAR(rb.angularVelocity().magnitude(), 50.0f, 1e-3f);
}

TEST_F(PhysicsTest, PlacingADynamicBodyByItsTransformKeepsItsVelocity) {
    RigidBody& rb = dynamicBox("Box", {0, 10, 0});
    rb.setUseGravity(false);
    rb.setVelocity({0, 0, 2});
    physicsSteps(5);
    rb.transform().setPosition({10, 20, 30});
    physicsSteps(1);
    // One more step at 2 m/s adds 0.04 to z. The jump itself must not be read as motion: 10 m
    // along x in one step would be 500 m/s.
    EXPECT_TRUE(near(rb.transform().position(), {10, 20, 30 + 2 * kDt}));
    EXPECT_TRUE(near(rb.velocity(), {0, 0, 2}));
}
