#include "game/hazards/CarPosition_Prop.h"

#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/vehicle/AiController.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;
using engine::RigidBodyConstraints;

class CarPosition_PropTest : public testing_support::CarComponentFixture {
protected:
    void SetUp() override {
        CarComponentFixture::SetUp();
        level().RoundedProb2 = &scene().createObject("RoundedProb2").addComponent<engine::VirtualCamera>();
        hud();
        centre_ = &scene().createObject("Centre");
    }
    game::CarPosition_Prop& marker(bool rounded, float x) {
        Entity& go = scene().createObject(rounded ? "LaneIn" : "LaneOut");
        go.transform().setPosition({x, 0.0f, 5.0f});
        auto& m = go.addComponent<game::CarPosition_Prop>();
        m.InRoundedPath = rounded;
        m._centerpointGm = centre_;
        return m;
    }
    static engine::Collider& playerCollider(Entity& car) {
        for (engine::Collider* c : car.getComponentsInChildren<engine::Collider>()) {
            if (c->entity().compareTag("Player")) {
                return *c;
            }
        }
        return *car.getComponentsInChildren<engine::Collider>().front();
    }

    Entity* centre_ = nullptr;
};

// Onto the rounded path: the lane is the marker's x, x and roll come free, the view watches the centre
// and the flip label stays off. Off it: back to the road view and onto the exit marker's x at once.
TEST_F(CarPosition_PropTest, PlayerTakesTheLaneAndTheRoundedView) {
    Entity& car = this->car();
    auto* pc = car.getComponent<game::PlayerCar>();
    auto* body = car.getComponent<engine::RigidBody>();
    marker(true, 2.0f).OnTriggerEnter(playerCollider(car));
    step(1);
    EXPECT_EQ(pc->positionX, 2.0f);
    EXPECT_EQ(body->constraints(), RigidBodyConstraints::FreezeRotationY);
    EXPECT_EQ(level().cameraStateAnimator->currentStateName(), "RoundedProbNew");
    EXPECT_EQ(level().RoundedProb2->lookAt(), centre_);
    EXPECT_TRUE(hud()._inRoundedPath);
    EXPECT_TRUE(logContains("Inprob :"));

    // Leaving leaning and pitched, it is stood upright with its pitch kept and held on the lane again.
    car.transform().setRotation(engine::Quaternion::euler(-6.0f, 0.0f, 12.0f));
    marker(false, -1.5f).OnTriggerEnter(playerCollider(car));
    EXPECT_EQ(body->constraints(), game::PlayerCar::kDrivingConstraints);
    EXPECT_NEAR(car.transform().eulerAngles().z, 0.0f, 0.01f);
    EXPECT_NEAR(car.transform().eulerAngles().x, 354.0f, 0.01f);
    step(1);
    EXPECT_EQ(car.transform().position().x, -1.5f);
    EXPECT_EQ(level().cameraStateAnimator->currentStateName(), "stop");
    EXPECT_FALSE(hud()._inRoundedPath);
    EXPECT_TRUE(logContains(" Not Inprob :"));
    simulate(0.6);
    EXPECT_EQ(level().RoundedProb2->lookAt(), &car) << "the view goes back to the car half a second later";
}

// The opponent only takes the lane: no view change, the HUD's flag untouched.
TEST_F(CarPosition_PropTest, OpponentOnlyTakesTheLane) {
    Entity& car = this->car(0, 0.0f, true);
    auto* ai = car.getComponent<game::AiController>();
    marker(true, 3.0f).OnTriggerEnter(playerCollider(car));
    EXPECT_TRUE(ai->lerp);
    EXPECT_EQ(ai->positionX, 3.0f);
    EXPECT_FALSE(hud()._inRoundedPath);
    EXPECT_FALSE(logContains("Inprob :"));
}

} // namespace
