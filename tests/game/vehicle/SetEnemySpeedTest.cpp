/*
 * Checks how a SetEnemySpeed zone swaps an opponent's engine torque and later restores it. The
 * fixture makes a car whose two child colliders carry the Enemy tag, and the tests hand these
 * straight to the zone's trigger methods, so nothing has to drive through it. Simulated time then
 * runs the reset timers.
 */
#include "game/vehicle/SetEnemySpeed.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;

constexpr float kOld = 500.0f;
constexpr float kNew = 900.0f;

class SetEnemySpeedTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Entity& zoneGo = scene().createObject("Zone");
        zoneGo.addComponent<engine::BoxCollider>().setIsTrigger(true);
        zone_ = &zoneGo.addComponent<game::SetEnemySpeed>();
        zone_->newSpeed = kNew;
        Entity& car = scene().createObject("Opponent");
        car.setTag("Enemy");
        car.addComponent<engine::RigidBody>().setUseGravity(false);
        drive_ = &car.addComponent<engine::VehicleController>();
        drive_->engineTorque = kOld;
        for (const char* part : {"Body", "Sensor"}) {
            Entity& child = car.createChild(part);
            child.setTag("Enemy");
            // Index 0 is the body and index 1 the sensor, which is what the part argument of enter
            // and leave selects.
            parts_.push_back(&child.addComponent<engine::BoxCollider>());
        }
    }
    void enter(int part = 0) { zone_->OnTriggerEnter(*parts_[static_cast<std::size_t>(part)]); }
    void leave(int part = 0) { zone_->OnTriggerExit(*parts_[static_cast<std::size_t>(part)]); }

    game::SetEnemySpeed* zone_ = nullptr;
    engine::VehicleController* drive_ = nullptr;
    std::vector<engine::Collider*> parts_;
};

TEST_F(SetEnemySpeedTest, OnePassSetsTheTorqueForTheResetTime) {
    // Both of the car's colliders come in: still one pass.
    enter(0);
    // If this counted as a second pass, oldSpeed would be read from the torque already changed and
    // become 900 instead of 500.
    enter(1);
    EXPECT_FLOAT_EQ(drive_->engineTorque, kNew);
    EXPECT_FLOAT_EQ(zone_->oldSpeed, kOld);
    simulate(9.5);
    EXPECT_FLOAT_EQ(drive_->engineTorque, kNew);
    simulate(1.0);
    EXPECT_FLOAT_EQ(drive_->engineTorque, kOld);
}

// Back in before the first reset, the changed torque is taken as the one to restore: the car keeps
// the zone's torque after both timers.
TEST_F(SetEnemySpeedTest, ASecondPassWithinTheResetTimeKeepsTheNewTorque) {
    enter();
    // Leaving ends the first pass, so the entry four seconds later counts as a new one.
    leave();
    simulate(4.0);
    enter();
    EXPECT_FLOAT_EQ(zone_->oldSpeed, kNew);
    // The second entry comes at 4 s and its reset about 10 s later, so 15 s more outlasts both
    // timers.
    simulate(15.0);
    EXPECT_FLOAT_EQ(drive_->engineTorque, kNew);
}

TEST_F(SetEnemySpeedTest, OtherCarsAreIgnored) {
    // Only the collider's own object is retagged and the car above it stays Enemy, so the tag that
    // matters here is the one on the collider that enters.
    parts_[0]->entity().setTag("Player");
    enter();
    EXPECT_FLOAT_EQ(drive_->engineTorque, kOld);
}

} // namespace
