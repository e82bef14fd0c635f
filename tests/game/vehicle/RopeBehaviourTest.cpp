/*
 * Checks where RopeBehaviour puts the far ends of the two slingshot ropes, before and after the
 * player takes hold of the car. The fixture adds a catapult and two lines under one frame object
 * to the slingshot scene, and the tests compare point 1 of each line with the car's position.
 */
#include "game/vehicle/RopeBehaviour.h"

#include "game/vehicle/SlingshotScene.h"

#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

class RopeBehaviourTest : public testing_support::SlingshotScene {
protected:
    void SetUp() override {
        SlingshotScene::SetUp();
        catapult_ = &addCatapult();
        engine::Entity& frame = scene().createObject("Ropes");
        frame.transform().setPosition({0.0f, 0.5f, kRestZ});
        left_ = &rope(frame, "RopeLeft");
        right_ = &rope(frame, "RopeRight");
        catapult_->lineLeft = left_;
        catapult_->lineRight = right_;
        end_ = &frame.createChild("RopeEnd");
        end_->addComponent<game::RopeBehaviour>().catapult = catapult_;
        step(2);
    }
    // The ropes draw in the frame's space, so the car's world position has to be converted before
    // it can be compared with a line point.
    Vector3 carInFrame() const {
        return end_->parent()->transform().inverseTransformPoint(car_->transform().position());
    }

    game::Catapult* catapult_ = nullptr;
    engine::LineRenderer* left_ = nullptr;
    engine::LineRenderer* right_ = nullptr;
    engine::Entity* end_ = nullptr;
};

TEST_F(RopeBehaviourTest, HoldsBothEndsOnTheWaitingCar) {
    // The shift is 0.5 m long, so an end left at the old place would miss by far more than the
    // tolerance.
    car_->transform().setPosition(car_->transform().position() + Vector3{0.3f, 0.0f, 0.4f});
    step();
    EXPECT_LT((left_->positions[1] - carInFrame()).magnitude(), 1e-4f);
    EXPECT_LT((right_->positions[1] - carInFrame()).magnitude(), 1e-4f);
}

TEST_F(RopeBehaviourTest, LetsGoOnceThePlayerHasTheCar) {
    pull({zForPower(99.5f)});
    const Vector3 held = left_->positions[1];
    EXPECT_NEAR(held.x, 2.0f, 1e-6f) << "the catapult's flank, not the car's centre";
    simulate(0.3);
    EXPECT_EQ(left_->positions[1], held) << "the launched car does not drag the rope along";
}

} // namespace
