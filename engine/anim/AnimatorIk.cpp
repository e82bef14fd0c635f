/*
 * Finds a rig's bones in an object tree and bends the animated pose towards goals. bind must run
 * before the bones are used; for each pass resetGoals comes first, callers then set goals and
 * weights, and solve moves the bones. The goals start from the pose the bones hold at that moment,
 * so the pose has to be written before resetGoals.
 */
#include "engine/anim/AnimatorIk.h"

#include "engine/anim/AnimatorWarnings.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/anim/TwoBoneIk.h"
#include "engine/core/Entity.h"

#include <string>

namespace engine {

void AnimatorIk::bind(Entity& root, const HumanoidRig& rig, AnimatorWarnings& warnings) {
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const std::string& name = rig.boneName(static_cast<HumanBone>(i));
        Entity* found = nullptr;
        if (!name.empty()) {
            // The root's own name is tried too, so a rig can name the animator's object as a bone.
            found = root.name() == name ? &root : root.findDescendant(name);
            if (!found) {
                warnings.warn("bone:" + name, "Animator on '" + root.name() + "': rig bone '" + name +
                                                  "' is not in its tree");
            }
        }
        // Stored even when null, so a rebind leaves no bone from an earlier rig.
        bones_[static_cast<std::size_t>(i)] = found;
    }
}

void AnimatorIk::clear() {
    bones_ = {};
}

Transform* AnimatorIk::bone(HumanBone b) const {
    Entity* go = bones_[static_cast<std::size_t>(b)].get();
    return go ? &go->transform() : nullptr;
}

// Starting at the limb end's pose means that raising a weight without setting a goal holds the
// limb where the animation put it. The look-at position is kept; only its weight is reset.
void AnimatorIk::resetGoals() {
    for (int i = 0; i < kIkGoalCount; ++i) {
        Goal& g = goals_[static_cast<std::size_t>(i)];
        g = Goal{};
        if (const Transform* end = bone(limbOf(static_cast<IkGoal>(i)).end)) {
            g.position = end->position();
            g.rotation = end->rotation();
        }
    }
    lookAtWeight_ = 0.0f;
}

void AnimatorIk::solve() {
    for (int i = 0; i < kIkGoalCount; ++i) {
        const Goal& g = goals_[static_cast<std::size_t>(i)];
        const Limb limb = limbOf(static_cast<IkGoal>(i));
        Transform* root = bone(limb.root);
        Transform* joint = bone(limb.joint);
        Transform* end = bone(limb.end);
        // The whole chain is needed, even for a goal that only has a rotation weight.
        if (!root || !joint || !end) {
            continue;
        }
        if (g.positionWeight > 0.0f) {
            // The weight moves the target, not the solved pose: with the end at x 0, the goal at x
            // 4 and a weight of 0.25, the limb reaches for x 1.
            solveTwoBoneIk(*root, *joint, *end, Vector3::lerp(end->position(), g.position, g.positionWeight));
        }
        if (g.rotationWeight > 0.0f) {
            // Comes after the position solve, as turning the upper bones would carry the end's
            // rotation along.
            end->setRotation(Quaternion::slerp(end->rotation(), g.rotation, g.rotationWeight));
        }
    }
    Transform* head = bone(HumanBone::Head);
    if (head && lookAtWeight_ > 0.0f) {
        const Vector3 dir = lookAtPosition_ - head->position();
        // A head sitting on the look-at point has no direction to turn to; both sides are squared
        // to spare a root.
        if (dir.sqrMagnitude() > math::kEpsilon * math::kEpsilon) {
            // The turn is relative to where the head faces now, so the weight scales it: at 0.5, a
            // turn of 80 degrees becomes 40.
            const Quaternion turn = Quaternion::fromToRotation(head->forward(), dir);
            head->setRotation(Quaternion::slerp(Quaternion::identity(), turn, lookAtWeight_) *
                              head->rotation());
        }
    }
}

AnimatorIk::Limb AnimatorIk::limbOf(IkGoal g) {
    switch (g) {
    case IkGoal::LeftFoot:
        return {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot};
    case IkGoal::RightFoot:
        return {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot};
    case IkGoal::LeftHand:
        return {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand};
    case IkGoal::RightHand:
        return {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand};
    }
    return {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot};
}

} // namespace engine
