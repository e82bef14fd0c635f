#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/level/Countdown.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HeliCopterMovement.h"
#include "game/level/UIController.h"
#include "game/level/checkpoint.h"
#include "game/level/helcopterlanding.h"
#include "game/scenes/TrackBuilder.h"
#include "game/vehicle/HealthScript.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using engine::Vector3;
using game::GameManagerScript;

constexpr int kArcade = 1;
constexpr int kLevel = 5;
constexpr float kFullClock = 180.0f;

class HelicopterDropInTest : public testing_support::GameplayFixture {
protected:
    GameManagerScript& level() { return *GameManagerScript::Instance(); }
    engine::Entity& car() { return *GameManagerScript::Vehicle; }

    // Frames run until `done` holds, or -1 when `seconds` passed first.
    long long runUntil(const std::function<bool()>& done, double seconds) {
        const long long frames = static_cast<long long>(seconds * 60.0);
        for (long long i = 0; i < frames; ++i) {
            if (done()) {
                return i;
            }
            step();
        }
        return done() ? frames : -1;
    }

    void startAndWaitForGo() {
        play(kArcade, kLevel, false);
        ASSERT_GE(runUntil([this] { return level().gameStart; }, 15.0), 0) << "the level never reached GO";
    }

    // The first checkpoint down the track, nearest the start.
    game::checkpoint& firstCheckpoint() {
        auto all = engine::findObjectsOfType<game::checkpoint>();
        EXPECT_FALSE(all.empty());
        return **std::min_element(all.begin(), all.end(), [](auto* a, auto* b) {
            return a->transform().position().z < b->transform().position().z;
        });
    }

    // Puts the released car inside a checkpoint and lets physics report it.
    void driveInto(game::checkpoint& cp) {
        car().transform().setPosition(cp.transform().position() + Vector3{0.0f, 1.0f, 0.0f});
        step(3);
    }

    static engine::Entity* helicopter() { return engine::Entity::findWithTag("helicopter"); }
};

// The car hangs under the helicopter until it is set down on the landing marker; only then does the
// countdown run, and the whole way in stays short.
TEST_F(HelicopterDropInTest, SetsTheCarDownOnTheMarkerBeforeTheCountdown) {
    play(kArcade, kLevel, false);
    engine::Entity* heli = helicopter();
    ASSERT_NE(heli, nullptr);
    EXPECT_EQ(level().HeliCopter.get(), heli);
    EXPECT_TRUE(car().transform().parent() != nullptr);
    EXPECT_FALSE(level().gameStart);

    const long long frames = runUntil([this] { return car().transform().parent() == nullptr; }, 10.0);
    ASSERT_GE(frames, 0) << "the helicopter never let the car go";
    EXPECT_LT(frames, 6 * 60) << "the flight in takes too long";
    EXPECT_FALSE(level().gameStart);
    const Vector3 marker = game::TrackBuilder::landingPoint();
    const Vector3 at = car().transform().position();
    EXPECT_NEAR(at.x, marker.x, 0.1f);
    EXPECT_NEAR(at.z, marker.z, 0.5f);
    EXPECT_GT(at.y, marker.y);
    EXPECT_FALSE(car().getComponent<engine::RigidBody>()->isKinematic());

    ASSERT_GE(runUntil([this] { return level().gameStart; }, 8.0), 0);
    EXPECT_FLOAT_EQ(level().M_timer > kFullClock - 1.0f ? kFullClock : level().M_timer, kFullClock);
    // The helicopter flies on and is gone a few seconds later.
    EXPECT_GE(runUntil([] { return helicopter() == nullptr; }, 6.0), 0);
}

// Only the first start ever waits for the intro; once the flag is set the flight begins at once.
TEST_F(HelicopterDropInTest, WaitsForTheIntroOnlyUntilTheFlagIsSet) {
    struct Case {
        int flag;
        long long minFrames;
        long long maxFrames;
    };
    for (const Case c : {Case{0, 50, 70}, Case{1, 0, 2}}) {
        prefs().setInt("TutorialCutscene", c.flag);
        play(kArcade, kLevel, false);
        auto* flight = helicopter()->getComponent<game::HeliCopterMovement>();
        const long long frames = runUntil([flight] { return flight->enabled() && flight->MoveForward; }, 3.0);
        EXPECT_GE(frames, c.minFrames) << "flag " << c.flag;
        EXPECT_LE(frames, c.maxFrames) << "flag " << c.flag;
        EXPECT_EQ(prefs().getInt("TutorialCutscene", 0), 1);
    }
}

// The player's car passing a checkpoint stores the drop-in point 50 above it and the clock; the
// opponent's car passing it stores nothing.
TEST_F(HelicopterDropInTest, OnlyThePlayersCarStoresACheckpoint) {
    startAndWaitForGo();
    game::checkpoint& cp = firstCheckpoint();

    engine::Entity& rival = scene().createObject("Rival");
    rival.setTag("Enemy");
    rival.addComponent<game::HealthScript>()._playerType = game::playerType::AiPlayer;
    engine::Entity& shell = rival.createChild("Body");
    shell.setTag("Player");
    cp.OnTriggerEnter(shell.addComponent<engine::BoxCollider>());
    EXPECT_EQ(GameManagerScript::checkpointpostion, Vector3::zero());
    EXPECT_FALSE(GameManagerScript::checkpointactive);
    EXPECT_FALSE(GameManagerScript::_lastLevelCheckPointActive);

    const float clock = level().M_timer;
    driveInto(cp);
    const Vector3 c = cp.transform().position();
    EXPECT_EQ(GameManagerScript::checkpointpostion, (Vector3{c.x, c.y + 50.0f, c.z}));
    EXPECT_TRUE(GameManagerScript::checkpointactive);
    EXPECT_TRUE(GameManagerScript::_lastLevelCheckPointActive);
    EXPECT_EQ(GameManagerScript::checkpointname, cp.name());
    EXPECT_LE(GameManagerScript::M_time_lastCheckPoint, clock);
    EXPECT_GE(GameManagerScript::M_time_lastCheckPoint, level().M_timer);
}

