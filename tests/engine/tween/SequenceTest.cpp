/*
 * Drives sequences by hand-picked steps of time and checks where their tweens, intervals and
 * callbacks land. The tests build a timeline with chained calls, then move it with advance(),
 * which steps the tween manager directly, so expected values can be worked out from the elapsed
 * seconds. Tweens write into local floats through captured references, and callbacks append names
 * to a shared log whose order is then compared. Once a tween is put into a sequence, the sequence
 * owns its time, its end and its control.
 */
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using engine::Ease;
using engine::LoopType;
using engine::SequenceHandle;
using engine::TweenHandle;
using testing::ElementsAre;
namespace tweens = engine::tweens;

namespace {

class SequenceTest : public testing_support::TweenFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so the log starts empty without a
    // reset.
    std::vector<std::string> log;
    // The returned callback holds its own copy of the text but a plain pointer to the fixture, so
    // it may run only while the test object lives.
    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksLandAtTheirTimes) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
    TweenHandle first = linear(a, 1.0f, 1.0f);
    SequenceHandle seq = tweens::sequence();
    seq.append(first)
        .append(linear(b, 1.0f, 1.0f))
        .join(linear(c, 1.0f, 0.5f))
        .insert(0.5f, linear(d, 1.0f, 1.0f))
        .appendInterval(0.5f)
        .appendCallback(note("end"))
        .insertCallback(0.25f, note("quarter"))
        .prependInterval(0.5f);
    // With the prepended half second: a 0.5-1.5, d 1.0-2.0, b 1.5-2.5, c 1.5-2.0, end at 3.0.
    EXPECT_FLOAT_EQ(seq.duration(), 3.0f);
    // Five tweens exist here, four floats and the sequence, yet the manager counts one: adding a
    // tween to a sequence takes it off the manager's own list, or it would be stepped twice.
    EXPECT_EQ(tweens().count(), 1u) << "the sequence drives its tweens";

    advance(0.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_TRUE(log.empty());
    // Now at 1.0 s. The callback inserted at 0.25 was shifted to 0.75 by the prepended half
    // second, so it has just fired, while d is only at its start.
    advance(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(d, 0.0f);
    EXPECT_THAT(log, ElementsAre("quarter"));
    advance(0.75f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_FLOAT_EQ(d, 0.75f);
    // At 1.75 s the first tween is past its own end at 1.5, but it stays active and playing
    // because its life ends with the sequence, which may still need to rewind it.
    EXPECT_TRUE(first.isActive());
    EXPECT_TRUE(first.isPlaying());
    advance(0.5f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(d, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    EXPECT_THAT(log, ElementsAre("quarter"));
    advance(0.75f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_THAT(log, ElementsAre("quarter", "end"));
    EXPECT_FALSE(seq.isActive());
    EXPECT_FALSE(first.isActive()) << "tweens inside end with their sequence";
}

// The second tween must start from 10, where the first one leaves x, and not from the 0 that x
// held when the sequence was built. At 1.5 s that gives 10 + 0.5 * (20 - 10) = 15; a start read
// early would give 10.
TEST_F(SequenceTest, LaterItemsReadTheirStartWhenReached) {
    float x = 0.0f;
    tweens::sequence().append(linear(x, 10.0f, 1.0f)).append(linear(x, 20.0f, 1.0f));
    advance(0.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    advance(1.0f);
    EXPECT_FLOAT_EQ(x, 15.0f);
}

TEST_F(SequenceTest, RestartLoopsRewindAndReplayCallbacksAndCompletions) {
    float x = 0.0f;
    int childCompletions = 0;
    int steps = 0;
    SequenceHandle seq = tweens::sequence();
    seq.append(linear(x, 10.0f, 1.0f).onComplete([&] { ++childCompletions; }))
        .append(linear(x, 20.0f, 1.0f))
        .insertCallback(0.0f, note("start"))
        .loops(2, LoopType::Restart)
        .onStepComplete([&] { ++steps; });
    advance(1.5f);
    EXPECT_FLOAT_EQ(x, 15.0f);
    // Time 2.5 is half a second into the second loop, so x is 5 again and the callback at time
    // zero has fired a second time.
    advance(1.0f);
    EXPECT_FLOAT_EQ(x, 5.0f) << "jumped back to the start values read in the first loop";
    EXPECT_EQ(steps, 1);
    EXPECT_THAT(log, ElementsAre("start", "start"));
    advance(1.5f);
    EXPECT_EQ(x, 20.0f);
    // A tween inside completes once per pass of the sequence, so two loops give two completions.
    EXPECT_EQ(childCompletions, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackToItsStart) {
    float x = 0.0f;
    SequenceHandle seq = tweens::sequence();
    seq.append(linear(x, 10.0f, 1.0f))
        .append(linear(x, 20.0f, 1.0f))
        .insertCallback(1.0f, note("middle"))
        .loops(2, LoopType::Yoyo);
    advance(1.5f);
    EXPECT_FLOAT_EQ(x, 15.0f);
    // The timeline is 2 s long, so time 2.5 maps to 2 - 0.5 = 1.5 on the way back. The callback at
    // 1.0 is crossed again at 3.0 without firing.
    advance(1.0f);
    EXPECT_FLOAT_EQ(x, 15.0f) << "half a second back from the end";
    advance(1.0f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    advance(1.0f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_THAT(log, ElementsAre("middle")) << "callbacks fire going forwards only";
    EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, OneLongStepPlaysEverythingInOrder) {
    float a = 0.0f;
    float b = 0.0f;
    tweens::sequence()
        .append(linear(a, 1.0f, 0.5f).onComplete(note("a")))
        .appendCallback(note("between"))
        .append(linear(b, 1.0f, 0.5f).onComplete(note("b")))
        .appendCallback(note("last"))
        .onComplete(note("sequence"));
    // One step far longer than the 1 s timeline must still visit its items in time order. At 0.5
    // the completion of a comes before the callback appended after it, and the sequence's own
    // completion comes last.
    advance(10.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_THAT(log, ElementsAre("a", "between", "b", "last", "sequence"));
}

TEST_F(SequenceTest, ACallbackInsideMayRestartTheSequence) {
    float a = 0.0f;
    float b = 0.0f;
    int restarts = 0;
    SequenceHandle seq = tweens::sequence();
    seq.append(linear(a, 1.0f, 1.0f).onComplete([&] {
           // The counter lets only the first completion restart; without it each pass would rewind
           // at 1 s and b would never start.
           if (restarts++ == 0) {
               seq.restart();
           }
       }))
        .append(linear(b, 1.0f, 1.0f));
    // The completion of a fires inside this step and rewinds the sequence, and the half second
    // left over is thrown away instead of being played from the new start.
    advance(1.5f);
    EXPECT_EQ(a, 0.0f) << "rewound from inside the step";
    EXPECT_EQ(b, 0.0f) << "the rest of the interrupted step never reached b";
    advance(1.5f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(restarts, 2);
}

TEST_F(SequenceTest, EasingBendsTheWholeTimeline) {
    float x = 0.0f;
    tweens::sequence().append(linear(x, 10.0f, 2.0f)).ease(Ease::InQuad);
    // The ease acts on the sequence's time, not on the tween inside: half way, InQuad gives 0.5 *
    // 0.5 = 0.25 of 2 s, and the linear tween at 0.5 s stands at 2.5.
    advance(1.0f);
    EXPECT_FLOAT_EQ(x, 2.5f);
}

TEST_F(SequenceTest, KillEndsTheTweensInsideAndCompleteJumpsThemToTheirEnds) {
    float a = 0.0f;
    float b = 0.0f;
    TweenHandle inner = linear(a, 1.0f, 1.0f).onKill(note("inner killed"));
    SequenceHandle killed = tweens::sequence();
    killed.append(inner).onKill(note("sequence killed"));
    advance(0.5f);
    killed.kill();
    EXPECT_FALSE(inner.isActive());
    EXPECT_FLOAT_EQ(a, 0.5f);
    // The sequence reports its kill before the tweens it holds report theirs.
    EXPECT_THAT(log, ElementsAre("sequence killed", "inner killed"));

    log.clear();
    SequenceHandle completed = tweens::sequence();
    completed.append(linear(b, 1.0f, 1.0f).onComplete(note("inner done")))
        .appendInterval(1.0f)
        .onComplete(note("done"));
    // Completing needs no earlier step: from time zero it runs the inner tween to its end, passes
    // the empty interval and fires the inner completion before the outer one.
    completed.complete();
    EXPECT_EQ(b, 1.0f);
    EXPECT_THAT(log, ElementsAre("inner done", "done"));
    EXPECT_FALSE(completed.isActive());
}

TEST_F(SequenceTest, SequencesNest) {
    float a = 0.0f;
    float b = 0.0f;
    SequenceHandle inner = tweens::sequence();
    inner.append(linear(a, 1.0f, 1.0f)).loops(2, LoopType::Yoyo);
    tweens::sequence().append(inner).append(linear(b, 1.0f, 1.0f));
    // The inner sequence takes up both its loops, 2 s, in the outer one. At 1.5 s it is half way
    // back, so a is 0.5 and b has not begun; at 2.5 s b is half way.
    advance(1.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    advance(1.0f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(SequenceTest, ATweenWhoseTargetIsDestroyedDropsOutAndTheRestPlays) {
    engine::Entity& go = scene().createObject("Doomed");
    float x = 0.0f;
    int calls = 0;
    tweens::sequence()
        .append(tweens::moveX(go.transform(), 5.0f, 1.0f).onUpdate([&] { ++calls; }))
        .append(linear(x, 1.0f, 1.0f));
    advance(0.5f);
    ASSERT_EQ(calls, 1);
    engine::destroy(&go);
    // The destroyed object's tween keeps its second on the timeline though it no longer updates,
    // so at 1.5 s x is half way and not finished.
    advance(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(SequenceTest, TweensInsideCannotBeControlledOnTheirOwn) {
    float x = 0.0f;
    TweenHandle inner = linear(x, 1.0f, 1.0f);
    tweens::sequence().append(inner);
    // The death test runs the statement in a child process and matches the text against its error
    // output, so the wording of the message is part of what is checked.
    EXPECT_DEATH(inner.pause(), "controlled through the sequence");
}

} // namespace
