/*
 * Exercises the animator's IK pass on a small leg and head rig built in code. Each test has the
 * fixture build a character, hangs a callback on the probe component beside the animator, and
 * steps the engine. During the step the animator calls the probe for a layer, the callback sets
 * goals and weights, and the solved bones are read back afterwards. A callback therefore has to be
 * in place before the step it should affect.
 */
#include "engine/anim/AnimatorFixture.h"
#include "engine/core/Entity.h"
#include "engine/math/MathPrinters.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

using engine::Entity;
using engine::HumanBone;
using engine::IkGoal;
using engine::Quaternion;
using engine::Vector3;

namespace {

/// Runs a callback from the IK pass and notes the layers it was called for.
class IkProbe : public engine::Component {
public:
    // May stay empty; the probe then only records layers.
    std::function<void(int)> onIk;
    // Grows over all steps and is not cleared between them, so an unchanged list after another
    // step proves no further call came.
    std::vector<int> layers;
    void OnAnimatorIK(int layer) override {
        layers.push_back(layer);
        if (onIk) {
            onIk(layer);
        }
    }
};

class AnimatorIkTest : public testing_support::AnimatorFixture {
protected:
    /// A character with a hip at (0, 1, 0), a left leg of two 0.45 bones straight down, and a head.
    engine::Animator& character(bool ikOnBase = true) {
        // Both layers can get the callback when the base layer has its IK pass on, which is why
        // most callbacks below act on layer 0 only.
        auto c = std::make_shared<Controller>();
        c->baseLayer().addState("Sit");
        c->baseLayer().setIkPass(ikOnBase);
        c->addLayer("Hands", 1.0f, true).addState("Hold");
        auto rig = std::make_shared<engine::HumanoidRig>();
        rig->setBone(HumanBone::Hips, "Hips")
            .setBone(HumanBone::LeftUpperLeg, "Thigh")
            .setBone(HumanBone::LeftLowerLeg, "Shin")
            .setBone(HumanBone::LeftFoot, "Foot")
            .setBone(HumanBone::Head, "Head")
            .setBone(HumanBone::Spine, "Spine");

        // The tree deliberately differs from the rig: Spine is mapped above but has no object
        // here. The thigh has no offset, so it sits on the hips at (0, 1, 0), which puts the
        // resting foot at 1 - 0.45 - 0.45 = 0.1 and the head at 1.7.
        Entity& root = scene().createObject("Driver");
        Entity& hips = root.createChild("Hips");
        hips.transform().setLocalPosition({0, 1, 0});
        Entity& thigh = hips.createChild("Thigh");
        Entity& shin = thigh.createChild("Shin");
        shin.transform().setLocalPosition({0, -0.45f, 0});
        shin.createChild("Foot").transform().setLocalPosition({0, -0.45f, 0});
        hips.createChild("Head").transform().setLocalPosition({0, 0.7f, 0});
        auto& a = root.addComponent<engine::Animator>();
        a.setController(c);
        a.setRig(rig);
        // Points at the newest character's probe, so a callback must be set after the character()
        // call it belongs to.
        probe_ = &root.addComponent<IkProbe>();
        return a;
    }
    // Dereferences without a check, so use it just for bones that are in both rig and tree;
    // boneTransform gives null for Spine.
    static engine::Transform& bone(engine::Animator& a, HumanBone b) { return *a.boneTransform(b); }
    IkProbe* probe_ = nullptr;
};

TEST_F(AnimatorIkTest, PassCallsOnAnimatorIKForEachIkLayerOnEnabledComponents) {
    engine::Animator& a = character(false);
    step();
    EXPECT_THAT(probe_->layers, testing::ElementsAre(1)) << "the base layer has no IK pass here";
    probe_->setEnabled(false);
    step();
    EXPECT_THAT(probe_->layers, testing::ElementsAre(1));
    EXPECT_EQ(a.layerCount(), 2);
}

TEST_F(AnimatorIkTest, TwoBoneSolveReachesTargetsKeepingBoneLengths) {
    struct Case {
        const char* what;
        Vector3 target;
        float weight;
        Vector3 expectedFoot;
    };
    const Vector3 hip{0, 1, 0};
    const Vector3 restFoot{0, 0.1f, 0};
    const Vector3 pedal{0, 0.55f, 0.4f};
    // The leg reaches 0.9 from the hip. The pedal is about 0.60 away, since sqrt(0.45² + 0.4²) =
    // 0.602, so the foot can land on it. The target at z = -3 is 3 away, so the straightened leg
    // ends at (0, 1, -0.9).
    const Case cases[] = {
        {"reachable pedal", pedal, 1.0f, pedal},
        {"half weight aims halfway", pedal, 0.5f, Vector3::lerp(restFoot, pedal, 0.5f)},
        {"out of reach stretches towards it", {0, 1, -3}, 1.0f, hip + Vector3{0, 0, -0.9f}},
        {"no weight leaves the pose", pedal, 0.0f, restFoot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Animator& a = character();
        probe_->onIk = [&a, &c](int layer) {
            if (layer == 0) {
                a.setIkPosition(IkGoal::LeftFoot, c.target);
                a.setIkPositionWeight(IkGoal::LeftFoot, c.weight);
            }
        };
        step();
        const Vector3 knee = bone(a, HumanBone::LeftLowerLeg).position();
        const Vector3 foot = bone(a, HumanBone::LeftFoot).position();
        EXPECT_TRUE(approximately(foot, c.expectedFoot, 1e-3f)) << foot;
        EXPECT_NEAR(Vector3::distance(hip, knee), 0.45f, 1e-4f);
        EXPECT_NEAR(Vector3::distance(knee, foot), 0.45f, 1e-4f);
        // Retires this character before the next round builds another with the same object names.
        a.entity().setActive(false);
    }
}

TEST_F(AnimatorIkTest, RotationGoalAndLookAtTurnTheirBonesByWeight) {
    engine::Animator& a = character();
    const Quaternion flat = Quaternion::euler(-30, 0, 0);
    const Vector3 ahead{0, 1.7f, 5};
    const Vector3 right{5, 1.7f, 0};
    probe_->onIk = [&](int layer) {
        if (layer != 0) {
            return;
        }
        a.setIkRotation(IkGoal::LeftFoot, flat);
        a.setIkRotationWeight(IkGoal::LeftFoot, 1.0f);
        a.setLookAtPosition(right);
        a.setLookAtWeight(0.35f);
    };
    step();
    EXPECT_TRUE(approximately(bone(a, HumanBone::LeftFoot).rotation(), flat, 1e-4f));
    const Vector3 gaze = bone(a, HumanBone::Head).forward();
    // The head sits at height 1.7, so the level target on the right is 90 degrees from its resting
    // forward (+z). A weight of 0.35 should turn it 31.5 degrees.
    EXPECT_NEAR(Vector3::angle(gaze, ahead - Vector3{0, 1.7f, 0}), 0.35f * 90.0f, 0.1f);
}

TEST_F(AnimatorIkTest, EachPassStartsWithZeroWeightsAndGoalsAtTheLimbEnds) {
    engine::Animator& a = character();
    std::vector<float> weightsSeen;
    probe_->onIk = [&](int layer) {
        if (layer == 0) {
            weightsSeen.push_back(a.ikPositionWeight(IkGoal::LeftFoot));
            EXPECT_TRUE(
                approximately(a.ikPosition(IkGoal::LeftFoot), bone(a, HumanBone::LeftFoot).position()));
            // Left at 1 on purpose: if weights carried over between passes, the second step would
            // record 1 instead of 0.
            a.setIkPositionWeight(IkGoal::LeftFoot, 1.0f);
        }
    };
    step(2);
    EXPECT_THAT(weightsSeen, testing::ElementsAre(0.0f, 0.0f));
}

TEST_F(AnimatorIkTest, BoneLocalRotationOverrideAndMissingBonesAreLoggedOnce) {
    engine::Animator& a = character();
    const Quaternion lean = Quaternion::euler(0, 0, 20);
    probe_->onIk = [&](int layer) {
        if (layer == 0) {
            // Neck is not mapped in the rig, so this request fails in each of the three steps, yet
            // its message may appear once.
            a.setBoneLocalRotation(HumanBone::Neck, lean);
        }
    };
    step(3);
    EXPECT_EQ(a.boneTransform(HumanBone::Spine), nullptr) << "the rig names a spine the tree lacks";
    EXPECT_EQ(logCount("rig bone 'Spine' is not in its tree"), 1);
    EXPECT_EQ(logCount("its rig has no bone"), 1);

    // Made outside the IK pass and checked without a step, so the override must reach the bone
    // immediately.
    a.setBoneLocalRotation(HumanBone::Hips, lean);
    EXPECT_TRUE(approximately(bone(a, HumanBone::Hips).localRotation(), lean));
}

} // namespace
