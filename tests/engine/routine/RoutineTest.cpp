/*
 * Checks how coroutines and delayed calls advance with the engine's frames and clocks, and what
 * stops them. Runner's routines write a note around each wait, so the order of the notes shows
 * which parts ran and when. A routine runs at once up to its first wait; after that, step and
 * simulate move it on.
 */
#include "engine/routine/Wait.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using engine::Entity;
using engine::Routine;
using testing::ElementsAre;

namespace {

/// Runs small scripted routines and notes what they did.
class Runner : public engine::Component {
public:
    std::vector<std::string> notes;

    // Has a single wait, on scaled time, so at time scale 0 its half second never passes.
    Routine scaledThenReal() {
        co_await engine::WaitForSeconds(0.5f);
        notes.push_back("scaled");
    }
    Routine real(float s) {
        co_await engine::WaitForSecondsRealtime(s);
        notes.push_back("real");
    }
    // The tag is taken by value so that the coroutine keeps its own copy to read after the wait.
    Routine child(std::string tag) {
        notes.push_back(tag + ":in");
        co_await engine::nextFrame();
        notes.push_back(tag + ":out");
    }
    Routine parent() {
        notes.push_back("parent:before");
        co_await child("a");
        co_await child("b");
        notes.push_back("parent:after");
    }
    // Never finishes by itself, so it ends only when something stops it.
    Routine ticker() {
        for (;;) {
            notes.push_back("tick");
            co_await engine::nextFrame();
        }
    }
    Routine deactivateSelf() {
        notes.push_back("before");
        entity().setActive(false);
        notes.push_back("same segment");
        co_await engine::nextFrame();
        notes.push_back("never");
    }
    // The flag is read through a pointer on each check, so the caller must keep it alive until the
    // wait ends.
    Routine until(const bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        notes.push_back("until");
    }
    Routine endOfFrame() {
        co_await engine::WaitForEndOfFrame();
        notes.push_back("end");
    }
};

class RoutineTest : public testing_support::EngineFixture {
protected:
    // Creates the component on first use and hands back the same one afterwards. The scene owns
    // it, so a test that destroys its entity must not use it again.
    Runner& runner() {
        if (!runner_) {
            runner_ = &scene().createObject("R").addComponent<Runner>();
        }
        return *runner_;
    }
    Runner* runner_ = nullptr;
};

TEST_F(RoutineTest, ScaledWaitStallsAtTimeScaleZeroWhileRealWaitRuns) {
    Runner& r = runner();
    eng().time().setTimeScale(0.0f);
    r.startRoutine(r.scaledThenReal());
    r.startRoutine(r.real(0.5f));
    simulate(1.0);
    EXPECT_THAT(r.notes, ElementsAre("real"));
    EXPECT_EQ(eng().physicsSteps(), 0u) << "no fixed step runs at time scale 0";
    eng().time().setTimeScale(1.0f);
    // The second spent at scale 0 counted for nothing, so the full 0.5 is still to wait and 0.6
    // covers it.
    simulate(0.6);
    EXPECT_THAT(r.notes, ElementsAre("real", "scaled"));
}

TEST_F(RoutineTest, NestedRoutinesRunInOrderAndResumeTheParent) {
    Runner& r = runner();
    r.startRoutine(r.parent());
    EXPECT_THAT(r.notes, ElementsAre("parent:before", "a:in")) << "runs at once up to the first wait";
    // One step lets "a" finish and another lets "b" finish; the third is spare.
    step(3);
    EXPECT_THAT(r.notes, ElementsAre("parent:before", "a:in", "a:out", "b:in", "b:out", "parent:after"));
    EXPECT_EQ(eng().routines().count(), 0u);
}

TEST_F(RoutineTest, DeactivationAndDestroyStopRoutinesButDisableDoesNot) {
    Runner& r = runner();
    r.startRoutine(r.ticker());
    step(2);
    r.setEnabled(false);
    step(2);
    // One tick at the start and one for each of four steps make 5, two of them while disabled.
    EXPECT_EQ(r.notes.size(), 5u) << "disabling the component keeps its routines";
    r.entity().setActive(false);
    // Deactivation takes effect at once, with no step in between.
    EXPECT_EQ(eng().routines().count(), 0u);
    r.entity().setActive(true);
    step(2);
    EXPECT_EQ(r.notes.size(), 5u) << "reactivation does not revive stopped routines";

    r.startRoutine(r.ticker());
    engine::destroy(&r.entity());
    step(2);
    EXPECT_EQ(eng().routines().count(), 0u);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsObjectEndsAtItsNextWait) {
    Runner& r = runner();
    r.startRoutine(r.deactivateSelf());
    // The rest of the segment still runs after the object is switched off; the routine is dropped
    // at its next wait, so "never" is not noted.
    step(3);
    EXPECT_THAT(r.notes, ElementsAre("before", "same segment"));
    EXPECT_EQ(eng().routines().count(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    Runner& r = runner();
    r.entity().setActive(false);
    EXPECT_FALSE(r.startRoutine(r.ticker()).valid());
    EXPECT_TRUE(logContains("inactive"));
}

TEST_F(RoutineTest, HandleStopsOneRoutine) {
    Runner& r = runner();
    auto h = r.startRoutine(r.ticker());
    r.startRoutine(r.real(100.0f));
    EXPECT_TRUE(eng().routines().isRunning(h));
    r.stopRoutine(h);
    // Stopping the same handle twice is harmless and leaves the other routine, whose 100 seconds
    // cannot run out here, as the one counted below.
    r.stopRoutine(h);
    EXPECT_FALSE(eng().routines().isRunning(h));
    EXPECT_EQ(eng().routines().count(), 1u);
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
    Runner& r = runner();
    bool flag = false;
    r.startRoutine(r.until(&flag));
    r.startRoutine(r.endOfFrame());
    step();
    // The end-of-frame wait finishes within the first step, ahead of the routine started before
    // it, whose flag is still false.
    EXPECT_THAT(r.notes, ElementsAre("end"));
    flag = true;
    step();
    EXPECT_THAT(r.notes, ElementsAre("end", "until"));
}

/// A class-wide routine with no owner, like a time-scale ramp.
Routine rampTimeScale(float to) {
    // Real time passes whatever the time scale is, so the delay does not depend on the value being
    // changed.
    co_await engine::WaitForSecondsRealtime(0.1f);
    engine::Engine::current().time().setTimeScale(to);
}

TEST_F(RoutineTest, OwnerlessRoutineSurvivesSceneLoads) {
    // A null owner ties the routine to no object, so loading a scene before its 0.1 seconds are up
    // does not end it.
    eng().routines().start(rampTimeScale(0.2f), nullptr);
    eng().scenes().loadScene(0);
    simulate(0.2);
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 0.2f);
}

/// Delayed calls in order, surviving deactivation, cancellable by name.
TEST_F(RoutineTest, DelayedCallsRunInOrderAndSurviveDeactivation) {
    Runner& r = runner();
    // Calls run by due time, not by order of request, and those due together keep the order they
    // were made in: 0.1, then the two at 0.3. Unlike routines, they still run while the object is
    // inactive.
    r.invoke("second", 0.3f, [&] { r.notes.push_back("second"); });
    r.invoke("first", 0.1f, [&] { r.notes.push_back("first"); });
    r.invoke("same-time", 0.3f, [&] { r.notes.push_back("same-time"); });
    r.invoke("cancelled", 0.2f, [&] { r.notes.push_back("cancelled"); });
    EXPECT_TRUE(r.isInvoking("cancelled"));
    r.cancelInvoke("cancelled");
    EXPECT_FALSE(r.isInvoking("cancelled"));
    r.entity().setActive(false);
    simulate(0.5);
    EXPECT_THAT(r.notes, ElementsAre("first", "second", "same-time"));
    EXPECT_FALSE(r.isInvoking());
}

TEST_F(RoutineTest, RepeatingCallStopsWhenCancelledOrDestroyed) {
    Runner& r = runner();
    int count = 0;
    r.invokeRepeating("tick", 0.0f, 0.25f, [&] { ++count; });
    // Calls fall at 0, 0.25, 0.5, 0.75 and 1.0, which makes five; the extra 0.01 keeps rounding
    // from losing the last. Had destroying the object not ended them, the next second would add
    // more.
    simulate(1.01);
    EXPECT_EQ(count, 5);
    engine::destroy(&r.entity());
    simulate(1.0);
    EXPECT_EQ(count, 5);
}

} // namespace
