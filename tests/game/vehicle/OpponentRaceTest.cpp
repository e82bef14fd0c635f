#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/level/GameManagerScript.h"
#include "game/level/TracksAttributes.h"
#include "game/level/UIController.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/CarRotate.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;
using engine::Vector3;
using game::AiController;
using game::GameManagerScript;

constexpr float kStep = 0.02f;

// The real gameplay scene on a Racing level, nobody at the controls.
class OpponentRaceTest : public testing_support::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        play(2, 1, false);
        level_ = GameManagerScript::Instance();
        ASSERT_NE(level_, nullptr);
        opponent_ = level_->enemyCar.get();
        ASSERT_NE(opponent_, nullptr);
        ai_ = opponent_->getComponent<AiController>();
        ASSERT_NE(ai_, nullptr);
    }

    void waitForStart() {
        for (int i = 0; i < 900 && !level_->gameStart; ++i) {
            step();
        }
        ASSERT_TRUE(level_->gameStart);
    }
    // Exactly one physics step.
    void physicsStep() { eng().frame(kStep); }

    engine::RigidBody& body() { return *opponent_->getComponent<engine::RigidBody>(); }
    engine::VehicleController& drive() { return *opponent_->getComponent<engine::VehicleController>(); }

    GameManagerScript* level_ = nullptr;
    Entity* opponent_ = nullptr;
    AiController* ai_ = nullptr;
};

TEST_F(OpponentRaceTest, DrivesAtFullThrottleFromTheStartSignalWithoutInput) {
    EXPECT_FALSE(ai_->enabled());
    EXPECT_TRUE(body().isKinematic());
    const float startZ = opponent_->transform().position().z;
    waitForStart();
    EXPECT_TRUE(ai_->enabled());
    EXPECT_FALSE(body().isKinematic());
    simulate(3.0);
    EXPECT_FLOAT_EQ(drive().throttle(), 1.0f);
    EXPECT_GT(drive().speedKmh(), 40.0f);
    EXPECT_GT(opponent_->transform().position().z, startZ + 30.0f);
}

