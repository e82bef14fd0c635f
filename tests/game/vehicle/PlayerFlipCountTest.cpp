#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/autopilot/FlipForecast.h"
#include "game/level/UIController.h"
#include "game/scenes/rigs/RigTrack.h"
#include "game/vehicle/CarRotate.h"
#include "game/vehicle/FollowPlayerFlipCheck.h"
#include "game/vehicle/Player_FlipCount.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using engine::Entity;
using game::Player_FlipCount;

class PlayerFlipCountTest : public testing_support::CarComponentFixture {
protected:
    void SetUp() override {
        CarComponentFixture::SetUp();
        Entity& go = scene().createObject("Sensor");
        counter_ = &go.addComponent<Player_FlipCount>();
        for (int i = 0; i < 4; ++i) {
            zones_[static_cast<std::size_t>(i)] = &scene().createObject("checkSt" + std::to_string(i + 1));
        }
        counter_->checkSt1 = zones_[0];
        counter_->checkSt2 = zones_[1];
        counter_->checkSt3 = zones_[2];
        counter_->checkSt4 = zones_[3];
    }
    void enter(const std::vector<int>& zones) {
        for (const int z : zones) {
            counter_->enterZone(*zones_[static_cast<std::size_t>(z - 1)]);
        }
    }
    std::array<bool, 4> marks() const {
        return {counter_->bk_Quatr1, counter_->bk_Quatr2, counter_->bk_Quatr3, counter_->bk_Quatr4};
    }

    Player_FlipCount* counter_ = nullptr;
    std::array<Entity*, 4> zones_{};
};

TEST_F(PlayerFlipCountTest, QuarterZoneSequences) {
    struct Case {
        std::vector<int> zones;
        std::array<bool, 4> marks;
        int flips;
        float front;
        float back;
    };
    // zones entered from an empty state | marks left | flips | HUD front, back
    const Case cases[] = {
        {{1, 2, 3, 4}, {false, false, false, false}, 1, 0.0f, 1.0f}, // 3 marked after 1: "Back Flip"
        {{3, 4, 1, 2}, {false, false, false, false}, 1, 1.0f, 0.0f}, // 1 marked after 3: "Front Flip"
        {{4, 3, 2, 2}, {false, false, false, false}, 0, 0.0f, 0.0f}, // 2 again clears 2, 3 and 4
        {{4, 3, 3}, {false, false, true, false}, 0, 0.0f, 0.0f},     // 3 again clears 4 only
        {{2, 1, 1}, {true, false, false, false}, 0, 0.0f, 0.0f},     // 1 again clears 2, 3 and 4
        {{1, 2, 3, 4, 1, 2, 3, 4}, {false, false, false, false}, 2, 0.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.zones));
        TearDown();
        SetUp();
        game::UIController& ui = hud();
        enter(c.zones);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_EQ(counter_->_flipCount, c.flips);
        EXPECT_FLOAT_EQ(ui._frontFlip, c.front);
        EXPECT_FLOAT_EQ(ui._backFlip, c.back);
    }
    EXPECT_TRUE(logContains("Back Flip"));
}

// The autopilot's forecast, read off the counter after earlier turns, matches what the counter then
// counts as the sensor passes the zones of a whole turn to level.
TEST_F(PlayerFlipCountTest, TheForecastMatchesTheCounter) {
    struct Case {
        std::vector<int> history;
        float from; // degrees nose down at take-off
        float degrees;
        std::vector<int> passed;
    };
    const std::vector<int> down{3, 4, 1, 2};
    const std::vector<int> up{1, 4, 3, 2};
    const Case cases[] = {
        {{2}, 0.0f, 360.0f, down},
        {{2}, 0.0f, -360.0f, up},
        {{2, 3, 2}, 0.0f, 360.0f, down},
        {{2, 3, 2}, 0.0f, -360.0f, up},
        {{2, 1, 2}, 0.0f, 360.0f, down},
        {{2, 1, 2}, 0.0f, -360.0f, up},
        {{3, 4, 1, 2, 3, 2}, 0.0f, 360.0f, down},
        // A steep lip: the nose is in the top zone at take-off.
        {{2, 1}, -70.0f, 430.0f, {2, 3, 4, 1, 2}},
        {{2, 1}, -70.0f, -290.0f, {4, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.history) + " turning " + std::to_string(c.degrees));
        TearDown();
        SetUp();
        game::UIController& ui = hud();
        enter(c.history);
        const game::FlipForecast forecast = game::FlipForecast::of(*counter_).turned(c.from, c.degrees);
        const float front = ui._frontFlip;
        const float back = ui._backFlip;
        enter(c.passed);
        EXPECT_FLOAT_EQ(ui._frontFlip - front, static_cast<float>(forecast.front));
        EXPECT_FLOAT_EQ(ui._backFlip - back, static_cast<float>(forecast.back));
        EXPECT_EQ(marks(), forecast.marks.quarters);
    }
}

// Only the two neighbours of the zone just entered stay on.
TEST_F(PlayerFlipCountTest, EnteringAZoneLeavesOnlyItsNeighboursOn) {
    for (int z = 1; z <= 4; ++z) {
        enter({z});
        for (int other = 1; other <= 4; ++other) {
            const bool neighbour = (other - z + 4) % 2 == 1;
            EXPECT_EQ(zones_[static_cast<std::size_t>(other - 1)]->activeSelf(), neighbour)
                << z << " " << other;
        }
    }
}

