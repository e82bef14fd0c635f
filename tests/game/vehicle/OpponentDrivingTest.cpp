#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/hazards/CarHurdleGpCrush.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/OpponentSpeedZones.h"
#include "game/vehicle/SetEnemySpeed.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Entity;
using engine::Vector3;

class OpponentDrivingTest : public testing_support::CarComponentFixture {
protected:
    void SetUp() override {
        CarComponentFixture::SetUp();
        level().gameStart = true;
        ground();
    }

    // The opponent template at `z`, racing.
    game::AiController& opponent(float z = 0.0f) {
        Entity& go = car(0, z, true);
        auto* ai = go.getComponent<game::AiController>();
        ai->setEnabled(true);
        return *ai;
    }

    // A press whose sensor covers the road from z 4 to z 8 and whose head stands at z 40.
    game::CarHurdleGpCrush& press() {
        Entity& head = scene().createObject("Head");
        head.transform().setPosition({0.0f, 1.0f, 40.0f});
        auto& body = head.addComponent<engine::BoxCollider>();
        body.setSize({8.0f, 2.0f, 4.0f});
        body.setIsTrigger(true);
        Entity& sensor = scene().createObject("PressTrigger");
        sensor.transform().setPosition({0.0f, 2.0f, 6.0f});
        auto& box = sensor.addComponent<engine::BoxCollider>();
        box.setSize({12.0f, 4.0f, 4.0f});
        box.setIsTrigger(true);
        auto& crush = sensor.addComponent<game::CarHurdleGpCrush>();
        crush.crusher = &head;
        crush.f_animationSpeed = 0.5f;
        crush.delay = 3.5f;
        return crush;
    }

    static bool down(const game::CarHurdleGpCrush& p) {
        return p.crusher->transform().position().y < p.downY() + 0.5f;
    }
};

// The press's sensor lies far enough ahead to stop: the opponent that times the press brakes short of
// it while it is down and drives under it once it has come up, instead of being thrown at it.
TEST_F(OpponentDrivingTest, TheOpponentWaitsForAPressAndPassesUnderItRaised) {
    game::CarHurdleGpCrush& p = press();
    game::AiController& ai = opponent();
    const Entity& car = ai.entity();
    bool stoppedBefore = false;
    for (int i = 0; i < 20 * 60 && car.transform().position().z < 60.0f; ++i) {
        step();
        const float z = car.transform().position().z;
        const float speed = ai.rcar->speedKmh();
        stoppedBefore = stoppedBefore || (z < 36.0f && std::abs(speed) < 3.0f && p.cycling());
        if (std::abs(z - 40.0f) < 4.0f) {
            ASSERT_FALSE(down(p)) << "under the press as it came down";
        }
    }
    EXPECT_TRUE(stoppedBefore);
    EXPECT_GT(car.transform().position().z, 60.0f);
}

// (times the press, thrown on): only one that does not time the press is shoved through.
TEST_F(OpponentDrivingTest, OnlyAnOpponentThatDoesNotTimeThePressIsThrownThrough) {
    for (const bool watches : {true, false}) {
        game::CarHurdleGpCrush& p = press();
        game::AiController& ai = opponent(6.0f);
        ai.watchHazards = watches;
        ai._canMove = false;
        step(2);
        EXPECT_EQ(ai._rb->velocity().z > 20.0f, !watches) << "watches: " << watches;
        engine::destroy(&ai.entity());
        engine::destroy(&p.entity());
        engine::destroy(p.crusher.get());
        step();
    }
}

// A torque zone's torque moves the top speed with the square root of the ratio; a lower one waits
// for the ground, since lowered in the air it would brake the car in flight.
TEST_F(OpponentDrivingTest, TheTopSpeedFollowsTheTorqueAndFallsOnlyOnTheGround) {
    game::AiController& ai = opponent();
    engine::VehicleController& drive = *ai.rcar;
    ai._paceKmh = 80.0f;
    ai._paceTorque = drive.engineTorque;
    drive.engineTorque = ai._paceTorque * 4.0f;
    simulate(0.5);
    EXPECT_FLOAT_EQ(drive.maxSpeed, 160.0f);

    ai.transform().setPosition({0.0f, 40.0f, 0.0f});
    simulate(0.1);
    drive.engineTorque = ai._paceTorque * 0.25f;
    step(5);
    EXPECT_FLOAT_EQ(drive.maxSpeed, 160.0f) << "in the air";
    simulate(4.0);
    EXPECT_FLOAT_EQ(drive.maxSpeed, 40.0f) << "back on the ground";
}

// (pace km/h, zones placed): a zone stands before each 30-m gap unless the pace is already its target.
TEST_F(OpponentDrivingTest, ATorqueZoneStandsBeforeEachLongGapTheOpponentIsTooSlowFor) {
    const game::OpponentSpeedZones::Target gap = game::OpponentSpeedZones::target("Gap30");
    ASSERT_GT(gap.kmh, 0.0f);
    EXPECT_EQ(game::OpponentSpeedZones::target("Road40").kmh, 0.0f);
    constexpr float kTorque = 500.0f;
    for (const float pace : {90.0f, gap.kmh + 5.0f}) {
        Entity& track = scene().createObject("Track");
        float z = 0.0f;
        for (const char* name : {"StartPad", "Road40", "Gap30", "Road20", "Gap30", "Finish"}) {
            Entity& patch = track.createChild(name);
            patch.transform().setLocalPosition({0.0f, 1.0f, z += 60.0f});
        }
        game::AiController ai;
        ai._paceKmh = pace;
        ai._paceTorque = kTorque;
        game::OpponentSpeedZones::place(track, ai);
        const bool slow = pace < gap.kmh;
        for (std::size_t i = 0; i < track.childCount(); ++i) {
            const Entity& patch = *track.child(i);
            const Entity* zone = patch.findChild("SetEnemySpeed");
            ASSERT_EQ(zone != nullptr, slow && patch.name() == "Gap30") << patch.name() << " at " << pace;
            if (!zone) {
                continue;
            }
            const auto* speed = zone->getComponent<game::SetEnemySpeed>();
            ASSERT_NE(speed, nullptr);
            const float ratio = gap.kmh / pace;
            EXPECT_NEAR(speed->newSpeed, kTorque * ratio * ratio, 0.5f);
            EXPECT_NEAR(zone->transform().position().z, patch.transform().position().z - gap.lead, 0.01f);
            EXPECT_TRUE(zone->getComponent<engine::BoxCollider>()->isTrigger());
        }
        engine::destroy(&track);
        step();
    }
}

} // namespace
