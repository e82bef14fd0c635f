/*
 * Builds a catapult with SlingshotBuilder in the fixture's scene and judges it by its behaviour.
 * Every test goes through build(), which runs two frames before handing the catapult back; some
 * then pull() the car to a z position and read the meter, the ropes or the car's velocity. Pulling
 * back means a smaller z: the car waits at kRestZ, and backwardLimit is the full pull.
 */
#include "game/scenes/gameplay/SlingshotBuilder.h"

#include "game/vehicle/SlingshotScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Vector3;
using game::SlingshotBuilder;

class SlingshotBuilderTest : public testing_support::SlingshotScene {
protected:
    game::Catapult& build(float startZ = kRestZ) {
        const SlingshotBuilder::Hud hud{hud_.powerSlider,  hud_.fill, hud_.percent,
                                        hud_.tutorialText, hud_.hand, hud_.buttons};
        game::Catapult& c = SlingshotBuilder::build(scene(), {0.0f, 0.0f, startZ},
                                                    engine::Quaternion::identity(), *car_, hud);
        step(2);
        return c;
    }
    /// Where point 1 of a rope is in the world.
    static Vector3 ropeEnd(const engine::LineRenderer& line) {
        // Rope points are local to the line's own transform, so they are converted before being
        // compared with the car's world position.
        return line.transform().transformPoint(line.positions[1]);
    }
    engine::RigidBody& body() const { return *car_->getComponent<engine::RigidBody>(); }
};

TEST_F(SlingshotBuilderTest, TheMeterSpansTheLastThreeMetresBehindTheStart) {
    game::Catapult& c = build();
    EXPECT_FLOAT_EQ(c.ForwardLimit, kRestZ);
    EXPECT_FLOAT_EQ(c.backwardLimit, -300.0f);
    EXPECT_FALSE(hud_.powerSlider->activeSelf()) << "hidden until the car is touched";
    // Over a span of three metres, 1.5 metres behind the start is 1.5 / 3, hence 50%.
    pull({kRestZ - 1.5f});
    EXPECT_EQ(hud_.percent->text(), "50%");
}

TEST_F(SlingshotBuilderTest, SeenThroughTheAimCameraTheCarFollowsTheFinger) {
    game::Catapult& c = build();
    const engine::Transform& aim = c.AimCamera->transform();
    // The scene camera takes on the aim camera's pose and field of view by hand, so the pull is
    // made through the view the player would have.
    camera_->transform().setPositionAndRotation(aim.position(), aim.rotation());
    camera_->fieldOfView = c.AimCamera->fieldOfView();
    pull({kRestZ - 1.5f});
    EXPECT_TRUE(c.Player) << "the touch reached the car";
    EXPECT_NEAR(c.Power, 99.5f, 0.05f) << "the car ends up under the finger";
}

TEST_F(SlingshotBuilderTest, TheRopesHoldTheWaitingCarThenWrapItsFlanksAndSnapThrough) {
    game::Catapult& c = build();
    const Vector3 car = car_->transform().position();
    EXPECT_LT((ropeEnd(*c.lineLeft) - car).magnitude(), 1e-3f) << "at rest both ends sit on the car";
    EXPECT_LT((ropeEnd(*c.lineRight) - car).magnitude(), 1e-3f);
    // Point 0 stays on the inside of each post's pad.
    EXPECT_LT(c.lineLeft->transform().transformPoint(c.lineLeft->positions[0]).x, -4.0f);
    EXPECT_GT(c.lineRight->transform().transformPoint(c.lineRight->positions[0]).x, 4.0f);

    pull({c.backwardLimit});
    // The height comes from the left rope's own transform, so these checks are really about x and
    // z: the ends must lie one metre left and right of the pulled car's centre.
    const Vector3 pulled{0.0f, c.lineLeft->transform().position().y, c.backwardLimit};
    EXPECT_LT((ropeEnd(*c.lineLeft) - (pulled + Vector3{-1.0f, 0.0f, 0.0f})).magnitude(), 0.05f);
    EXPECT_LT((ropeEnd(*c.lineRight) - (pulled + Vector3{1.0f, 0.0f, 0.0f})).magnitude(), 0.05f);

    // Long after the launch the ropes have flung through the posts and stay there, not on the car.
    simulate(3.0);
    EXPECT_NEAR(ropeEnd(*c.lineLeft).z, kRestZ + 3.0f, 0.05f);
    EXPECT_GT(car_->transform().position().z, kRestZ + 20.0f);
}

// A full pull sends off a car of any mass at the launch speed.
class SlingshotLaunchTest : public SlingshotBuilderTest, public ::testing::WithParamInterface<float> {};

TEST_P(SlingshotLaunchTest, AFullPullLaunchesAtTheLaunchSpeed) {
    // The mass is set before build(), so the catapult is built around a car that already has the
    // tested mass.
    body().setMass(GetParam());
    game::Catapult& c = build();
    pull({c.backwardLimit});
    float peak = 0.0f;
    // Keeping the highest forward speed of five frames means the check doesn't hang on which of
    // them carries the launch.
    for (int i = 0; i < 5; ++i) {
        step();
        peak = std::max(peak, body().velocity().z);
    }
    EXPECT_NEAR(peak, SlingshotBuilder::kLaunchSpeed, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Masses, SlingshotLaunchTest, ::testing::Values(1200.0f, 2000.0f));

TEST_F(SlingshotBuilderTest, WiresTheAimCameraAndTheThreeSounds) {
    game::Catapult& c = build();
    ASSERT_TRUE(c.AimCamera);
    EXPECT_EQ(c.AimCamera->priority(), SlingshotBuilder::kAimPriority);
    for (const auto* s : {c.StretchingSound.get(), c.ShootSound.get(), c.BurnOutSound.get()}) {
        ASSERT_NE(s, nullptr);
        EXPECT_NE(s->clip(), nullptr) << s->entity().name();
    }
    EXPECT_TRUE(c.BurnOutSound->loop());
}

TEST_F(SlingshotBuilderTest, AStartAtOrAheadOfTheOriginIsReported) {
    // Zero is the edge of the rule: a start exactly on the origin is already reported, so a valid
    // start has a negative z.
    build(0.0f);
    EXPECT_TRUE(logContains("SlingshotBuilder: the start marker must stand behind the origin"));
}

} // namespace