// Off its lane or turned aside, the opponent is back within one step; pitch stays, also past the
// vertical as in a loop, where the Euler yaw reads 180.
TEST_F(OpponentRaceTest, LaneAndHeadingAreRestoredWithinOneStep) {
    waitForStart();
    simulate(1.0);
    const float lane = ai_->_car_X_Positon;
    struct Case {
        const char* name;
        float dx;
        Vector3 euler;
    };
    for (const Case& c :
         {Case{"drifted 0.6", 0.6f, {0.0f, 0.0f, 0.0f}}, Case{"turned 20", 0.0f, {-10.0f, 20.0f, 0.0f}},
          Case{"nose past vertical", 0.0f, {-120.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.name);
        // Clear of the road, which an upturned car touching it would be lifted off.
        Vector3 p = opponent_->transform().position() + Vector3{0.0f, 20.0f, 0.0f};
        p.x = lane + c.dx;
        opponent_->transform().setPosition(p);
        opponent_->transform().setRotation(engine::Quaternion::euler(c.euler));
        const Vector3 forward = opponent_->transform().forward();
        physicsStep();
        EXPECT_NEAR(opponent_->transform().position().x, lane, 0.01f);
        EXPECT_GT(opponent_->transform().right().x, 0.999f);
        const Vector3 after = opponent_->transform().forward();
        EXPECT_NEAR(after.y, forward.y, 0.05f);
        EXPECT_GT(after.z * forward.z, 0.0f) << "still facing the same way along the track";
        opponent_->transform().setPosition(p - Vector3{0.0f, 20.0f, 0.0f});
        opponent_->transform().setRotation(engine::Quaternion::identity());
        physicsStep();
    }
}

// A boost armed 400 from the end never pushes; 600 from the end it pushes a slowed car for its time, then
// disarms. It never pushes the car past its own top speed.
TEST_F(OpponentRaceTest, AnArmedBoostPushesOnlyBeyond450FromTheEnd) {
    waitForStart();
    simulate(2.0);
    Entity& marker = scene().createObject("Marker");
    ai_->_tr_endRPob = &marker;
    float gain[2] = {};
    int i = 0;
    for (const float ahead : {400.0f, 600.0f}) {
        SCOPED_TRACE(ahead);
        ai_->_nos = true;
        const int steps = static_cast<int>(ai_->Nos_time / kStep) + 2;
        body().setVelocity({0.0f, 0.0f, 5.0f});
        const float before = body().velocity().z;
        for (int s = 0; s < steps; ++s) {
            marker.transform().setPosition(opponent_->transform().position() + Vector3{0.0f, 0.0f, ahead});
            physicsStep();
        }
        gain[i++] = body().velocity().z - before;
        EXPECT_FLOAT_EQ(ai_->_n_time_counter, 0.0f);
        EXPECT_EQ(ai_->_nos, ahead < 450.0f) << "armed until it has pushed";
    }
    EXPECT_GT(gain[1], gain[0] + 5.0f);
    const float top = drive().maxSpeed / 3.6f;
    body().setVelocity({0.0f, 0.0f, top});
    ai_->_nos = true;
    for (int s = 0; s < static_cast<int>(ai_->Nos_time / kStep) + 2; ++s) {
        marker.transform().setPosition(opponent_->transform().position() + Vector3{0.0f, 0.0f, 600.0f});
        physicsStep();
        EXPECT_LT(body().velocity().z, top + 1.0f);
    }
}

// With one ground ray on the player's car the slope is ignored and the sensors alone decide: the upper
// sensor in its zone pitches the nose down (+1). On plain ground the same steep rise ahead lifts the nose
// towards it (a negative press), whatever the sensors say.
TEST_F(OpponentRaceTest, AGroundRayOnThePlayerLeavesThePitchToTheSensors) {
    waitForStart();
    auto* rotate = opponent_->getComponent<game::CarRotate>();
    const Vector3 lift{0.0f, 30.0f, 0.0f};
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player ? "on the player" : "on plain ground");
        opponent_->transform().setPosition(opponent_->transform().position() + lift);
        opponent_->transform().setRotation(engine::Quaternion::identity());
        physicsStep();
        physicsStep();
        ASSERT_TRUE(rotate->airborne());
        Entity& block = scene().createObject("Block");
        block.setTag(player ? "Player" : "Untagged");
        block.transform().setPosition(ai_->_checkGround1->transform().position() - Vector3{0.0f, 5.0f, 0.0f});
        block.addComponent<engine::BoxCollider>().setSize({1.0f, 0.2f, 1.0f});
        ai_->StuntCheck1Hit(true, false);
        ai_->StuntCheck2Hit(false, true);
        physicsStep();
        EXPECT_EQ(ai_->front_ray == Vector3::zero(), player);
        EXPECT_NE(ai_->back_ray, Vector3::zero());
        if (player) {
            EXPECT_FLOAT_EQ(ai_->angle2, 0.0f);
            EXPECT_FLOAT_EQ(rotate->rotateangle, 1.0f);
        } else {
            EXPECT_GT(ai_->angle2, 15.0f);
            EXPECT_LT(rotate->rotateangle, 0.0f);
        }
        engine::destroy(&block);
        opponent_->transform().setPosition(opponent_->transform().position() - lift);
        physicsStep();
    }
}

// The opponent crossing its line first stops it and fails the level, reported as lost to the opponent.
TEST_F(OpponentRaceTest, TheOpponentAtTheEndTriggerFirstFailsTheLevel) {
    waitForStart();
    const auto* attrs = level_->enemyTrack->getComponent<game::TracksAttributes>();
    ASSERT_NE(attrs, nullptr);
    const Vector3 end = attrs->EndTransform->transform().position();
    Vector3 p = opponent_->transform().position();
    p.z = end.z - 15.0f;
    p.y = end.y + 1.0f;
    opponent_->transform().setPosition(p);
    body().setVelocity({0.0f, 0.0f, 20.0f});
    simulate(1.5);
    EXPECT_TRUE(ai_->_LvlComplete);
    EXPECT_TRUE(level_->_ai_complete_lvl);
    EXPECT_TRUE(level_->ended);
    EXPECT_FALSE(ai_->istart);
    EXPECT_FALSE(drive().engineRunning);
    simulate(5.0);
    EXPECT_TRUE(game::UIController::Instance()->LevelFailedP->activeInHierarchy());
    EXPECT_FALSE(game::UIController::Instance()->LevelCompleteP->activeInHierarchy());
}

} // namespace