// The chime plays on the first pass only: leaving the volume marks it played.
TEST_F(HelicopterDropInTest, ACheckpointChimesOnce) {
    startAndWaitForGo();
    game::checkpoint& cp = firstCheckpoint();
    engine::AudioSource& chime = *cp.checkpointSound;
    engine::Collider& body = *car().findChild("Body")->getComponent<engine::BoxCollider>();
    cp.OnTriggerEnter(body);
    EXPECT_TRUE(chime.isPlaying());
    chime.stop();
    cp.OnTriggerExit(body);
    cp.OnTriggerEnter(body);
    EXPECT_FALSE(chime.isPlaying());
    EXPECT_NE(GameManagerScript::checkpointpostion, Vector3::zero());
}

// A revive with no checkpoint passed is a plain restart: the helicopter comes in at the start again
// and the clock is full.
TEST_F(HelicopterDropInTest, ReviveBeforeAnyCheckpointRestartsWithAFullClock) {
    startAndWaitForGo();
    simulate(2.0);
    ASSERT_LT(level().M_timer, kFullClock - 1.0f);
    level().uiController()->RevivePlayer();
    step(2);
    EXPECT_FLOAT_EQ(level().M_timer, kFullClock);
    EXPECT_FALSE(level().gameStart);
    const Vector3 start = game::TrackBuilder::landingPoint() - Vector3{0.0f, 0.0f, 30.0f};
    EXPECT_LT(Vector3::distance(helicopter()->transform().position(), start), 0.5f);
    EXPECT_GE(runUntil([this] { return level().gameStart; }, 15.0), 0);
}

// After a checkpoint revive the helicopter starts 50 above the checkpoint, comes down onto it, and
// the level goes on with the clock stored there.
TEST_F(HelicopterDropInTest, CheckpointReviveDropsTheCarOnTheCheckpointWithItsClock) {
    startAndWaitForGo();
    simulate(1.5);
    game::checkpoint& cp = firstCheckpoint();
    const Vector3 c = cp.transform().position();
    driveInto(cp);
    const float stored = GameManagerScript::M_time_lastCheckPoint;
    ASSERT_LT(stored, kFullClock - 1.0f);
    simulate(1.0);

    level().uiController()->RevivePlayer();
    step(2);
    ASSERT_NE(helicopter(), nullptr);
    const Vector3 heli = helicopter()->transform().position();
    EXPECT_NEAR(heli.x, c.x, 1e-3f);
    EXPECT_NEAR(heli.z, c.z, 1e-3f);
    EXPECT_NEAR(heli.y, c.y + 50.0f, 0.5f);
    EXPECT_FLOAT_EQ(level().M_timer, stored);
    EXPECT_FALSE(GameManagerScript::checkpointactive);

    ASSERT_GE(runUntil([this] { return car().transform().parent() == nullptr; }, 10.0), 0);
    const Vector3 at = car().transform().position();
    EXPECT_NEAR(at.z, c.z, 0.5f);
    EXPECT_GT(at.y, c.y);
    EXPECT_LT(at.y, c.y + 3.0f);
    ASSERT_GE(runUntil([this] { return level().gameStart; }, 8.0), 0);
    EXPECT_FLOAT_EQ(level().M_timer, stored);
    simulate(1.0);
    EXPECT_LT(level().M_timer, stored);
    EXPECT_GT(level().M_timer, stored - 1.5f);
}

// The next level forgets this level's checkpoint, so a revive there restarts it from its own start.
TEST_F(HelicopterDropInTest, NextLevelForgetsTheCheckpoint) {
    startAndWaitForGo();
    driveInto(firstCheckpoint());
    ASSERT_NE(GameManagerScript::checkpointpostion, Vector3::zero());
    level().uiController()->LoadNextLevel();
    ASSERT_GE(runUntil(
                  [] {
                      return GameManagerScript::_currLevelSelected == kLevel + 1 &&
                             GameManagerScript::Instance() &&
                             GameManagerScript::Instance()->_currLevel == kLevel + 1;
                  },
                  5.0),
              0);
    EXPECT_EQ(GameManagerScript::checkpointpostion, Vector3::zero());
    ASSERT_GE(runUntil([this] { return level().gameStart; }, 15.0), 0);
    level().uiController()->RevivePlayer();
    step(2);
    EXPECT_FLOAT_EQ(level().M_timer, kFullClock);
    const Vector3 start = game::TrackBuilder::landingPoint() - Vector3{0.0f, 0.0f, 30.0f};
    EXPECT_LT(Vector3::distance(helicopter()->transform().position(), start), 0.5f);
}

// The flight's scene event hands the view back to the camera brain and starts the countdown to GO.
TEST_F(HelicopterDropInTest, CountdownEventStartsTheLevel) {
    play(kArcade, kLevel, false);
    engine::Entity& cam = *engine::Entity::find("Main Camera");
    auto* brain = cam.getComponent<engine::CameraBrain>();
    brain->setEnabled(false);
    auto& countdown = cam.addComponent<game::Countdown>();
    countdown.brain = brain;
    countdown.turnOfheleCam();
    EXPECT_TRUE(brain->enabled());
    EXPECT_FALSE(level().gameStart);
    EXPECT_GE(runUntil([this] { return level().gameStart; }, 8.0), 0);
}

} // namespace