// Each collider of the sensor's object reports the same entry; within one step it counts once.
TEST_F(PlayerFlipCountTest, OneEntryReportedTwiceInAStepCountsOnce) {
    hud();
    auto& zone2 = zones_[1]->addComponent<engine::BoxCollider>();
    enter({4, 3});
    counter_->OnTriggerEnter(zone2);
    counter_->OnTriggerEnter(zone2);
    EXPECT_EQ(marks(), (std::array<bool, 4>{false, true, true, true})) << "counted twice it clears 2, 3, 4";
    enter({1});
    EXPECT_EQ(counter_->_flipCount, 1);
    step(2);
    counter_->OnTriggerEnter(zone2);
    EXPECT_TRUE(counter_->bk_Quatr2) << "a later step is a new entry";
}

// The car spun through a whole turn in the air by the physics: the sensor passes the zones (which
// the follower keeps around the car without turning) and exactly one flip is counted, once per zone.
TEST_F(PlayerFlipCountTest, OneRealSpinInTheAirCountsOneFlip) {
    struct Case {
        float rate; // about the car's right axis, rad/s: positive turns the nose down
        float front;
        float back;
    };
    const Case cases[] = {{6.0f, 1.0f, 0.0f}, {-6.0f, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        TearDown();
        SetUp();
        game::UIController& ui = hud();
        Entity& go = car();
        go.transform().setPosition({0.0f, 300.0f, 0.0f});
        auto* rb = go.getComponent<engine::RigidBody>();
        rb->setUseGravity(false);
        rb->setAngularDrag(0.0f);
        // The spin is the physics' alone: the air control's release damping would stop it.
        go.getComponent<game::CarRotate>()->releaseDamping = 0.0f;
        step(3);
        auto* flips = go.findChild("FlipSensor")->getComponent<Player_FlipCount>();
        ASSERT_NE(flips, nullptr);
        EXPECT_EQ(go.findChild("FlipZones"), nullptr) << "the follower detached the zones";
        rb->setAngularVelocity({c.rate, 0.0f, 0.0f});
        // One turn takes 2 pi / 6 = 1.05 s; stop a little past it.
        simulate(1.2);
        rb->setAngularVelocity(engine::Vector3::zero());
        simulate(0.5);
        EXPECT_EQ(flips->_flipCount, 1);
        EXPECT_FLOAT_EQ(ui._frontFlip, c.front);
        EXPECT_FLOAT_EQ(ui._backFlip, c.back);
    }
}

// Off the rigs' ramp at full throttle (about 37 m/s), the rotate button held in the air until the flip
// counts: one flip of the right kind, and the car comes down on its wheels. At that speed the car moves
// 0.75 m a physics step; zones that only caught up once a frame were left behind and no flip counted.
TEST_F(PlayerFlipCountTest, ADrivenFlipOffARampCountsOnce) {
    struct Case {
        float input; // positive turns the nose down
        float front;
        float back;
    };
    const Case cases[] = {{1.0f, 1.0f, 0.0f}, {-1.0f, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        TearDown();
        SetUp();
        game::UIController& ui = hud();
        game::RigTrack().build(scene());
        Entity& go = car(3);
        go.getComponent<engine::VehicleController>()->setThrottle(1.0f);
        auto* rotate = go.getComponent<game::CarRotate>();
        // A gentle push and spin, so the turn that counts has not become a second one by the landing.
        rotate->car_Rot_Speed_WithVelocity = 4.0f;
        rotate->releaseDamping = 0.0f;
        go.getComponent<engine::RigidBody>()->setMaxAngularVelocity(7.0f);
        auto* flips = go.findChild("FlipSensor")->getComponent<Player_FlipCount>();
        double air = 0.0;
        bool landed = false;
        for (int frame = 0; frame < 15 * 60 && !landed; ++frame) {
            step();
            const bool inAir = rotate->airborne();
            air += inAir ? 1.0 / 60.0 : 0.0;
            landed = !inAir && air > 0.5;
            rotate->rotateangle = inAir && flips->_flipCount == 0 ? c.input : 0.0f;
        }
        ASSERT_TRUE(landed);
        simulate(2.0);
        EXPECT_EQ(flips->_flipCount, 1);
        EXPECT_FLOAT_EQ(ui._frontFlip, c.front);
        EXPECT_FLOAT_EQ(ui._backFlip, c.back);
        EXPECT_GT(go.transform().up().y, 0.9f) << "landed on its wheels";
    }
}

TEST_F(PlayerFlipCountTest, FollowerKeepsItsRotationAndGoesWithItsCar) {
    Entity& target = scene().createObject("Car");
    Entity& zones = target.createChild("Zones");
    auto& follow = zones.addComponent<game::FollowPlayerFlipCheck>();
    follow.f_Y_AxixOffset = 1.0f;
    step();
    EXPECT_EQ(zones.parent(), nullptr);
    EXPECT_EQ(follow.target.get(), &target);
    target.transform().setPosition({1.0f, 2.0f, 3.0f});
    target.transform().setRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
    step();
    EXPECT_EQ(zones.transform().position(), (engine::Vector3{1.0f, 3.0f, 3.0f}));
    EXPECT_EQ(zones.transform().rotation(), engine::Quaternion::identity());
    engine::destroy(&target);
    step(2);
    EXPECT_EQ(engine::Entity::find("Zones"), nullptr);
}

} // namespace
