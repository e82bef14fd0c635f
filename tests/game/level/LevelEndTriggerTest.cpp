/*
 * Checks what happens when a car reaches the end of a level, and that one car counts once although
 * two of its colliders report the entry. Most tests call OnTriggerEnter by hand through drivesIn;
 * one lets physics move the car through the volume. Results are read from log line counts and the
 * game manager's ended flag. Where a test picks a mode, play comes before load.
 */
#include "game/level/LevelEndTrigger.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/GameplaySceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;
using game::LevelEndTrigger;

class LevelEndTriggerTest : public testing_support::GameplaySceneFixture {
protected:
    LevelEndTrigger& endTrigger() {
        Entity& go = scene().createObject("EndTrigger");
        go.addComponent<engine::BoxCollider>().setIsTrigger(true);
        return go.addComponent<LevelEndTrigger>();
    }
    /// A car whose body and bumper colliders each report the entry, as a car's colliders do.
    static void drivesIn(LevelEndTrigger& trigger, Entity& car) {
        for (const char* part : {"Body", "Bumper"}) {
            trigger.OnTriggerEnter(*car.findChild(part)->getComponent<engine::Collider>());
        }
    }
    Entity& car(const std::string& tag) {
        Entity& root = scene().createObject(tag + "Car");
        root.setTag(tag);
        // Without gravity the car doesn't fall while time is simulated, so it stays on the
        // trigger's height.
        root.addComponent<engine::RigidBody>().setUseGravity(false);
        for (const char* part : {"Body", "Bumper"}) {
            Entity& child = root.createChild(part);
            child.setTag(tag);
            child.addComponent<engine::BoxCollider>();
        }
        return root;
    }
};

TEST_F(LevelEndTriggerTest, TheOpponentFirstStopsItAndFailsTheRaceOnce) {
    play(2, 1);
    load();
    LevelEndTrigger& trigger = endTrigger();
    Entity& opponent = car("Enemy");
    auto& ai = opponent.addComponent<game::AiController>();
    // Starts as true so that the false after the entry proves the trigger stopped the opponent.
    ai.istart = true;
    trigger._aiController = &ai;
    drivesIn(trigger, opponent);
    EXPECT_FALSE(ai.istart);
    EXPECT_TRUE(gm().ended);
    // The race has already ended here; the extra 3 s let any delayed or repeated failure show up
    // in the counts, which must still be 1.
    simulate(3.0);
    EXPECT_EQ(count("Something"), 1);
    EXPECT_EQ(count("LevelProgression_Failed_Race1"), 1);
}

TEST_F(LevelEndTriggerTest, ThePlayerCompletesARaceOnceAndOnlyInRacing) {
    for (const int mode : {2, 1, 3}) {
        play(mode, 1);
        load();
        // Capture restarts in each pass, since the counts below are per mode: one entry line each
        // time, but a completion for mode 2 alone.
        engine::Log::startCapture();
        LevelEndTrigger& trigger = endTrigger();
        drivesIn(trigger, car("Player"));
        SCOPED_TRACE("mode " + std::to_string(mode));
        EXPECT_EQ(count("LevelEndTrigger"), 1);
        EXPECT_EQ(count("LevelComplete"), mode == 2 ? 1 : 0);
        EXPECT_EQ(gm().ended, mode == 2);
    }
}

TEST_F(LevelEndTriggerTest, ACarDrivenThroughTheVolumeCountsOnceUnderPhysics) {
    play(2, 1);
    load();
    LevelEndTrigger& trigger = endTrigger();
    trigger.entity().getComponent<engine::BoxCollider>()->setSize({10.0f, 10.0f, 2.0f});
    trigger.transform().setPosition({0.0f, 0.0f, 10.0f});
    Entity& player = car("Player");
    player.findChild("Bumper")->transform().setLocalPosition({0.0f, 0.0f, 2.0f});
    // At 10 units a second for 2 s the car covers about 20 units, well past the volume centred on
    // z = 10. The bumper sits 2 units ahead, so it arrives about 0.2 s before the body and the two
    // entries fall in different steps.
    player.getComponent<engine::RigidBody>()->setVelocity({0.0f, 0.0f, 10.0f});
    engine::Log::startCapture();
    simulate(2.0);
    ASSERT_GT(player.transform().position().z, 12.0f);
    EXPECT_EQ(count("LevelEndTrigger"), 1);
    EXPECT_EQ(count("LevelComplete"), 1);
}

TEST_F(LevelEndTriggerTest, OtherObjectsOnlyLeaveTheirName) {
    load();
    LevelEndTrigger& trigger = endTrigger();
    drivesIn(trigger, car("Untagged"));
    EXPECT_TRUE(logContains("Body")); // the collider's own object
    EXPECT_FALSE(logContains("LevelEndTrigger"));
    EXPECT_FALSE(gm().ended);
}

} // namespace
