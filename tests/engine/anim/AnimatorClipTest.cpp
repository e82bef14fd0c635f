/*
 * Tests how animation clips are sampled and how an Animator applies them: interpolation, paths to
 * children, looping, cross-fades, layer weights and timed events. Most tests put clips into the
 * states of a Controller, attach it to an entity, move time on with step() or simulate(), and read
 * back the transform or the events received. The first test samples the curves of a clip directly
 * and needs no engine. Keys are mostly chosen so that the expected pose can be worked out from the
 * elapsed time.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorFixture.h"
#include "engine/core/Entity.h"
#include "engine/math/MathPrinters.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using engine::AnimationClip;
using engine::Entity;
using engine::Vector3;
using Property = engine::AnimationClip::TransformProperty;

namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class AnimatorClipTest : public testing_support::AnimatorFixture {};

/// Counts the events it receives and can be destroyed to test that handlers die with their owner.
class EventProbe : public engine::Component {
public:
    // Filled by the handlers that a test binds, in the order in which the events fire.
    std::vector<std::string> seen;
};

TEST(AnimationClipTest, VectorKeysRunStraightBetweenKeysAndHoldOutsideThem) {
    // The keys are given out of order, with 3 s first, so the curve has to sort them by time
    // before it can interpolate.
    AnimationClip clip("Keys", 3.0f, false);
    clip.animate("", Property::LocalPosition,
                 {{3.0f, {30, 0, -3}}, {0.0f, {0, 0, 0}}, {1.0f, {10, 5, -1}}, {2.0f, {12, 5, -2}}})
        .animate("", Property::LocalScale, {{0.4f, {1, 2, 3}}});
    const auto& curve = clip.transformCurves()[0];
    struct Case {
        float time;
        Vector3 value;
    };
    // Halfway between 2 s and 3 s the value is halfway between {12, 5, -2} and {30, 0, -3}, which
    // is {21, 2.5, -2.5}. The times -1 and 9 lie outside the keys and give the first and the last
    // one.
    for (const Case c :
         {Case{-1.0f, {0, 0, 0}}, Case{0.5f, {5, 2.5f, -0.5f}}, Case{1.0f, {10, 5, -1}},
          Case{1.5f, {11, 5, -1.5f}}, Case{2.5f, {21, 2.5f, -2.5f}}, Case{9.0f, {30, 0, -3}}}) {
        EXPECT_TRUE(approximately(curve.evaluate(c.time), c.value, 1e-4f)) << "at " << c.time;
    }
    // A curve with one key, here at 0.4 s, has that value both before and after it.
    EXPECT_EQ(clip.transformCurves()[1].evaluate(0.0f), (Vector3{1, 2, 3}));
    EXPECT_EQ(clip.transformCurves()[1].evaluate(5.0f), (Vector3{1, 2, 3}));
}

TEST_F(AnimatorClipTest, ClipDrivesTransformAndFloatPropertiesOfNamedChildren) {
    // Starts outside the range of 0 to 1 that the curve covers, so the checks below pass only if
    // the setter has run.
    float alpha = -1.0f;
    auto clip = std::make_shared<AnimationClip>("Pop", 1.0f, false);
    // Paths start at the animator's own entity: an empty path is that entity, and "Body/Arm" is a
    // child of its child.
    clip->animate("Body/Arm", Property::LocalPosition, {{0.0f, {0, 0, 0}}, {1.0f, {0, 4, 0}}})
        .animate("Body", Property::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {1.0f, {0, 90, 0}}})
        .animate("", Property::LocalScale, {{0.0f, {1, 1, 1}}, {1.0f, {3, 3, 3}}})
        .animateFloat(
            "Body", "alpha", [&alpha](Entity&, float v) { alpha = v; },
            engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f))
        .animate("Missing", Property::LocalPosition, {{0.0f, {1, 1, 1}}});
    auto c = std::make_shared<Controller>();
    c->baseLayer().addState("Pop", clip);

    Entity& root = scene().createObject("Panel");
    Entity& body = root.createChild("Body");
    Entity& arm = body.createChild("Arm");
    root.addComponent<engine::Animator>().setController(c);

    // Half of the 1 s clip, so each property stands midway between its two keys.
    simulate(0.5);
    EXPECT_TRUE(approximately(arm.transform().localPosition(), Vector3{0, 2, 0}, 1e-3f));
    EXPECT_NEAR(body.transform().localEulerAngles().y, 45.0f, 0.1f);
    EXPECT_TRUE(approximately(root.transform().localScale(), Vector3{2, 2, 2}, 1e-3f));
    EXPECT_NEAR(alpha, 0.5f, 1e-3f);
    simulate(1.0);
    EXPECT_TRUE(approximately(arm.transform().localPosition(), Vector3{0, 4, 0}, 1e-4f)) << "held at the end";
    EXPECT_NEAR(body.transform().localEulerAngles().y, 90.0f, 1e-2f);
    // The missing child is reported once, not on each of the many frames played, and the other
    // curves still run.
    EXPECT_EQ(logCount("animates 'Missing', which does not exist"), 1);
}

TEST_F(AnimatorClipTest, LoopingClipWrapsAndEulerKeysTurnPastHalfATurn) {
    auto clip = std::make_shared<AnimationClip>("Spin", 1.0f, true);
    // The angles must be interpolated as plain numbers. As orientations 0 and 360 degrees are the
    // same, and blending between those would not turn at all.
    clip->animate("", Property::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {1.0f, {0, 360, 0}}});
    auto c = std::make_shared<Controller>();
    c->baseLayer().addState("Spin", clip);
    auto& a = animated(c);

    // 1.25 s wraps to 0.25 s, a quarter turn of 90 degrees. The 0.5 s added below makes 1.75 s,
    // which wraps to 0.75 s and 270 degrees.
    simulate(1.25);
    EXPECT_NEAR(a.transform().localEulerAngles().y, 90.0f, 0.5f);
    simulate(0.5);
    EXPECT_NEAR(a.transform().localEulerAngles().y, 270.0f, 0.5f);
}

TEST_F(AnimatorClipTest, CrossFadeMixesThePosesByTheElapsedFraction) {
    // A clip with one key holds a fixed pose, so a change in x during the test can come only from
    // the cross-fade.
    auto at = [](float x) {
        auto clip = std::make_shared<AnimationClip>("Hold", 1.0f, true);
        clip->animate("", Property::LocalPosition, {{0.0f, {x, 0, 0}}});
        return clip;
    };
    auto c = std::make_shared<Controller>();
    c->addTrigger("go");
    auto& base = c->baseLayer();
    base.addState("Left", at(0.0f));
    base.addState("Right", at(10.0f));
    base.addTransition("Left", "Right").when("go", Mode::If).setDuration(0.5f);
    auto& a = animated(c);

    // Lets the animator enter "Left" first, so that the trigger starts a transition out of a
    // running state.
    step();
    a.setTrigger("go");
    step();
    EXPECT_TRUE(a.isInTransition());
    // The target already counts as the current state while the fade is still going on.
    EXPECT_EQ(a.currentStateName(), "Right");
    // Half of the 0.5 s fade mixes 0 and 10 to about 5. The 0.3 s added below goes past its end,
    // after which the pose is "Right" alone.
    simulate(0.25);
    EXPECT_NEAR(a.transform().localPosition().x, 5.0f, 0.2f);
    simulate(0.3);
    EXPECT_FALSE(a.isInTransition());
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 10.0f);
}

TEST_F(AnimatorClipTest, UpperLayerBlendsOverTheBaseByItsWeightOnlyWhereItAnimates) {
    auto base = std::make_shared<AnimationClip>("Base", 1.0f, true);
    base->animate("", Property::LocalPosition, {{0.0f, {0, 0, 0}}})
        .animate("", Property::LocalScale, {{0.0f, {2, 2, 2}}});
    auto upper = std::make_shared<AnimationClip>("Upper", 1.0f, true);
    upper->animate("", Property::LocalPosition, {{0.0f, {0, 8, 0}}});
    auto c = std::make_shared<Controller>();
    c->baseLayer().addState("Base", base);
    // At a weight of 0.25 the layer moves y a quarter of the way from 0 to 8, which is 2. It has
    // no scale curve, so the base layer's scale stays as it is.
    c->addLayer("Wave", 0.25f).addState("Upper", upper);
    auto& a = animated(c);

    step();
    EXPECT_TRUE(approximately(a.transform().localPosition(), Vector3{0, 2, 0}, 1e-4f));
    EXPECT_TRUE(approximately(a.transform().localScale(), Vector3{2, 2, 2}, 1e-4f));
    // The base layer has index 0, so 1 is "Wave". At full weight it replaces the base position
    // completely.
    a.setLayerWeight(1, 1.0f);
    step();
    EXPECT_TRUE(approximately(a.transform().localPosition(), Vector3{0, 8, 0}, 1e-4f));
}

TEST_F(AnimatorClipTest, EventsFireOncePerPassOfTheirTime) {
    auto loop = std::make_shared<AnimationClip>("Loop", 1.0f, true);
    loop->addEvent(0.0f, "start").addEvent(0.5f, "middle");
    auto once = std::make_shared<AnimationClip>("Once", 0.5f, false);
    once->addEvent(0.5f, "end");
    auto c = std::make_shared<Controller>();
    auto& base = c->baseLayer();
    base.addState("Loop", loop);
    base.addState("Once", once);
    auto& a = animated(c);
    auto& probe = a.entity().addComponent<EventProbe>();
    for (const char* name : {"start", "middle", "end"}) {
        // `name` is copied into the handler because the loop variable is gone by the time an event
        // fires. The probe is passed as the owner of the handler.
        a.bindEvent(name, probe, [&probe, name] { probe.seen.push_back(name); });
    }

    step();
    EXPECT_THAT(probe.seen, testing::ElementsAre("start")) << "an event at the start fires on entry";
    // A little over 2.2 s have now been played: "start" falls at 0, 1 and 2 s and "middle" at 0.5
    // and 1.5 s, while the one at 2.5 s is not reached.
    simulate(2.2);
    EXPECT_THAT(probe.seen, testing::ElementsAre("start", "middle", "start", "middle", "start"));

    probe.seen.clear();
    a.play("Once");
    // The clip ends at 0.5 s, and its event sits exactly there. The other 1.5 s hold the last
    // frame.
    simulate(2.0);
    EXPECT_THAT(probe.seen, testing::ElementsAre("end")) << "holding the last frame does not fire again";
}

TEST_F(AnimatorClipTest, HandlersDieWithTheirOwnerAndUnhandledEventsAreLoggedOnce) {
    auto loop = std::make_shared<AnimationClip>("Loop", 0.5f, true);
    loop->addEvent(0.25f, "FlyPose_Active");
    auto c = std::make_shared<Controller>();
    c->baseLayer().addState("Loop", loop);
    auto& a = animated(c);
    auto& probe = a.entity().addComponent<EventProbe>();
    int calls = 0;
    a.bindEvent("FlyPose_Active", probe, [&calls] { ++calls; });

    // Passes the event at 0.25 s once and stops before the next loop brings it round again at 0.75
    // s.
    simulate(0.3);
    EXPECT_EQ(calls, 1);
    engine::destroy(&probe);
    // Takes the total to 1.4 s, past the event at 0.75 s and 1.25 s. Both find no handler, but the
    // log must hold a single line.
    simulate(1.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(logCount("no handler for event 'FlyPose_Active'"), 1);
}

TEST_F(AnimatorClipTest, ControllerListsEachClipOnceInStateOrder) {
    auto first = std::make_shared<AnimationClip>("First", 0.75f, false);
    auto second = std::make_shared<AnimationClip>("Second", 1.0f, false);
    auto c = std::make_shared<Controller>();
    c->baseLayer().addState("A", first);
    c->baseLayer().addState("B");
    c->baseLayer().addState("C", first);
    c->addLayer("Top").addState("D", second);
    // "B" has no clip and adds nothing, "C" repeats the clip of "A", and "D" is on the second
    // layer, so the four states give two clips, with the base layer's first.
    const auto clips = c->clips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0], first);
    EXPECT_EQ(clips[1], second);
}

} // namespace
