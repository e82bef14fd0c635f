/*
 * Checks how a frame's real duration becomes scaled time, real time and a number of fixed steps.
 * beginFrame() opens each frame and returns the steps due; beginFixedStep() and endFixedStep()
 * bracket one step, during which deltaTime() changes meaning.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

TEST(Time, FixedStepsFollowScaledTime) {
    struct Case {
        float timeScale;
        float fixedStep;
        double frameSeconds;
        int frames;
        int expectedSteps;
    };
    // time scale | fixed step | real frame | frames | fixed steps
    const Case cases[] = {
        {1.0f, 0.02f, 1.0 / 60.0, 60, 50},
        {0.5f, 0.02f, 1.0 / 60.0, 60, 25},
        {0.0f, 0.02f, 1.0 / 60.0, 60, 0},
        {1.0f, 0.02f, 0.02, 10, 10},
        {1.0f, 0.02f, 2.0, 1, 16},                                    // a stall counts as 1/3 s
        {1.0f, 0.001f, 0.1, 1, engine::Time::kMaxFixedStepsPerFrame}, // the backlog is dropped
    };
    for (const Case& c : cases) {
        engine::Time t;
        t.setTimeScale(c.timeScale);
        t.setFixedDeltaTime(c.fixedStep);
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) {
            // Sixty frames of 1/60 s make 1 s, or 50 steps of 0.02 s. One frame is shorter than a
            // step, so the unused remainder must carry over.
            steps += t.beginFrame(c.frameSeconds);
        }
        EXPECT_EQ(steps, c.expectedSteps) << "scale " << c.timeScale << " frame " << c.frameSeconds;
    }
}

TEST(Time, ScaledAndRealClocks) {
    engine::Time t;
    t.setTimeScale(0.0f);
    t.beginFrame(0.5);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.0f);
    // Real time is reported in full, though 0.5 s is beyond the 1/3 s at which fixed steps are
    // capped.
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(t.time(), 0.0);
    EXPECT_DOUBLE_EQ(t.realtimeSinceStartup(), 0.5);
    t.setTimeScale(2.0f);
    t.beginFrame(0.1);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.2f);
    t.beginFixedStep();
    EXPECT_FLOAT_EQ(t.deltaTime(), t.fixedDeltaTime()) << "delta inside a fixed step is the step";
    t.endFixedStep();
    // Counts the two beginFrame() calls; the fixed step adds nothing.
    EXPECT_EQ(t.frameCount(), 2);
}

} // namespace
