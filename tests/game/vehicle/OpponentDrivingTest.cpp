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

// (in the air, pushed): an armed boost pushes a slowed car on the road, never one in the air, which it
// would carry past the landing laid out for its pace.
TEST_F(OpponentDrivingTest, AnArmedBoostPushesOnlyOnTheRoad) {
    for (const bool flying : {false, true}) {
        game::AiController& ai = opponent();
        Entity& end = scene().createObject("End");
        ai._tr_endRPob = &end;
        simulate(0.5);
        auto& body = *ai._rb;
        ai.transform().setPosition({0.0f, flying ? 60.0f : ai.transform().position().y, 0.0f});
        body.setVelocity({0.0f, 0.0f, 5.0f});
        simulate(0.1);
        // Off the throttle, only the boost can speed it up.
        ai._canMove = false;
        ai._nos = true;
        const float before = body.velocity().z;
        for (int i = 0; i < 30; ++i) {
            end.transform().setPosition(ai.transform().position() + Vector3{0.0f, 0.0f, 600.0f});
            step();
        }
        EXPECT_EQ(body.velocity().z - before > 5.0f, !flying) << "in the air: " << flying;
        engine::destroy(&ai.entity());
        engine::destroy(&end);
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

// (pace km/h): a zone stands before each long gap a slow opponent would fall short of, each loop it
// would take too slowly or too fast and each mega ramp that would throw a fast one too far, with the
// torque of the speed the patch takes; none where the pace will do. The zones' times never overlap.
TEST_F(OpponentDrivingTest, TorqueZonesStandBeforeTheStuntsThePaceDoesNotSuit) {
    using game::OpponentSpeedZones;
    EXPECT_GT(OpponentSpeedZones::target("Gap30").minKmh, 100.0f);
    EXPECT_GT(OpponentSpeedZones::target("Loop").maxKmh, 100.0f);
    EXPECT_GT(OpponentSpeedZones::target("MegaRamp").maxKmh, 100.0f);
    EXPECT_EQ(OpponentSpeedZones::target("Road40").speedFor(77.0f), 77.0f);
    constexpr float kTorque = 500.0f;
    const char* const patches[] = {"StartPad", "Road40",   "Gap30", "Loop",
                                   "Road20",   "MegaRamp", "Loop",  "Finish"};
    for (const float pace : {75.0f, 100.0f, 140.0f}) {
        Entity& track = scene().createObject("Track");
        float z = 0.0f;
        for (const char* name : patches) {
            Entity& patch = track.createChild(name);
            patch.transform().setLocalPosition({0.0f, 1.0f, z += 60.0f});
        }
        game::AiController ai;
        ai._paceKmh = pace;
        ai._paceTorque = kTorque;
        OpponentSpeedZones::place(track, ai);
        float lastZ = 0.0f;
        float lastEnds = -1.0f;
        for (std::size_t i = 0; i < track.childCount(); ++i) {
            const Entity& patch = *track.child(i);
            const OpponentSpeedZones::Target t = OpponentSpeedZones::target(patch.name());
            const float kmh = t.speedFor(pace);
            const Entity* zone = patch.findChild("SetEnemySpeed");
            ASSERT_EQ(zone != nullptr, kmh != pace) << patch.name() << " at " << pace;
            if (!zone) {
                continue;
            }
            const auto* speed = zone->getComponent<game::SetEnemySpeed>();
            ASSERT_NE(speed, nullptr);
            EXPECT_NEAR(speed->newSpeed, kTorque * (kmh / pace) * (kmh / pace), 0.5f);
            const float at = zone->transform().position().z;
            EXPECT_NEAR(at, patch.transform().position().z - t.lead, 0.01f);
            EXPECT_TRUE(zone->getComponent<engine::BoxCollider>()->isTrigger());
            // Reached no sooner than at the zone's speed, the next zone finds this one's time over.
            EXPECT_LT(lastEnds, at) << patch.name() << " at " << pace;
            lastZ = at;
            lastEnds = lastZ + speed->resetTime * kmh / 3.6f;
        }
        engine::destroy(&track);
        step();
    }
}

} // namespace
