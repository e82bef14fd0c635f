/*
 * Checks when an animator leaves one state for another and how its state time runs. A test
 * describes parameters, states and transitions in a controller, attaches it to an object, changes
 * parameters between steps and reads the state name or the normalised time. That time counts
 * passes of the clip: 0.5 is halfway and 1.4 is in the second pass. A layer starts in the state
 * added to it first, so the order of the addState calls matters.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorFixture.h"

#include <gtest/gtest.h>

using engine::AnimationClip;

namespace {

class AnimatorTransitionTest : public testing_support::AnimatorFixture {
protected:
    // Makes a clip without curves, since these tests need just a length and whether it loops.
    static std::shared_ptr<AnimationClip> clip(float length, bool loop) {
        return std::make_shared<AnimationClip>("clip", length, loop);
    }
};

TEST_F(AnimatorTransitionTest, BoolSwitchesStatesInTheFrameItIsSetAndBack) {
    auto c = std::make_shared<Controller>();
    c->addBool("InAir");
    auto& base = c->baseLayer();
    base.addState("stop");
    base.addState("In Air");
    base.addTransition("stop", "In Air").when("InAir", Mode::If);
    base.addTransition("In Air", "stop").when("InAir", Mode::IfNot);
    auto& a = animated(c);

    step(3);
    EXPECT_EQ(a.currentStateName(), "stop");
    a.setBool("InAir", true);
    EXPECT_TRUE(a.getBool("InAir"));
    // A single step is enough: the transition is taken in the first frame after the change.
    step();
    EXPECT_EQ(a.currentStateName(), "In Air");
    step(5);
    EXPECT_EQ(a.currentStateName(), "In Air");
    a.setBool("InAir", false);
    step();
    EXPECT_EQ(a.currentStateName(), "stop");
}

TEST_F(AnimatorTransitionTest, TriggerIsUsedUpByTheTransitionAndCanBeResetBeforeIt) {
    auto c = std::make_shared<Controller>();
    c->addTrigger("Move");
    auto& base = c->baseLayer();
    base.addState("Idle", clip(1.0f, true));
    base.addState("Moved", clip(0.25f, false));
    base.addTransition("Idle", "Moved").when("Move", Mode::If);
    // With no condition, the exit time alone decides, so the state is left once its 0.25 s clip
    // has played through.
    base.addTransition("Moved", "Idle").setExitTime(1.0f);
    auto& a = animated(c);

    a.setTrigger("Move");
    a.resetTrigger("Move");
    step();
    EXPECT_EQ(a.currentStateName(), "Idle") << "a reset trigger takes no transition";

    a.setTrigger("Move");
    step();
    EXPECT_EQ(a.currentStateName(), "Moved");
    simulate(0.3);
    EXPECT_EQ(a.currentStateName(), "Idle") << "back after the clip ended";
    simulate(0.5);
    // A bool left true would lead straight back to "Moved"; a trigger is cleared by the transition
    // that it allowed.
    EXPECT_EQ(a.currentStateName(), "Idle") << "the trigger was used up, so it does not fire again";
}

TEST_F(AnimatorTransitionTest, ExitTimeWaitsForTheSourceToReachIt) {
    auto c = std::make_shared<Controller>();
    c->addBool("go");
    auto& base = c->baseLayer();
    base.addState("Once", clip(0.5f, false));
    base.addState("Loop", clip(1.0f, true));
    base.addState("End");
    // The exit time is given in passes and not in seconds, so 1.0 on this 0.5 s clip is reached
    // after 0.5 s. It has to be reached and the condition has to hold as well.
    base.addTransition("Once", "Loop").setExitTime(1.0f).when("go", Mode::If);
    base.addTransition("Loop", "End").setExitTime(0.5f).when("go", Mode::If);
    auto& a = animated(c);

    simulate(0.75);
    EXPECT_EQ(a.currentStateName(), "Once") << "past its end but the condition is false";
    a.setBool("go", true);
    step();
    EXPECT_EQ(a.currentStateName(), "Loop") << "a finished clip keeps its exit time reached";

    // The loop passes 0.5 of each pass; "go" holds from the start, so it leaves at the first crossing.
    simulate(0.45);
    EXPECT_EQ(a.currentStateName(), "Loop");
    // The loop was at about 0.45 and is now at about 0.55, past the exit point of 0.5.
    simulate(0.1);
    EXPECT_EQ(a.currentStateName(), "End");
}

TEST_F(AnimatorTransitionTest, LoopingExitTimeAfterMissedCrossingWaitsForTheNextPass) {
    auto c = std::make_shared<Controller>();
    c->addBool("go");
    auto& base = c->baseLayer();
    base.addState("Loop", clip(1.0f, true));
    base.addState("End");
    base.addTransition("Loop", "End").setExitTime(0.5f).when("go", Mode::If);
    auto& a = animated(c);

    // The loop passes 0.5 while "go" is still false, so that crossing is lost. A looping state
    // must then reach 1.5, unlike a finished clip, which can leave as soon as its condition turns
    // true.
    simulate(0.7);
    a.setBool("go", true);
    simulate(0.7); // normalised time about 1.4: not yet at 1.5
    EXPECT_EQ(a.currentStateName(), "Loop");
    // About 1.6 passes now, beyond the crossing at 1.5.
    simulate(0.2);
    EXPECT_EQ(a.currentStateName(), "End");
}

TEST_F(AnimatorTransitionTest, AnyStateTransitionLeavesEveryStateButRestartsItsTargetOnlyWhenAllowed) {
    for (const bool toSelf : {false, true}) {
        auto c = std::make_shared<Controller>();
        c->addBool("done");
        auto& base = c->baseLayer();
        base.addState("Drive", clip(1.0f, true));
        base.addState("Complete", clip(1.0f, true));
        // "done" stays true, so the condition also holds in "Complete" itself. Whether that state
        // is entered again in each frame depends on this flag alone.
        base.addAnyStateTransition("Complete").when("done", Mode::If).setCanTransitionToSelf(toSelf);
        auto& a = animated(c);

        step();
        a.setBool("done", true);
        step();
        EXPECT_EQ(a.currentStateName(), "Complete");
        simulate(0.5);
        EXPECT_EQ(a.currentStateName(), "Complete");
        if (toSelf) {
            // Half a second has passed, but each frame put the time back to the start.
            EXPECT_LT(a.currentStateNormalizedTime(), 0.05f) << "restarted every frame";
        } else {
            EXPECT_NEAR(a.currentStateNormalizedTime(), 0.5f, 0.02f) << "kept playing";
        }
    }
}

TEST_F(AnimatorTransitionTest, IntAndFloatConditionsCompareWithTheThreshold) {
    auto c = std::make_shared<Controller>();
    c->addInt("gear");
    c->addFloat("speed");
    auto& base = c->baseLayer();
    base.addState("Idle");
    base.addState("Second");
    base.addState("Fast");
    // The threshold is a float even for an int parameter; 2 matches 2.0 exactly.
    base.addTransition("Idle", "Second").when("gear", Mode::Equals, 2.0f);
    base.addTransition("Second", "Fast")
        .when("speed", Mode::Greater, 10.0f)
        .when("gear", Mode::NotEqual, 3.0f);
    auto& a = animated(c);

    a.setInteger("gear", 1);
    step();
    EXPECT_EQ(a.currentStateName(), "Idle");
    a.setInteger("gear", 2);
    a.setFloat("speed", 10.0f);
    step();
    EXPECT_EQ(a.currentStateName(), "Second") << "10 is not greater than 10";
    a.setInteger("gear", 3);
    a.setFloat("speed", 10.5f);
    step();
    // The speed of 10.5 now passes, but a gear of 3 fails the NotEqual condition, so the state
    // holds.
    EXPECT_EQ(a.currentStateName(), "Second") << "both conditions must hold";
    // The speed is not set again: parameters keep their values between steps, and 10.5 still
    // counts.
    a.setInteger("gear", 4);
    step();
    EXPECT_EQ(a.currentStateName(), "Fast");
    EXPECT_EQ(a.getInteger("gear"), 4);
    EXPECT_FLOAT_EQ(a.getFloat("speed"), 10.5f);
}

TEST_F(AnimatorTransitionTest, PlayRestartsTheStateFromItsStartEvenWhenItIsPlaying) {
    auto c = std::make_shared<Controller>();
    auto& base = c->baseLayer();
    base.addState("Idle", clip(2.0f, false));
    base.addState("Run", clip(1.0f, true));
    auto& a = animated(c);

    a.play("Run");
    simulate(0.5);
    EXPECT_NEAR(a.currentStateNormalizedTime(), 0.5f, 0.02f);
    a.play("Run");
    EXPECT_EQ(a.currentStateName(), "Run");
    // play acts at once; name and time have already changed before any further step.
    EXPECT_FLOAT_EQ(a.currentStateNormalizedTime(), 0.0f);
    // The arguments are the layer and the start time in passes, so 0.5 is 1 s into this 2 s clip.
    // The state length is unaffected by where play starts.
    a.play("Idle", 0, 0.5f);
    EXPECT_FLOAT_EQ(a.currentStateNormalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(a.currentStateLength(), 2.0f);

    // An unknown state leaves the current one playing, and asking for it twice logs one line.
    a.play("Missing");
    a.play("Missing");
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_EQ(logCount("no state 'Missing'"), 1);
}

TEST_F(AnimatorTransitionTest, SpeedsScaleStateTimeAndLength) {
    auto c = std::make_shared<Controller>();
    c->baseLayer().addState("Spin", clip(1.0f, true)).setSpeed(0.5f);
    auto& a = animated(c);
    // The animator's speed multiplies the state's own speed for playback, but currentStateLength
    // counts just the state's: 1 s / 0.5 = 2 s, with no trace of the 4.
    a.setSpeed(4.0f);

    simulate(0.5);
    EXPECT_NEAR(a.currentStateNormalizedTime(), 1.0f, 0.02f) << "0.5 s × 4 × 0.5 is one pass";
    EXPECT_FLOAT_EQ(a.currentStateLength(), 2.0f) << "a pass takes 2 s at the state's half speed";
    a.setSpeed(0.0f);
    const float frozen = a.currentStateNormalizedTime();
    simulate(0.5);
    EXPECT_FLOAT_EQ(a.currentStateNormalizedTime(), frozen);
}

TEST_F(AnimatorTransitionTest, ClockFollowsTheUpdateModeAtTimeScaleZero) {
    auto c = std::make_shared<Controller>();
    c->baseLayer().addState("Open", clip(10.0f, false));
    // Two animators share one controller and still keep separate times, so playback progress
    // belongs to the animator and not to the controller.
    auto& scaled = animated(c, "Scaled");
    auto& unscaled = animated(c, "Unscaled");
    unscaled.setUpdateMode(engine::Animator::UpdateMode::UnscaledTime);

    eng().time().setTimeScale(0.0f);
    // One unscaled second of a 10 s clip is 0.1; the scaled animator sees no time pass at all.
    simulate(1.0);
    EXPECT_FLOAT_EQ(scaled.currentStateNormalizedTime(), 0.0f);
    EXPECT_NEAR(unscaled.currentStateNormalizedTime(), 0.1f, 0.005f);
}

TEST_F(AnimatorTransitionTest, DisabledAnimatorStandsStillAndEnablingRestartsKeepingParameters) {
    auto c = std::make_shared<Controller>();
    c->addBool("open");
    auto& base = c->baseLayer();
    base.addState("Closed", clip(1.0f, false));
    base.addState("Opened", clip(1.0f, false));
    auto& a = animated(c);

    // Moves away from the starting state first, so that the restart further down can be told from
    // simply carrying on.
    a.play("Opened");
    step(6);
    a.setEnabled(false);
    const float held = a.currentStateNormalizedTime();
    step(6);
    EXPECT_FLOAT_EQ(a.currentStateNormalizedTime(), held);

    // Set while the animator is disabled, and still there after the restart, which resets the
    // state and its time but not the parameters.
    a.setBool("open", true);
    a.setEnabled(true);
    EXPECT_EQ(a.currentStateName(), "Closed");
    EXPECT_FLOAT_EQ(a.currentStateNormalizedTime(), 0.0f);
    EXPECT_TRUE(a.getBool("open"));
}

TEST_F(AnimatorTransitionTest, ParameterMistakesAreLoggedOnceAndReadAsZero) {
    auto c = std::make_shared<Controller>();
    c->addBool("fly");
    c->baseLayer().addState("Idle");
    auto& a = animated(c);

    // Repeats both mistakes, an unknown name and a value of the wrong type, to show that each is
    // logged once and not on each call.
    for (int i = 0; i < 3; ++i) {
        a.setBool("st1", true);
        a.setFloat("fly", 2.0f);
    }
    // Reading an unknown parameter gives false. It comes before the log counts, so they also show
    // that the read adds no second line.
    EXPECT_FALSE(a.getBool("st1"));
    EXPECT_FALSE(a.getBool("fly")) << "the float write was refused";
    EXPECT_EQ(logCount("no parameter 'st1'"), 1);
    EXPECT_EQ(logCount("parameter 'fly' is a bool, not a float"), 1);
}

} // namespace
