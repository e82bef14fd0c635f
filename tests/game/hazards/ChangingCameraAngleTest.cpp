#include "game/hazards/ChangingCameraAngle.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;

class ChangingCameraAngleTest : public testing_support::CarComponentFixture {
protected:
    void SetUp() override {
        CarComponentFixture::SetUp();
        level();
        car_ = &car();
        trigger_ = &scene().createObject("BridgeCam").addComponent<game::ChangingCameraAngle>();
    }
    // Sends one entry of the player's car, as the trigger would.
    void enter() { trigger_->OnTriggerEnter(*car_->getComponentsInChildren<engine::Collider>().front()); }
    const std::string& view() { return level().cameraStateAnimator->currentStateName(); }

    Entity* car_ = nullptr;
    game::ChangingCameraAngle* trigger_ = nullptr;
};

// Entries 3 s apart: the second is ignored under the 4-s lock; one 5 s after the first fires again.
TEST_F(ChangingCameraAngleTest, BridgeViewForTwoSecondsThenLockedForFour) {
    trigger_->isBridge = true;
    enter();
    step(1);
    EXPECT_EQ(view(), "In Air");
    EXPECT_TRUE(level().cameraStateAnimator->getBool("InAir"));
    simulate(2.05);
    EXPECT_EQ(view(), "stop");
    EXPECT_TRUE(logContains("Change Camera Angle Trigger Enter "));
    simulate(1.0);
    enter();
    step(1);
    EXPECT_EQ(view(), "stop") << "3 s after the first entry the lock still holds";
    simulate(2.0);
    enter();
    step(1);
    EXPECT_EQ(view(), "In Air");
}

// A trigger that is not a bridge only takes its lock and drops it 4 s later; the view never changes.
TEST_F(ChangingCameraAngleTest, NonBridgeOnlyLocks) {
    enter();
    EXPECT_TRUE(trigger_->ontriger);
    simulate(3.9);
    EXPECT_TRUE(trigger_->ontriger);
    EXPECT_EQ(view(), "stop");
    simulate(0.2);
    EXPECT_FALSE(trigger_->ontriger);
    EXPECT_FALSE(logContains("CameraForBridge"));
    EXPECT_FALSE(logContains("CameraForRoad"));
}

// Colliders of anything but the player's car (no PlayerCar above them) are ignored.
TEST_F(ChangingCameraAngleTest, IgnoresAnythingButThePlayersCar) {
    trigger_->isBridge = true;
    auto& crate = scene().createObject("Crate").addComponent<engine::BoxCollider>();
    trigger_->OnTriggerEnter(crate);
    EXPECT_FALSE(trigger_->ontriger);
}

} // namespace
