/*
 * Checks a level's run from loading to its end: the choice of car, the spawned tracks, the clock,
 * completion and failure, revives, records and the tutorial. Tests pick mode and level with play,
 * build the scene with load, and then start the end sequences as coroutines that need simulated
 * time to finish. In play, mode 1 is Arcade, 2 is Race and 3 is Challenge. Class-wide values
 * outlive a reload, which is how checkpoint restarts work, while the manager object is replaced.
 * Values set on the manager itself therefore have to be written after load.
 */
#include "game/level/GameManagerScript.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/ClassState.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Device.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/level/FlowManager.h"
#include "game/level/TracksAttributes.h"
#include "game/menu/M_CarEconomy.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/Tutorial.h"
#include "support/GameplaySceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;
using engine::Vector3;
using game::GameManagerScript;

class GameManagerScriptTest : public testing_support::GameplaySceneFixture {
protected:
    /// Runs a completion with the clock held at `remaining` seconds and waits out its sequence.
    void completeWith(float remaining) {
        // The clock counts down from 180, so 100 remaining stands for 80 seconds used. It stays
        // where it is put because gameStart is false after a load.
        gm().M_timer = remaining;
        start(gm().LevelComplete());
        // Covers the 2-second wait at the start of the sequence and the stars that follow it at
        // intervals of about 0.1 seconds.
        simulate(3.0);
    }
};

// --- Becoming active -------------------------------------------------------------------------------

TEST_F(GameManagerScriptTest, BecomingActiveStartsAFreshRun) {
    // Volume and sleep timeout start from values that differ from the expected ones, so the checks
    // prove that the load has set them.
    engine::AudioListener::setVolume(0.0f);
    engine::Device::current().setSleepTimeout(30);
    GameManagerScript& g = load();
    EXPECT_EQ(g.M_timer, 180.0f);
    EXPECT_EQ(ground_->staticFriction(), 0.0f);
    EXPECT_EQ(ground_->dynamicFriction(), 0.0f);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(engine::Device::current().sleepTimeout(), engine::Device::kSleepNever);
    EXPECT_FALSE(g.gameStart);
    EXPECT_EQ(g.CompleteVirtualCamera->lookAt(), GameManagerScript::Vehicle.get());
}

TEST_F(GameManagerScriptTest, TheLastEquippedRecordOrTheTriedCarIsDriven) {
    struct Case {
        std::vector<bool> equipped;
        bool tryOnce;
        int tryOnceCar; // number of the tried car, index + 1
        int expected;
    };
    // equipped per record | try once | tried car | car driven
    const Case cases[] = {
        {{true, false, false}, false, 0, 0},
        {{true, false, true}, false, 0, 2}, // two equipped: the later one
        {{false, true, false}, false, 0, 1},
        {{true, false, false}, true, 3, 2},
        {{true, false, false}, true, 0, 0}, // no tried car recorded: the first car, not a crash
    };
    // The tried car is stored as index + 1, so 3 drives car 2 even though car 0 is equipped. A
    // stored 0 gives index -1, which is logged and replaced by car 0.
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.equipped.size(); ++i) {
            economy_.vehicles[i].equipped = c.equipped[i];
        }
        game::M_CarEconomy::TryOnce_VehicalSelection = c.tryOnce;
        game::M_CarEconomy::tryOnceCarUnlock = c.tryOnceCar;
        GameManagerScript& g = load();
        SCOPED_TRACE("expected car " + std::to_string(c.expected));
        EXPECT_EQ(GameManagerScript::CurrentCar_active, c.expected);
        // Exactly one car may be active, so the others are checked for being switched off too.
        for (int i = 0; i < kCars; ++i) {
            Entity& car = *g.Vehicles[static_cast<std::size_t>(i)];
            EXPECT_EQ(car.activeSelf(), i == c.expected) << car.name();
        }
        EXPECT_EQ(GameManagerScript::Vehicle.get(), g.Vehicles[static_cast<std::size_t>(c.expected)].get());
        EXPECT_EQ(GameManagerScript::Vehicle->tag(), "Player");
    }
    EXPECT_TRUE(logContains("no car object for vehicle -1"));
}

