/*
 * Checks that a camera rig chooses its live child from the animator's current state, blends
 * between children by itself, and falls back by priority when the mapped child cannot serve. The
 * fixture builds an animator whose bool switches between two states, and maps those states to two
 * cameras. A change to the bool or the state reaches the rig during the next step(), and the brain
 * treats the whole rig as one camera.
 */
#include "engine/camera/StateDrivenCamera.h"
#include "engine/anim/Animator.h"
#include "engine/camera/CameraFixture.h"
#include "engine/math/MathPrinters.h"

#include <gtest/gtest.h>

#include <memory>

using engine::AnimatorConditionMode;
using engine::Entity;
using engine::StateDrivenCamera;
using engine::Vector3;

namespace {

class StateDrivenCameraTest : public testing_support::CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        auto c = std::make_shared<engine::AnimatorController>();
        c->addBool("sidepose");
        auto& base = c->baseLayer();
        base.addState("stop");
        base.addState("side");
        // This state has no transitions and is not mapped to a camera, so play() is the way in and
        // the rig has to use its fallback.
        base.addState("Complete");
        base.addTransition("stop", "side").when("sidepose", AnimatorConditionMode::If);
        base.addTransition("side", "stop").when("sidepose", AnimatorConditionMode::IfNot);
        animator_ = &scene().createObject("Level").addComponent<engine::Animator>();
        animator_->setController(c);

        Entity& rig = scene().createObject("Cameras");
        sdc_ = &rig.addComponent<StateDrivenCamera>();
        road_ = &camera("Road", {0, 0, 0}, 10, 60.0f, &rig);
        side_ = &camera("Side", {10, 0, 0}, 10, 60.0f, &rig);
        // Priority 30 against 10 for the other two makes this child the fallback while it is
        // enabled.
        finish_ = &camera("Finish", {0, 10, 0}, 30, 60.0f, &rig);
        sdc_->setAnimator(animator_);
        sdc_->setDefaultBlend({engine::CameraBlendStyle::Linear, 0.5f});
        sdc_->map("stop", *road_);
        sdc_->map("side", *side_);
        brain_ = &brain(1.0f);
    }

    engine::Animator* animator_ = nullptr;
    StateDrivenCamera* sdc_ = nullptr;
    engine::VirtualCamera* road_ = nullptr;
    engine::VirtualCamera* side_ = nullptr;
    engine::VirtualCamera* finish_ = nullptr;
    engine::CameraBrain* brain_ = nullptr;
};

TEST_F(StateDrivenCameraTest, ShowsTheChildMappedToTheAnimatorsStateAndBlendsBetweenThem) {
    step();
    EXPECT_EQ(sdc_->liveChild(), road_);
    EXPECT_TRUE(brain_->isLive(*sdc_)) << "the brain sees the state-driven camera, never its children";
    EXPECT_TRUE(approximately(brain_->transform().position(), Vector3{0, 0, 0}));

    animator_->setBool("sidepose", true);
    step();
    EXPECT_EQ(animator_->currentStateName(), "side");
    EXPECT_EQ(sdc_->liveChild(), side_);
    EXPECT_TRUE(sdc_->isBlending());
    EXPECT_FALSE(brain_->isBlending()) << "the switch is inside one live camera";
    // The switching frame already used 1/60 s of the blend, so this brings it to 0.25 s, half of
    // the linear 0.5 s. Halfway from x = 0 to x = 10 is 5.
    simulate(0.25 - 1.0 / 60.0);
    EXPECT_NEAR(brain_->transform().position().x, 5.0f, 0.01f);
    // The total is now 0.55 s, past the end of the blend.
    simulate(0.3);
    EXPECT_TRUE(approximately(brain_->transform().position(), Vector3{10, 0, 0}));

    animator_->setBool("sidepose", false);
    step();
    EXPECT_EQ(sdc_->liveChild(), road_);
}

TEST_F(StateDrivenCameraTest, UnmappedStateOrSwitchedOffChildFallsBackToTheHighestPriorityChild) {
    step();
    animator_->play("Complete");
    step();
    EXPECT_EQ(sdc_->liveChild(), finish_);

    // The bool has to agree with the played state, or the "side" to "stop" transition would fire
    // and lead away from the case under test.
    animator_->setBool("sidepose", true);
    animator_->play("side");
    side_->entity().setActive(false);
    step();
    EXPECT_EQ(sdc_->liveChild(), finish_);
    finish_->setEnabled(false);
    step();
    // With Finish disabled and Side inactive, Road is the one child left to choose.
    EXPECT_EQ(sdc_->liveChild(), road_);
}

TEST_F(StateDrivenCameraTest, ChildrenUpdateThroughTheirParentOnly) {
    Entity& car = scene().createObject("Car");
    car.transform().setPosition({3, 0, 0});
    road_->setTargets(&car, nullptr);
    step();
    EXPECT_TRUE(approximately(road_->state().position, Vector3{3, 0, 0}));
    EXPECT_FALSE(road_->isTopLevel());
    EXPECT_TRUE(sdc_->isTopLevel());

    // Switching off the parent stops the child's updates too, so its state keeps the old x = 3
    // although the car has moved to 6.
    sdc_->setEnabled(false);
    car.transform().setPosition({6, 0, 0});
    step();
    EXPECT_TRUE(approximately(road_->state().position, Vector3{3, 0, 0})) << "its parent is off, so it rests";
}

} // namespace
