/*
 * Runs position, rotation and scale tweeners and the panel toggle animation on simulated time,
 * checking the transform, the enabled state and the finish callbacks along the way. The pattern is
 * to configure a component, call step() once, then simulate() a span of seconds. Mid-flight values
 * get loose tolerances because time advances in whole frames, while end points are checked
 * tightly.
 */
#include "engine/core/Entity.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PositionTweener.h"
#include "engine/ui/RotationTweener.h"
#include "engine/ui/ScaleTweener.h"
#include "engine/ui/ToggleAnimation.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Tweener;
using engine::Vector3;

class TweenerTest : public testing_support::UiFixture {
protected:
    engine::Entity& object() { return scene().createObject("o"); }
};

void expectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TweenerTest, PlayedForwardThenBackwardReturnsToItsStart) {
    engine::Entity& go = object();
    auto& t = go.addComponent<engine::PositionTweener>();
    t.from = {0, 0, 0};
    t.to = {10, 0, 0};
    t.duration = 1.0f;
    int finished = 0;
    t.onFinished = [&] { ++finished; };
    step();
    simulate(0.5);
    EXPECT_NEAR(go.transform().localPosition().x, 5.0f, 0.2f);
    // Brings the total to 1.1 seconds, past the duration of 1, so the tween ends exactly on its
    // target and disables itself.
    simulate(0.6);
    expectNear(go.transform().localPosition(), {10, 0, 0});
    EXPECT_FALSE(t.enabled());
    EXPECT_EQ(finished, 1);

    t.playReverse();
    simulate(0.5);
    EXPECT_NEAR(go.transform().localPosition().x, 5.0f, 0.2f);
    // Turning round half-way takes half the time back.
    t.playForward();
    // Now about three quarters of the way along, so the 0.8 seconds of reverse that follow are
    // enough to reach the start.
    simulate(0.25);
    t.playReverse();
    simulate(0.8);
    expectNear(go.transform().localPosition(), {0, 0, 0});
    // One call for each end reached; turning round midway adds none.
    EXPECT_EQ(finished, 2);
}

TEST_F(TweenerTest, DisablingPausesReplayStartsOverAndCurvesShapeTheMove) {
    engine::Entity& go = object();
    auto& t = go.addComponent<engine::RotationTweener>();
    t.to = {0, 0, 90};
    // The curve climbs to 2 at the end of the time, so a quarter of the way through it gives 0.5,
    // which is 45 of the 90 degrees.
    t.curve = engine::AnimationCurve::linear(0, 0, 1, 2);
    step();
    simulate(0.25);
    t.setEnabled(false);
    const float z = go.transform().localEulerAngles().z;
    EXPECT_NEAR(z, 45.0f, 4.0f);
    simulate(1.0);
    // Exact equality, as a disabled tweener must not touch the transform at all.
    EXPECT_EQ(go.transform().localEulerAngles().z, z);
    t.replay();
    // Checked before any step: replay itself puts the rotation back at the start.
    EXPECT_NEAR(go.transform().localEulerAngles().z, 0.0f, 1e-3f);
    step();
    EXPECT_TRUE(t.isPlaying());
}

TEST_F(TweenerTest, AddedAtRunTimeItPingPongsUntilDisabled) {
    engine::Entity& go = object();
    auto& t = engine::ScaleTweener::begin(go, 0.5f, {1.05f, 1.05f, 1.05f});
    t.from = {0.95f, 0.95f, 0.95f};
    t.style = Tweener::Style::PingPong;
    step();
    simulate(0.5);
    EXPECT_NEAR(go.transform().localScale().x, 1.05f, 0.01f);
    // A second half-second covers the way back. Unlike a one-shot tween, it stays enabled at the
    // ends.
    simulate(0.5);
    EXPECT_NEAR(go.transform().localScale().x, 0.95f, 0.01f);
    EXPECT_TRUE(t.enabled());

    auto& fresh = engine::rebuildTweener(t);
    // The copy is compared before the next step, after which a single ScaleTweener remains on the
    // object.
    EXPECT_EQ(fresh.from, t.from);
    EXPECT_EQ(fresh.style, Tweener::Style::PingPong);
    step();
    EXPECT_EQ(go.getComponents<engine::ScaleTweener>().size(), 1u);
    simulate(0.25);
    // Half of the 0.5-second duration, so midway between 0.95 and 1.05.
    EXPECT_NEAR(go.transform().localScale().x, 1.0f, 0.02f);
}

TEST_F(TweenerTest, ToggleAnimationOpensAndClosesThePanel) {
    engine::Entity& panel = object();
    // A scale other than 1 shows that reopening restores the panel's own scale.
    panel.transform().setLocalScale({2, 2, 2});
    auto& group = panel.addComponent<engine::CanvasGroup>();
    auto& anim = panel.addComponent<engine::ToggleAnimation>();
    int opened = 0;
    int closed = 0;
    anim.onOpened.addListener([&] { ++opened; });
    anim.onClosed.addListener([&] { ++closed; });

    // The panel starts out open, so the first toggle closes it and the second opens it.
    anim.toggle();
    simulate(0.5);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(closed, 1);
    expectNear(panel.transform().localScale(), {0, 0, 0});

    anim.toggle();
    EXPECT_TRUE(panel.activeSelf());
    step();
    // Caught one step into opening, while the fade is still under way.
    EXPECT_LT(group.alpha, 1.0f);
    simulate(0.5);
    expectNear(panel.transform().localScale(), {2, 2, 2});
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(anim.isOpen());
}

} // namespace
