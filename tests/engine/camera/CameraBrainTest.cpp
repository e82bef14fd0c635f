/*
 * Covers blend curves and the brain that picks a live virtual camera and moves the real one
 * towards it. Tests create a brain and cameras through the fixture, change priorities or enabled
 * states, and step; the brain reacts during the step, so results are read after it. Cameras stand
 * at easily told positions, which lets the brain's own position show how far a blend has come.
 */
#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraFixture.h"
#include "engine/math/MathPrinters.h"

#include <gtest/gtest.h>

#include <vector>

using engine::CameraBlendStyle;
using engine::Vector3;

namespace {

class CameraBrainTest : public testing_support::CameraFixture {};

TEST(CameraBlendDefinitionTest, CurvesRunFromZeroToOneWithTheirShapes) {
    struct Case {
        CameraBlendStyle style;
        float quarter;
    };
    // Sampled at 0.5 s of 2 s, so t = 0.25. The expected values are t = 0.25, 3t² - 2t³ = 0.15625,
    // t² = 0.0625 and 1 - (1 - t)² = 0.4375.
    for (const Case c : {Case{CameraBlendStyle::Linear, 0.25f}, Case{CameraBlendStyle::EaseInOut, 0.15625f},
                         Case{CameraBlendStyle::EaseIn, 0.0625f}, Case{CameraBlendStyle::EaseOut, 0.4375f}}) {
        const engine::CameraBlendDefinition blend{c.style, 2.0f};
        EXPECT_FLOAT_EQ(blend.amountAt(0.0f), 0.0f);
        EXPECT_FLOAT_EQ(blend.amountAt(0.5f), c.quarter);
        EXPECT_FLOAT_EQ(blend.amountAt(2.0f), 1.0f);
        EXPECT_FLOAT_EQ(blend.amountAt(5.0f), 1.0f);
    }
    // A cut, or a blend of zero length, is complete from the first instant, whatever the other
    // field says.
    EXPECT_FLOAT_EQ((engine::CameraBlendDefinition{CameraBlendStyle::Cut, 2.0f}.amountAt(0.0f)), 1.0f);
    EXPECT_FLOAT_EQ((engine::CameraBlendDefinition{CameraBlendStyle::Linear, 0.0f}.amountAt(0.0f)), 1.0f);
}

TEST_F(CameraBrainTest, LiveCameraIsTheHighestPriorityActiveOneAndTheLastEnabledOfEquals) {
    auto& b = brain(0.0f);
    auto& low = camera("Low", {0, 0, 0}, 5);
    auto& high = camera("High", {1, 0, 0}, 20);
    auto& later = camera("Later", {2, 0, 0}, 20);
    // Would win on priority alone; clearing bit 8 of the channel mask for its layer takes it out
    // of the choice.
    auto& masked = camera("Masked", {3, 0, 0}, 99);
    masked.entity().setLayer(8);
    b.setChannelMask(~(1u << 8));

    step();
    EXPECT_TRUE(b.isLive(later));
    later.setEnabled(false);
    step();
    EXPECT_TRUE(b.isLive(high));
    later.setEnabled(true);
    step();
    EXPECT_TRUE(b.isLive(later)) << "enabled again, it is the newest of the equals";
    // From here on the reference must not be used, as the object is on its way out.
    engine::destroy(&later.entity());
    step();
    EXPECT_TRUE(b.isLive(high)) << "a camera due to be destroyed this frame is passed over";
    auto& newest = camera("Newest", {2, 0, 0}, 20);
    step();
    EXPECT_TRUE(b.isLive(newest));
    newest.entity().setActive(false);
    high.entity().setActive(false);
    step();
    EXPECT_TRUE(b.isLive(low));
    EXPECT_TRUE(approximately(b.transform().position(), Vector3{0, 0, 0}));
}

TEST_F(CameraBrainTest, FirstCameraCutsThenChangesBlendOverTheDefaultTime) {
    auto& b = brain(1.0f);
    std::vector<float> lens;
    b.setLensSink([&lens](float fov) { lens.push_back(fov); });
    auto& a = camera("A", {0, 0, 0}, 10, 40.0f);
    auto& c = camera("B", {10, 0, 0}, 5, 80.0f);

    step();
    EXPECT_TRUE(b.isLive(a));
    EXPECT_FALSE(b.isBlending()) << "nothing to blend from yet";
    EXPECT_FLOAT_EQ(lens.back(), 40.0f);

    c.setPriority(50);
    step();
    EXPECT_TRUE(b.isLive(c));
    EXPECT_TRUE(b.isBlending());
    // The step that noticed the switch already used one frame of the blend, so this reaches
    // exactly 0.5 s: x halfway between 0 and 10, lens halfway between 40 and 80.
    simulate(0.5 - 1.0 / 60.0);
    EXPECT_NEAR(b.transform().position().x, 5.0f, 0.01f);
    EXPECT_NEAR(lens.back(), 60.0f, 0.01f);
    simulate(0.55);
    EXPECT_FALSE(b.isBlending());
    EXPECT_TRUE(approximately(b.transform().position(), Vector3{10, 0, 0}));
    EXPECT_FLOAT_EQ(lens.back(), 80.0f);
}

TEST_F(CameraBrainTest, OutgoingCameraKeepsMovingAndASwitchMidBlendStartsFromTheMix) {
    auto& b = brain(1.0f);
    auto& a = camera("A", {0, 0, 0}, 30);
    auto& c = camera("B", {10, 0, 0}, 20);
    auto& d = camera("C", {0, 10, 0}, 10);
    step();
    a.setEnabled(false);
    step();
    a.transform().setPosition({0, 0, 4}); // disabled: no longer followed, so the blend ignores this
    simulate(0.5 - 1.0 / 60.0);
    const Vector3 mid = b.transform().position();
    EXPECT_TRUE(approximately(mid, Vector3{5, 0, 0}, 0.01f)) << mid;

    // The second switch comes while A to B is half done. The new blend has to start from the mixed
    // position near (5, 0, 0); starting from B at x = 10 would jump by 5. One frame towards (0,
    // 10, 0) covers about 11.2 / 60 = 0.19, well under the limit.
    c.setEnabled(false);
    step();
    EXPECT_TRUE(b.isLive(d));
    const Vector3 after = b.transform().position();
    EXPECT_LT(Vector3::distance(after, mid), 0.5f) << "no jump at the switch: " << after;
    simulate(1.0);
    EXPECT_TRUE(approximately(b.transform().position(), Vector3{0, 10, 0}));
}

TEST_F(CameraBrainTest, DisabledBrainLeavesTheCameraAndCutsWhenEnabledAgain) {
    auto& b = brain(2.0f);
    auto& a = camera("A", {0, 0, 0}, 20);
    auto& c = camera("B", {10, 0, 0}, 10);
    step();
    b.setEnabled(false);
    b.transform().setPosition({-3, 0, 0});
    // Changes the best camera while the brain is off. On return it must go straight to B, even
    // though the default blend lasts 2 s.
    a.setEnabled(false);
    simulate(0.5);
    EXPECT_TRUE(approximately(b.transform().position(), Vector3{-3, 0, 0}));

    b.setEnabled(true);
    step();
    EXPECT_TRUE(b.isLive(c));
    EXPECT_FALSE(b.isBlending());
    EXPECT_TRUE(approximately(b.transform().position(), Vector3{10, 0, 0}));
}

TEST_F(CameraBrainTest, BlendsOnRealTimeOnlyWhenTimeScaleIsIgnored) {
    // Both brains watch the same cameras, so the time setting is their one difference.
    auto& scaled = brain(1.0f);
    auto& real = brain(1.0f);
    real.setIgnoreTimeScale(true);
    auto& a = camera("A", {0, 0, 0}, 20);
    camera("B", {10, 0, 0}, 10);
    step();
    // Frozen after the first step, when both brains have settled on A. The 2 s that follow outlast
    // the 1 s blend in real time, while the scaled blend stays at its start.
    eng().time().setTimeScale(0.0f);
    a.setEnabled(false);
    simulate(2.0);
    EXPECT_TRUE(scaled.isBlending());
    EXPECT_NEAR(scaled.transform().position().x, 0.0f, 1e-4f);
    EXPECT_FALSE(real.isBlending());
    EXPECT_NEAR(real.transform().position().x, 10.0f, 1e-4f);
}

} // namespace
