/*
 * Checks the life of a single tween: how its value follows time, ease, curve, delay and loops,
 * when its callbacks fire, and how it is paused, restarted, completed or killed. Most tests
 * animate a local variable through a getter and a setter and step the manager by hand. Tests of
 * time scale and of destroyed targets run real engine frames or scene objects instead. The handle
 * returned by a tween only refers to it: the manager keeps the tween running when the handle is
 * dropped, and a handle to an ended tween stays valid to ask or call.
 */
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using engine::Ease;
using engine::LoopType;
using engine::TweenHandle;
using engine::Vector3;
namespace tweens = engine::tweens;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class TweenTest : public testing_support::TweenFixture {};

TEST_F(TweenTest, ReachesTheEndExactlyAndCompletesOnce) {
    float value = 1.0f;
    int completed = 0;
    int killed = 0;
    TweenHandle h = linear(value, 3.0f, 1.0f).onComplete([&] { ++completed; }).onKill([&] { ++killed; });
    EXPECT_EQ(value, 1.0f) << "nothing moves before the first step";
    advance(0.25f);
    EXPECT_FLOAT_EQ(value, 1.5f);
    EXPECT_FLOAT_EQ(h.elapsed(), 0.25f);
    EXPECT_TRUE(h.isPlaying());
    advance(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // The step goes far past the end, so the value must be clamped to exactly 3. The kill callback
    // fires too, since a tween that completes by itself is also ended.
    advance(5.0f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(h.isActive());
    // The tween is over: a further step and calls through the old handle must do nothing, and no
    // callback may fire twice.
    advance(1.0f);
    h.complete();
    h.kill();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float value = 0.0f;
    tweens::to<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0f);
    // Half way, OutQuad gives 1 - (1 - 0.5) * (1 - 0.5) = 0.75, while a linear tween would give
    // 0.5.
    advance(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, LoopTypesReplayRestartOrGoBackOrContinue) {
    struct Sample {
        float at;
        float value;
    };
    struct Case {
        LoopType type;
        std::vector<Sample> samples; // cumulative times
        float end;
    };
    // Samples at 1.25 show the difference, a quarter into the second loop: Restart is at 2.5
    // again, Yoyo has come back from 10 to 7.5, and Incremental goes on from 10 to 12.5. The last
    // number is the value after both loops.
    const Case cases[] = {
        {LoopType::Restart, {{0.5f, 5.0f}, {1.25f, 2.5f}, {1.75f, 7.5f}}, 10.0f},
        {LoopType::Yoyo, {{0.5f, 5.0f}, {1.25f, 7.5f}, {1.75f, 2.5f}}, 0.0f},
        {LoopType::Incremental, {{0.5f, 5.0f}, {1.25f, 12.5f}, {1.75f, 17.5f}}, 20.0f},
    };
    for (const Case& c : cases) {
        float value = 0.0f;
        int steps = 0;
        int completed = 0;
        linear(value, 10.0f, 1.0f).loops(2, c.type).onStepComplete([&] { ++steps; }).onComplete([&] {
            ++completed;
        });
        float now = 0.0f;
        for (const Sample& s : c.samples) {
            // Sample times count from the start, so each step covers only the gap since the sample
            // before.
            advance(s.at - now);
            now = s.at;
            EXPECT_FLOAT_EQ(value, s.value) << static_cast<int>(c.type) << " at " << s.at;
        }
        EXPECT_EQ(steps, 1);
        advance(2.0f - now);
        EXPECT_EQ(value, c.end) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, OneLongStepFiresEveryLoopEndItPasses) {
    float value = 0.0f;
    int steps = 0;
    linear(value, 1.0f, 0.1f).loops(5, LoopType::Yoyo).onStepComplete([&] { ++steps; });
    // The step crosses loop ends at 0.1, 0.2 and 0.3, and each must be reported. The comparison
    // allows a small error because these times are not exact in binary.
    advance(0.35f);
    EXPECT_EQ(steps, 3);
    EXPECT_NEAR(value, 0.5f, 1e-5f) << "fourth loop, going back, half way";
    advance(10.0f);
    EXPECT_EQ(steps, 5);
    // With five loops the last one runs forwards, so a yoyo tween with an odd count rests at its
    // end value.
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteEndsTheCurrentLoop) {
    float value = 0.0f;
    int completed = 0;
    int killed = 0;
    TweenHandle h =
        linear(value, 1.0f, 0.5f).loops(-1).onComplete([&] { ++completed; }).onKill([&] { ++killed; });
    // This makes 401 * 0.25 = 100.25 s, which is 200 loops of half a second and half of another. A
    // quarter is exact in binary, so the loop count can be compared exactly.
    for (int i = 0; i < 401; ++i) {
        advance(0.25f);
    }
    EXPECT_TRUE(h.isActive());
    EXPECT_EQ(h.completedLoops(), 200);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(completed, 0);
    // An endless tween has no last loop to wait for: completing jumps to the end of the current
    // one, fires the completion once and ends the tween.
    h.complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(h.isActive());

    TweenHandle other = linear(value, 2.0f, 0.5f).loops(-1).onComplete([&] { ++completed; });
    advance(3.1f);
    other.kill();
    EXPECT_FALSE(other.isActive());
    EXPECT_EQ(completed, 1) << "killing without completing fires no completion";
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreReadWhenItEnds) {
    float value = 0.0f;
    TweenHandle h = linear(value, 10.0f, 1.0f).delay(0.5f);
    advance(0.25f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(h.elapsed(), 0.0f);
    value = 4.0f; // something else moves it during the delay
    // Of this 0.75 s the first 0.25 uses up the delay and the remaining 0.5 plays. The start is
    // read at that point as 4, so the value is 4 + 0.5 * (10 - 4) = 7, and elapsed() leaves the
    // delay out.
    advance(0.75f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_FLOAT_EQ(h.elapsed(), 0.5f);
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAndGoesToTheCurrentOne) {
    float value = 3.0f;
    // The roles are swapped: the given 10 is the start and the present 3 becomes the end, so the 3
    // has to be read before the 10 is written over it.
    linear(value, 10.0f, 1.0f).from().delay(1.0f);
    advance(0.1f);
    EXPECT_EQ(value, 10.0f) << "a from tween shows its start during the delay";
    // Time 1.5 is half a second after the delay, half way from 10 down to 3, which is 6.5.
    advance(1.4f);
    EXPECT_FLOAT_EQ(value, 6.5f);
    advance(1.0f);
    EXPECT_EQ(value, 3.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    float value = 3.0f;
    // The end is taken as an offset from the start, so the tween goes to 3 + 10 = 13.
    linear(value, 10.0f, 1.0f).relative();
    advance(1.0f);
    EXPECT_EQ(value, 13.0f);
}

TEST_F(TweenTest, ZeroDurationAppliesTheEndOnItsFirstStep) {
    float value = 0.0f;
    int completed = 0;
    int steps = 0;
    // With no duration there is no time in which to repeat, so the three loops fall together into
    // one step with one step completion and one completion. Nothing is written until the manager
    // steps.
    linear(value, 5.0f, 0.0f).loops(3).onComplete([&] { ++completed; }).onStepComplete([&] { ++steps; });
    EXPECT_EQ(value, 0.0f);
    advance(0.01f);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(steps, 1);
}

TEST_F(TweenTest, EveryValueTypeBlendsBetweenItsEnds) {
    // The setters write to these locals by reference, so the variables must outlive the steps
    // below.
    int count = 0;
    engine::Vector2 v2{};
    engine::Vector4 v4{};
    engine::Color color = engine::Color::black();
    engine::Quaternion q = engine::Quaternion::identity();
    tweens::to<int>([&] { return count; }, [&](const int& v) { count = v; }, 3, 1.0f).ease(Ease::Linear);
    tweens::to<engine::Vector2>([&] { return v2; }, [&](const engine::Vector2& v) { v2 = v; }, {2.0f, -4.0f},
                                1.0f)
        .ease(Ease::Linear);
    tweens::to<engine::Vector4>([&] { return v4; }, [&](const engine::Vector4& v) { v4 = v; }, {1, 2, 3, 4},
                                1.0f)
        .ease(Ease::Linear);
    tweens::to<engine::Color>([&] { return color; }, [&](const engine::Color& c) { color = c; },
                              engine::Color::white(), 1.0f)
        .ease(Ease::Linear);
    tweens::to<engine::Quaternion>([&] { return q; }, [&](const engine::Quaternion& r) { q = r; },
                                   engine::Quaternion::euler(0.0f, 90.0f, 0.0f), 1.0f)
        .ease(Ease::Linear);
    // All five tweens run side by side in one manager. At 0.25 the integer is 3 * 0.25 = 0.75, at
    // 0.5 it is 1.5, and both are rounded to whole numbers.
    advance(0.25f);
    EXPECT_EQ(count, 1) << "0.75 rounds to 1";
    advance(0.25f);
    EXPECT_EQ(count, 2) << "1.5 rounds half to even";
    EXPECT_FLOAT_EQ(v2.x, 1.0f);
    EXPECT_FLOAT_EQ(v2.y, -2.0f);
    EXPECT_FLOAT_EQ(v4.w, 2.0f);
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    // Black and white are both opaque, so the blend must leave alpha at 1 all the way.
    EXPECT_FLOAT_EQ(color.a, 1.0f);
    EXPECT_TRUE(engine::approximately(q, engine::Quaternion::euler(0.0f, 45.0f, 0.0f), 1e-5f));
}

TEST_F(TweenTest, CurveShapesTheProgress) {
    float value = 0.0f;
    // Gets there in the first half, then holds.
    linear(value, 10.0f, 1.0f)
        .curve(engine::AnimationCurve{
            {0.0f, 0.0f, 2.0f, 2.0f}, {0.5f, 1.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // The curve rises with slope 2 and reaches 1 at 0.5, so at 0.25 it gives 0.5 and the value is
    // 5. At 0.75 it is on the flat part and the value holds at 10, before the tween itself has
    // ended.
    advance(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    advance(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, PausePlayAndRestart) {
    float value = 0.0f;
    int completed = 0;
    TweenHandle h = linear(value, 1.0f, 1.0f).onComplete([&] { ++completed; });
    advance(0.5f);
    h.pause();
    // Pausing stops the clock but does not end the tween: it is active without playing, and the
    // step that follows adds no time.
    EXPECT_FALSE(h.isPlaying());
    EXPECT_TRUE(h.isActive());
    advance(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    h.play();
    advance(0.25f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    // The value goes back to 0 inside the call, before any step, and the full second has to be
    // played again before the one completion fires.
    h.restart();
    EXPECT_EQ(value, 0.0f) << "restart rewinds at once, keeping the start values";
    advance(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    advance(0.5f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroWhileUnscaledOnesRun) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    linear(scaled, 1.0f, 1.0f);
    linear(unscaled, 1.0f, 1.0f).unscaled();
    // At time scale 0 frames still pass real time, so only the unscaled tween moves. At scale 2 a
    // quarter second then counts as half a second for the scaled one. The sums of many small
    // frames are compared with a tolerance.
    eng().time().setTimeScale(0.0f);
    simulate(0.5);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    eng().time().setTimeScale(2.0f);
    simulate(0.25);
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.75f, 1e-4f);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    engine::Entity& a = scene().createObject("A");
    engine::Entity& b = scene().createObject("B");
    int killed = 0;
    int completed = 0;
    tweens::moveX(a.transform(), 5.0f, 1.0f).onKill([&] { ++killed; });
    tweens::scale(a.transform(), 2.0f, 1.0f).onComplete([&] { ++completed; });
    TweenHandle onB = tweens::moveX(b.transform(), 5.0f, 1.0f);
    float value = 0.0f;
    TweenHandle free = linear(value, 1.0f, 1.0f);
    advance(0.1f);

    // The tweens were made from the transform, but they are found by its entity. The second
    // argument completes them on the way out, so the return value counts both, one reporting its
    // kill and the other its completion.
    EXPECT_EQ(tweens().kill(&a, true), 2);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(a.transform().position().x, 5.0f) << "completing jumps to the end";
    EXPECT_TRUE(onB.isActive());
    EXPECT_TRUE(free.isActive());
    // Nothing on this target is left, so a second call finds none.
    EXPECT_EQ(tweens().kill(&a), 0);

    // Killing all also reaches the float tween, which has no scene object as its target and so
    // cannot be ended by one.
    tweens().killAll();
    EXPECT_FALSE(onB.isActive());
    EXPECT_FALSE(free.isActive());
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
    engine::Entity& go = scene().createObject("Doomed");
    int calls = 0;
    TweenHandle h = tweens::move(go.transform(), {3.0f, 0.0f, 0.0f}, 1.0f)
                        .onUpdate([&] { ++calls; })
                        .onComplete([&] { ++calls; })
                        .onKill([&] { ++calls; });
    step();
    ASSERT_EQ(calls, 1);
    // Clears the one update counted above, so that any later callback shows up. Even the kill
    // callback must stay silent here, as it could touch the object that is gone.
    calls = 0;
    engine::destroy(&go);
    step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenTest, TargetDestroyedWhilePausedStillEndsAtTheNextStep) {
    engine::Entity& go = scene().createObject("Doomed");
    TweenHandle h = tweens::scale(go.transform(), 3.0f, 1.0f);
    h.pause();
    // The tween is paused and scaled time stands still, so it would not advance anyway; the check
    // for a lost target has to run regardless, or the tween would stay in the manager.
    eng().time().setTimeScale(0.0f);
    engine::destroy(&go);
    step();
    EXPECT_FALSE(h.isActive());
}

TEST_F(TweenTest, KillingFromCallbacksDuringTheStepIsSafe) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    // Declared before the callback that captures it and filled in after; that works because the
    // callback reads the variable only when the manager steps.
    TweenHandle hb;
    TweenHandle hc = linear(c, 1.0f, 1.0f);
    // Tweens are stepped in the order they were made: c, a, b. From its own update a kills b, then
    // everything, itself included, so the manager's list must stay usable while it is being
    // walked.
    linear(a, 1.0f, 1.0f).onUpdate([&] {
        hb.kill();
        tweens().killAll();
    });
    hb = linear(b, 1.0f, 1.0f);
    advance(0.5f);
    EXPECT_FLOAT_EQ(c, 0.5f) << "stepped before the killing tween";
    EXPECT_EQ(b, 0.0f) << "killed before its turn in the same step";
    EXPECT_FALSE(hb.isActive());
    EXPECT_FALSE(hc.isActive());
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenTest, TweensAddedDuringTheStepStartNextFrame) {
    float first = 0.0f;
    float second = 0.0f;
    TweenHandle added;
    linear(first, 1.0f, 0.5f).onComplete([&] { added = linear(second, 1.0f, 1.0f); });
    // The new tween is created inside this step. It must not take part in it, so its value stays 0
    // here and it gets its first half second from the next step.
    advance(0.5f);
    EXPECT_TRUE(added.isActive());
    EXPECT_EQ(second, 0.0f);
    advance(0.5f);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTest, CallbacksMayRestartTheirOwnTween) {
    float value = 0.0f;
    int completed = 0;
    TweenHandle h;
    // The handle is declared first so that the callback can refer to it. Only the first completion
    // restarts, or the tween would never end.
    h = linear(value, 1.0f, 1.0f).onComplete([&] {
        if (++completed == 1) {
            h.restart();
        }
    });
    advance(1.0f);
    EXPECT_TRUE(h.isActive()) << "restarted from its completion";
    // The restart wins over the ending that was under way: the tween is alive and back at its
    // start value.
    EXPECT_EQ(value, 0.0f);
    advance(1.0f);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(h.isActive());

    // A restart from a loop end in a step that passes several loop ends drops the rest of that step.
    int steps = 0;
    TweenHandle looping;
    looping = linear(value, 1.0f, 0.5f).loops(3).onStepComplete([&] {
        if (++steps == 1) {
            looping.restart();
        }
    });
    // Ten seconds would pass all three loop ends, but the restart at the first one discards the
    // rest, so one step is counted and no loop is complete. The next long step then passes three
    // more ends, which makes four.
    advance(10.0f);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(looping.isActive());
    EXPECT_EQ(looping.completedLoops(), 0);
    advance(10.0f);
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(looping.isActive());
}

} // namespace