TEST_F(GameManagerScriptTest, CityIsSwitchedOffOnlyInTheTwoGigabyteClass) {
    // The memory size is read during load, so each size needs its own load. 1536 MB switches the
    // city off, while 2048 MB already keeps it. The real size is put back at the end because the
    // device object is shared with other tests.
    engine::Device& device = engine::Device::current();
    const int before = device.totalMemoryMB();
    for (const auto& [memoryMB, cityOn] : {std::pair{1536, false}, std::pair{2048, true}}) {
        device.overrideTotalMemoryMB(memoryMB);
        load();
        EXPECT_EQ(city_->activeSelf(), cityOn) << memoryMB << " MB";
    }
    device.overrideTotalMemoryMB(before);
}

TEST_F(GameManagerScriptTest, ACheckpointRestartResumesTheClockStoredThere) {
    struct Case {
        bool passedCheckpoint;
        bool restartPending;
        float clock;
    };
    // checkpoint passed | restart pending | clock at the start
    const Case cases[] = {{true, true, 120.0f}, {true, false, 180.0f}, {false, true, 180.0f}};
    // The stored 120 seconds count only when both flags are set; with either one missing the clock
    // starts at 180. The passed-checkpoint flag is cleared by the load in all three rows, so a
    // later load does not resume by accident.
    for (const Case& c : cases) {
        GameManagerScript::_lastLevelCheckPointActive = c.passedCheckpoint;
        GameManagerScript::checkpointactive = c.restartPending;
        GameManagerScript::M_time_lastCheckPoint = 120.0f;
        EXPECT_EQ(load().M_timer, c.clock) << c.passedCheckpoint << c.restartPending;
        EXPECT_FALSE(GameManagerScript::_lastLevelCheckPointActive);
    }
}

TEST_F(GameManagerScriptTest, AFreshEngineStartsFromTheClassWideDefaults) {
    // Loading first gives Vehicle a value, so the last check can show that the reset clears it.
    load();
    GameManagerScript::checkpointactive = true;
    GameManagerScript::checkpointpostion = {1.0f, 2.0f, 3.0f};
    GameManagerScript::checkpointname = "Checkpoint2";
    // The default is true, so it has to be set to false here for the reset to be visible.
    GameManagerScript::OneExtraRevive = false;
    GameManagerScript::_currLevelSelected = 12;
    game::InstantiateLevel::SelectedLevel = 12;
    engine::ClassState::resetAll();
    EXPECT_FALSE(GameManagerScript::checkpointactive);
    EXPECT_EQ(GameManagerScript::checkpointpostion, Vector3::zero());
    EXPECT_TRUE(GameManagerScript::checkpointname.empty());
    EXPECT_TRUE(GameManagerScript::OneExtraRevive);
    EXPECT_EQ(GameManagerScript::_currLevelSelected, 0);
    EXPECT_EQ(game::InstantiateLevel::SelectedLevel, 0);
    EXPECT_FALSE(GameManagerScript::Vehicle);
}

// --- First frame -----------------------------------------------------------------------------------

TEST_F(GameManagerScriptTest, FirstFrameSpawnsThePlayersTrackAndPointsTheCarAtItsEnd) {
    play(1, 2);
    GameManagerScript& g = load();
    ASSERT_TRUE(g.endProb);
    EXPECT_EQ(g.endProb->name(), "End");
    EXPECT_EQ(g.endProb->parent()->name(), "Level_2");
    EXPECT_EQ(g._currLevel, 2);
    // The distance between the markers is kept in world units, while the progress bar checked
    // below runs only up to 1.
    EXPECT_FLOAT_EQ(g.m_StartEndDist, kTrackLength);
    EXPECT_EQ(g.CompleteVirtualCamera->transform().position(), (Vector3{5.0f, 5.0f, kTrackLength}));
    auto* car = GameManagerScript::Vehicle->getComponent<game::PlayerCar>();
    EXPECT_EQ(car->_tr_endRPob, g.endProb);
    EXPECT_EQ(car->_final_prob, g.endProb);
    // An Arcade level has no opponent, so its progress bar is hidden and enemyCar stays empty.
    EXPECT_FALSE(ui()._enemySlider->entity().activeSelf());
    EXPECT_EQ(ui()._playerSlider->maxValue(), 1.0f);
    EXPECT_EQ(g._levelTxt->text(), "Level 2");
    EXPECT_FALSE(g.enemyCar);
    EXPECT_TRUE(logContains("Mode = 1"));
    EXPECT_TRUE(logContains("LevelProgression_Started_Arcade2"));
}

