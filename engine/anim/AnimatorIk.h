#pragma once

#include "engine/anim/HumanBone.h"
#include "engine/anim/IkGoal.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {

class AnimatorWarnings;
class Entity;
class HumanoidRig;
class Transform;

/// One animator's IK goals and look-at, solved on the bones of its rig after the pose is applied. Goals
/// last one pass: each pass starts with every weight at 0 and every goal at its bone's animated pose.
class AnimatorIk {
public:
    /// Finds the rig's bones under `root`; bones the tree lacks are logged once and skipped by the solve.
    void bind(Entity& root, const HumanoidRig& rig, AnimatorWarnings& warnings);
    /// Forgets the bones.
    void clear();
    /// The bone's transform, or null.
    Transform* bone(HumanBone b) const;

    /// Zero weights; goals at the limb ends' current pose.
    void resetGoals();
    void setPositionWeight(IkGoal g, float weight) { goal(g).positionWeight = weight; }
    void setRotationWeight(IkGoal g, float weight) { goal(g).rotationWeight = weight; }
    void setPosition(IkGoal g, const Vector3& p) { goal(g).position = p; }
    void setRotation(IkGoal g, const Quaternion& q) { goal(g).rotation = q; }
    float positionWeight(IkGoal g) const { return goal(g).positionWeight; }
    float rotationWeight(IkGoal g) const { return goal(g).rotationWeight; }
    const Vector3& position(IkGoal g) const { return goal(g).position; }
    const Quaternion& rotation(IkGoal g) const { return goal(g).rotation; }
    void setLookAtWeight(float weight) { lookAtWeight_ = weight; }
    void setLookAtPosition(const Vector3& p) { lookAtPosition_ = p; }
    float lookAtWeight() const { return lookAtWeight_; }
    const Vector3& lookAtPosition() const { return lookAtPosition_; }

    /// Pulls each weighted limb to its goal, then turns the head towards the look-at point.
    void solve();

private:
    struct Goal {
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        Vector3 position{};
        Quaternion rotation{};
    };
    struct Limb {
        HumanBone root;
        HumanBone joint;
        HumanBone end;
    };
    static Limb limbOf(IkGoal g);
    Goal& goal(IkGoal g) { return goals_[static_cast<std::size_t>(g)]; }
    const Goal& goal(IkGoal g) const { return goals_[static_cast<std::size_t>(g)]; }

    std::array<Ref<Entity>, kHumanBoneCount> bones_;
    std::array<Goal, kIkGoalCount> goals_;
    float lookAtWeight_ = 0.0f;
    Vector3 lookAtPosition_{};
};

} // namespace engine