TEST_F(GameManagerScriptTest, RacingAlsoSpawnsTheOpponentAndItsProgressBar) {
    play(2, 4);
    GameManagerScript& g = load();
    ASSERT_TRUE(g.enemyCar);
    ASSERT_TRUE(g.enemyTrack);
    // Both fields name the same car and have to agree.
    EXPECT_EQ(g.AiVehical, g.enemyCar);
    auto* ai = g.enemyCar->getComponent<game::AiController>();
    // The opponent's bar runs between its own copy's markers, like the player's between theirs.
    const auto* own = g.enemyTrack->getComponent<game::TracksAttributes>();
    EXPECT_EQ(ai->_tr_endRPob, own->EndTransform);
    EXPECT_EQ(ai->_tr_startProb, own->StartTransform);
    // Two copies of the track exist in a race. If the opponent used the player's end marker, its
    // progress would be measured to a point on the other copy.
    EXPECT_NE(ai->_tr_endRPob, g.endProb);
    EXPECT_EQ(GameManagerScript::Vehicle->getComponent<game::PlayerCar>()->_tr_startProb, g.startProb);
    EXPECT_EQ(ai->_dist_Slider, ui()._enemySlider);
    EXPECT_TRUE(ui()._enemySlider->entity().activeSelf());
    EXPECT_TRUE(g.playerSliderBg->activeSelf());
    EXPECT_FLOAT_EQ(ui()._enemySlider->maxValue(), 1.0f);
    // The player's copy is the one the car is pointed at; the opponent's lies at its anchor.
    EXPECT_EQ(g.endProb->parent()->transform().position(), Vector3::zero());
    EXPECT_EQ(g.enemyTrack->transform().position(), (Vector3{300.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(logContains("LevelProgression_Started_Race4"));
}

// --- The clock -------------------------------------------------------------------------------------

TEST_F(GameManagerScriptTest, ClockRunsOnlyWhileTheLevelRunsAndTheWorldTurns) {
    GameManagerScript& g = load();
    // Time passes here without the level running, so the clock must still read 180.
    simulate(1.0);
    EXPECT_EQ(g.M_timer, 180.0f);
    g.gameStart = true;
    simulate(1.0);
    // The tolerance of 0.02 seconds leaves room for about one frame at 60 per second.
    EXPECT_NEAR(g.M_timer, 179.0f, 0.02f);
    // The clock follows scaled time, so at a scale of 0 it must not move at all, however many
    // frames pass.
    eng().time().setTimeScale(0.0f);
    const float paused = g.M_timer;
    simulate(2.0);
    EXPECT_EQ(g.M_timer, paused);
    eng().time().setTimeScale(1.0f);
}

TEST_F(GameManagerScriptTest, RunningOutOfTimeFailsOnce) {
    GameManagerScript& g = load();
    GameManagerScript::checkpointname = "Checkpoint3";
    // The remaining 0.05 seconds run out within the next 0.2. The clock has to stop at exactly 0
    // and not slip below it by part of a frame.
    g.M_timer = 0.05f;
    g.gameStart = true;
    simulate(0.2);
    EXPECT_EQ(g.M_timer, 0.0f);
    EXPECT_FALSE(g.gameStart);
    EXPECT_TRUE(g.ended);
    EXPECT_TRUE(GameManagerScript::checkpointname.empty());
    // A failure that was triggered again in a later frame would raise the count above 1 during
    // these seconds.
    simulate(5.0);
    EXPECT_EQ(count("LevelProgression_Failed_Arcade1"), 1);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
}

// --- End of a level --------------------------------------------------------------------------------

TEST_F(GameManagerScriptTest, OfACompletionAndAFailureInOneFrameOnlyTheFirstRuns) {
    // Both sequences are started without a frame in between, in either order. The first one marks
    // the level as ended, and the second must then do nothing: no log line and no change to the
    // record.
    for (const bool completionFirst : {true, false}) {
        load();
        if (completionFirst) {
            start(gm().LevelComplete());
            start(gm().LevelFailed());
        } else {
            start(gm().LevelFailed());
            start(gm().LevelComplete());
        }
        // Capturing begins anew in each pass, so the counts below do not include lines from the
        // pass before.
        engine::Log::startCapture();
        simulate(3.0);
        EXPECT_EQ(count("LevelProgression_Arcade_Completed1"), completionFirst ? 1 : 0);
        EXPECT_EQ(count("LevelProgression_Failed_Arcade1"), completionFirst ? 0 : 1);
        EXPECT_EQ(economy_.level_details[0].completed, completionFirst);
        // The economy outlives the reload, so a completed record would spoil the next pass.
        economy_.level_details[0].completed = false;
    }
}

TEST_F(GameManagerScriptTest, RacingIsLostWhenTheOpponentFinishedFirst) {
    for (const bool opponentFirst : {false, true}) {
        // Entry 2 belongs to level 3, the level played here. It is cleared so that a win in the
        // first pass cannot pass for one in the second.
        economy_.level_details_For_Racing[2].completed = false;
        play(2, 3);
        load();
        // Set after load, because the load brings a new manager. The same completion call then
        // counts as a loss, as the opponent was already through.
        gm()._ai_complete_lvl = opponentFirst;
        GameManagerScript::checkpointpostion = {1.0f, 2.0f, 3.0f};
        engine::Log::startCapture();
        start(gm().LevelComplete());
        simulate(3.0);
        SCOPED_TRACE(opponentFirst ? "opponent first" : "player first");
        EXPECT_EQ(economy_.level_details_For_Racing[2].completed, !opponentFirst);
        EXPECT_EQ(count("LevelProgression_Race_Completed3"), opponentFirst ? 0 : 1);
        EXPECT_EQ(count("LevelProgression_Failed_Race3"), opponentFirst ? 1 : 0);
        // The gameOver object is shown for the won race and stays hidden for the lost one.
        EXPECT_EQ(gm().gameOver->activeSelf(), !opponentFirst);
        // A won race forgets the checkpoint; a lost one keeps it.
        EXPECT_EQ(GameManagerScript::checkpointpostion == Vector3::zero(), !opponentFirst);
    }
}

TEST_F(GameManagerScriptTest, ChallengeTargetsCountAsMetAtExactlyTheRequiredValues) {
    struct Case {
        float front;
        float back;
        float elapsed;
        bool met;
    };
    // front flips | back flips | seconds used | met (targets: 2 front, 1 back, 90 s)
    const Case cases[] = {
        {2, 1, 90.0f, true},  {5, 3, 10.0f, true},  {1, 1, 90.0f, false},
        {2, 0, 90.0f, false}, {2, 1, 90.5f, false},
    };
    // Entry 4 is the record of level 5. Flips must reach their targets and the time must not
    // exceed its limit, with equality accepted for all three.
    game::LevelDetails_Challenge& r = economy_.level_details_For_Challenge[4];
    r.required_front_flips = 2;
    r.required_back_flips = 1;
    r.required_time_to_complete = 90;
    for (const Case& c : cases) {
        r.completed = false;
        play(3, 5);
        load();
        ui()._frontFlip = c.front;
        ui()._backFlip = c.back;
        engine::Log::startCapture();
        // Turns the seconds used into a remaining clock: 90 used leaves 90 and meets the limit,
        // 90.5 used leaves 89.5 and misses it.
        completeWith(180.0f - c.elapsed);
        SCOPED_TRACE(std::to_string(c.front) + " " + std::to_string(c.back) + " " +
                     std::to_string(c.elapsed));
        EXPECT_EQ(r.completed, c.met);
        EXPECT_EQ(count("Objective Completed."), c.met ? 1 : 0);
        EXPECT_EQ(count("Objectives Not Completed."), c.met ? 0 : 1);
        EXPECT_EQ(count("LevelProgression_Failed_Challenge5"), c.met ? 0 : 1);
        EXPECT_EQ(r.best_time, 0.0f); // Challenge keeps no time
    }
}

TEST_F(GameManagerScriptTest, ChallengeWithoutARecordFailsInsteadOfReadingPastTheList) {
    // Level 31 would be entry 30, which the list does not have. Without a record there are no
    // targets to meet, so the run counts as failed.
    play(3, 31);
    load();
    completeWith(170.0f);
    EXPECT_TRUE(logContains("no level record for level 31"));
    EXPECT_TRUE(logContains("LevelProgression_Failed_Challenge31"));
}

TEST_F(GameManagerScriptTest, TheTutorialLevelCompletesWithoutARecord) {
    // Level 0 would be entry -1. Unlike a Challenge, an Arcade level has no targets to look up, so
    // a missing record is logged and the completion still goes through.
    play(1, 0);
    load();
    completeWith(150.0f);
    EXPECT_TRUE(logContains("no level record for level 0"));
    EXPECT_TRUE(logContains("LevelProgression_Arcade_Completed0"));
}

TEST_F(GameManagerScriptTest, StarsFollowTheFailuresOfThisLevel) {
    // failures | stars
    const std::pair<int, int> cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 2}, {4, 1}, {9, 1}};
    // Up to two failures keep three stars, the third costs one and the fourth another. Nine
    // failures still give one star, so a completed level does not end with none.
    for (const auto& [failures, stars] : cases) {
        load();
        game::M_StaticPrefStrings::_deadCountInThisLevel(failures);
        completeWith(100.0f);
        EXPECT_EQ(gm().Stars, stars) << failures << " failures";
        EXPECT_EQ(activeStars(), stars) << failures << " failures";
        // Completing the level resets the count, so the next level starts without the failures of
        // this one.
        EXPECT_EQ(game::M_StaticPrefStrings::_deadCountInThisLevel(), 0);
    }
}

TEST_F(GameManagerScriptTest, ACompletionTurnsTheHudToTheCompletionCamera) {
    load();
    start(gm().LevelComplete());
    // No frame has passed yet: everything up to the first wait of the sequence runs inside start.
    EXPECT_TRUE(ui()._confettiGo->activeSelf());
    ASSERT_TRUE(gm().c);
    EXPECT_EQ(gm().c->renderMode, engine::Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(gm().c->sortingOrder, -1);
    EXPECT_EQ(gm().c->planeDistance, 1.0f);
    EXPECT_TRUE(gm().ended);
    EXPECT_EQ(gm().M_PlayerTime, 0.0f); // the time is taken after the 2-s wait
    simulate(2.5);
    // M_PlayerTime takes over the remaining clock, not the time used. The level was not running,
    // so the clock still reads 180.
    EXPECT_EQ(gm().M_PlayerTime, 180.0f);
}

TEST_F(GameManagerScriptTest, StarsAppearOneByOne) {
    load();
    gm().M_timer = 100.0f;
    start(gm().LevelComplete());
    // The stars are due at about 2.0, 2.1 and 2.2 seconds. The checks fall at 1.9, 2.05, 2.15 and
    // 2.25, between those moments, so a frame of rounding does not matter.
    simulate(1.9);
    EXPECT_EQ(activeStars(), 0);
    simulate(0.15);
    EXPECT_EQ(activeStars(), 1);
    simulate(0.1);
    EXPECT_EQ(activeStars(), 2);
    simulate(0.1);
    EXPECT_EQ(activeStars(), 3);
}

TEST_F(GameManagerScriptTest, BestTimeKeepsTheLowestRemainingClock) {
    for (const int mode : {1, 2}) {
        // remaining clock at completion | best time afterwards
        const std::pair<float, float> runs[] = {{100.0f, 100.0f}, {120.0f, 100.0f}, {80.0f, 80.0f}};
        // The runs share one record, which survives each load. 100 is stored first, 120 is higher
        // and leaves it alone, and 80 is lower and replaces it.
        for (const auto& [remaining, best] : runs) {
            play(mode, 3);
            load();
            completeWith(remaining);
            const float stored = mode == 1 ? economy_.level_details[2].best_time
                                           : economy_.level_details_For_Racing[2].best_time;
            const bool done = mode == 1 ? economy_.level_details[2].completed
                                        : economy_.level_details_For_Racing[2].completed;
            EXPECT_EQ(stored, best) << "mode " << mode << ", " << remaining << " s left";
            EXPECT_TRUE(done);
        }
    }
}

TEST_F(GameManagerScriptTest, CompletingLateLevelsUnlocksTheOtherModes) {
    struct Case {
        int mode;
        int level;
        const char* key;
        int expected;
    };
    // mode | level | key | value afterwards
    const Case cases[] = {
        {1, 29, game::M_StaticPrefStrings::ChallengeMode_Unlocked, 0},
        {1, 30, game::M_StaticPrefStrings::ChallengeMode_Unlocked, 1},
        {1, 30, GameManagerScript::m_challengeModeUnlockTut.c_str(), 1},
        {3, 14, game::M_StaticPrefStrings::RaceMode_Unlocked, 0},
        {3, 15, game::M_StaticPrefStrings::RaceMode_Unlocked, 1},
    };
    // Level 29 in Arcade and 14 in Challenge are one short of the unlocking levels 30 and 15, so
    // their keys must stay 0. Level 30 appears twice because it sets two keys.
    for (const Case& c : cases) {
        // Keys repeat between rows, so each is cleared first or an earlier unlock would show
        // through.
        prefs().setInt(c.key, 0);
        play(c.mode, c.level);
        load();
        completeWith(180.0f); // no time used and no flips: meets the Challenge targets of zero
        EXPECT_EQ(prefs().getInt(c.key, 0), c.expected)
            << c.key << " after mode " << c.mode << " level " << c.level;
    }
}

TEST_F(GameManagerScriptTest, ArcadeRevivesOnceAutomaticallyFromACheckpoint) {
    load();
    // The car passes a checkpoint with 120 s left.
    GameManagerScript::checkpointpostion = {0.0f, 50.0f, 40.0f};
    GameManagerScript::checkpointactive = true;
    // With this flag and checkpointactive both set, the next load resumes the clock at 120 instead
    // of 180.
    GameManagerScript::_lastLevelCheckPointActive = true;
    GameManagerScript::M_time_lastCheckPoint = 120.0f;
    // The reference becomes empty when the scene is reloaded and the manager destroyed, which is
    // how the test finds out below whether the revive has reloaded the scene itself.
    engine::Ref<GameManagerScript> firstRun = &gm();
    start(gm().LevelFailed());
    simulate(2.5);
    EXPECT_EQ(count("OneExtraRevive: True"), 1);
    EXPECT_FALSE(GameManagerScript::OneExtraRevive);
    // The HUD's revive reloads the scene for the checkpoint restart; reload here when it did not.
    if (firstRun) {
        eng().scenes().loadNow(kGameplayScene);
        step();
    }
    EXPECT_EQ(gm().M_timer, 120.0f);
    // Taken as a baseline, so the check below holds whether or not the first, revived failure has
    // logged this line.
    const long failuresShown = count("LevelProgression_Failed_Arcade1");
    // OneExtraRevive is now false and stays so across the reload, so the second failure is final.
    start(gm().LevelFailed());
    simulate(2.5);
    EXPECT_EQ(count("OneExtraRevive: True"), 1);
    EXPECT_EQ(count("OneExtraReviveFalse"), 1);
    EXPECT_EQ(count("LevelProgression_Failed_Arcade1"), failuresShown + 1);
}

TEST_F(GameManagerScriptTest, TheBonusLevelNumberAdvancesAndWraps) {
    // The number moves from 1 to 2, and from 4 back to 1, as the bonus levels are numbered from 1
    // to 4.
    for (const auto& [before, after] : {std::pair{1, 2}, std::pair{4, 1}}) {
        load();
        game::M_StaticPrefStrings::BonuseLevelNo(before);
        start(gm().LevelCompleteFor_Bonuse());
        simulate(3.0);
        EXPECT_EQ(game::M_StaticPrefStrings::BonuseLevelNo(), after);
        EXPECT_TRUE(gm().Fireworks->activeSelf());
        EXPECT_FALSE(economy_.level_details[0].completed); // no record is written for a bonus level
    }
}

TEST_F(GameManagerScriptTest, TheLastEnemyEndsTheLevelWithoutRecordsAfterACinematicShot) {
    load();
    // With a total of 2, the first call must leave the level running and the second must end it.
    gm().Total_Enemies = 2;
    gm().IncreamentEnemies();
    EXPECT_FALSE(gm().ended);
    gm().IncreamentEnemies();
    EXPECT_TRUE(gm().ended);
    EXPECT_TRUE(GameManagerScript::Vehicle->getComponent<engine::VehicleCamera>()->cinematic);
    // Long enough for the cinematic shot and the ending that follows it, so a record written late
    // would still be noticed.
    simulate(7.0);
    EXPECT_FALSE(economy_.level_details[0].completed);
    EXPECT_FALSE(logContains("UpdateLevelEconomy"));
}

// --- Car release and hand-over -----------------------------------------------------------------------

TEST_F(GameManagerScriptTest, ReleasingTheCarFreesEveryCarAndAimsTheCameras) {
    GameManagerScript& g = load();
    Entity& car = *GameManagerScript::Vehicle;
    // A helicopter turned over a checkpoint: the car still leaves it facing down the road, and drops
    // straight (x and z held) without yawing or rolling.
    car.transform().setRotation(engine::Quaternion::euler(0.0f, 70.0f, 10.0f));
    g.CarParentNull();
    // The constraints are compared as a whole, so one lock too many fails the test as well as one
    // missing.
    EXPECT_EQ(car.getComponent<engine::RigidBody>()->constraints(),
              engine::RigidBodyConstraints(10 | 32 | 64));
    // A forward z and an up y of 1 mean that both the 70-degree turn and the 10-degree tilt are
    // gone.
    EXPECT_NEAR(car.transform().forward().z, 1.0f, 1e-4f);
    EXPECT_NEAR(car.transform().up().y, 1.0f, 1e-4f);
    EXPECT_TRUE(car.getComponent<engine::VehicleCamera>()->enabled());
    EXPECT_TRUE(car.getComponent<game::PlayerCar>()->enabled());
    // The cars that are not driven are inactive but must be detached and made non-kinematic too.
    for (const auto& each : g.Vehicles) {
        EXPECT_EQ(each->parent(), nullptr) << each->name();
        EXPECT_FALSE(each->getComponent<engine::RigidBody>()->isKinematic()) << each->name();
    }
    // The camera is tied to the car's second child and not to the car itself, so the order of the
    // car's children matters.
    EXPECT_EQ(g.CarVirtualCamera->follow(), car.child(1));
    EXPECT_EQ(g.CarVirtualCamera->lookAt(), car.child(1));
    g.turningOffCamera();
    EXPECT_EQ(g.CarVirtualCamera->follow(), nullptr);
}

TEST_F(GameManagerScriptTest, ARaceResumedAtACheckpointSkipsTheCountdown) {
    struct Case {
        bool fromMenu;
        int mode;
        bool checkpoint;
        const char* line; // logged hand-over, or null for none
    };
    // from menu | mode | checkpoint stored | line
    const Case cases[] = {
        {false, 2, true, "Direct Showing Go(1.0, 2.0, 3.0)"},
        {false, 2, false, "Direct Showing Timer"},
        {false, 1, true, "Direct Showing Timer"},
        {true, 2, true, nullptr},
    };
    // The direct start is logged only when the player does not come from the menu. It says Go with
    // the position when a race has a stored checkpoint, and Timer otherwise. A checkpoint at the
    // zero vector counts as none stored.
    for (const Case& c : cases) {
        play(c.mode, 1);
        load();
        // Set after load, just before the hand-over that reads it, so nothing done while loading
        // can change it.
        game::M_MenuController::comingFromMainMenu = c.fromMenu;
        GameManagerScript::checkpointpostion = c.checkpoint ? Vector3{1.0f, 2.0f, 3.0f} : Vector3::zero();
        engine::Log::startCapture();
        gm().enableCarCamera();
        EXPECT_TRUE(logContains("enableCarCamera"));
        EXPECT_EQ(count("Direct Showing"), c.line ? 1 : 0);
        if (c.line) {
            EXPECT_TRUE(logContains(c.line)) << c.line;
        }
    }
}

TEST_F(GameManagerScriptTest, TheTutorialEndsOnceAndReturnsToTheMenu) {
    // The finished tutorial comes first, because that pass expects tutorial_Completed to be 0
    // still. The second pass sets it to 1, and nothing here takes it back.
    for (const int tutorialDone : {1, 0}) {
        load();
        game::FlowManager::isTutorialLevel = true;
        game::Tutorial::Game_tutorial(tutorialDone);
        engine::Log::startCapture();
        gm().tutorialComplete();
        simulate(4.5);
        EXPECT_EQ(logContains("Tutorial COmpleted"), tutorialDone == 0);
        EXPECT_EQ(game::Tutorial::tutorial_Completed(), tutorialDone == 0 ? 1 : 0);
        EXPECT_EQ(logContains("loadMainMenu"), tutorialDone == 0);
    }
    EXPECT_EQ(game::Tutorial::Game_tutorial(), 1);
    // The return to the menu is recognised by its log line; the active scene is still the test's
    // own.
    EXPECT_EQ(eng().scenes().activeSceneName(), "Test");
}

// On the tutorial the finish line is the tutorial's end: no completion screen or credit, back to the
// menu, and the tutorial's checkpoint is not where the next level starts. Level 0 played on its own is a
// level like any other.
TEST_F(GameManagerScriptTest, TheTutorialsFinishLineEndsTheTutorial) {
    // Both passes play level 0 with the same stored state. Only isTutorialLevel differs, so it
    // alone decides which ending the finish line leads to.
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "level 0 on its own");
        play(1, 0);
        load();
        game::FlowManager::isTutorialLevel = tutorial;
        game::Tutorial::Game_tutorial(0);
        GameManagerScript::checkpointactive = true;
        engine::Log::startCapture();
        start(gm().LevelComplete());
        step();
        EXPECT_TRUE(gm().ended);
        simulate(4.5);
        EXPECT_EQ(logContains("Tutorial COmpleted"), tutorial);
        EXPECT_EQ(logContains("loadMainMenu"), tutorial);
        // The completion on its own goes through the economy update once; the tutorial's ending
        // must skip it entirely.
        EXPECT_EQ(count("UpdateLevelEconomy"), tutorial ? 0 : 1);
        EXPECT_EQ(game::Tutorial::Game_tutorial(), tutorial ? 1 : 0);
        if (tutorial) {
            // A checkpoint left active would carry over into the next level, because the flag is
            // class-wide and survives the load.
            EXPECT_FALSE(GameManagerScript::checkpointactive);
        }
    }
}

TEST_F(GameManagerScriptTest, TheSecondClockTicksLowOnceUntilTimeIsAdded) {
    GameManagerScript& g = load();
    Entity& tick = scene().createObject("TimerTickSound");
    // Starts switched off, so finding it active later shows that the low-time warning has switched
    // it on.
    tick.setActive(false);
    g.timerTickSound = &tick;
    g.Level_clockTime = 23.0f;
    // LevelTimer is called by hand once a frame. 120 frames are about 2 seconds, which takes this
    // clock from 23 down to about 21, and the warning must have begun on the way.
    for (int i = 0; i < 120; ++i) {
        g.LevelTimer();
        step();
    }
    EXPECT_TRUE(tick.activeSelf());
    EXPECT_TRUE(g.timeLowSoundStarted);
    // Adding 10 to about 21 gives 31. That lifts the clock out of the low range, so the sound
    // stops and its flag is cleared, ready for the warning to start again.
    g.UpdateTime(10.0f);
    EXPECT_FALSE(tick.activeSelf());
    EXPECT_FALSE(g.timeLowSoundStarted);
    EXPECT_NEAR(g.Level_clockTime, 31.0f, 0.05f);
}

} // namespace
