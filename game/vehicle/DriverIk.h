#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/HumanBone.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

#include <string>

namespace game {

/// What both driver IK components share: the animator, which limbs follow which targets (hands on the
/// steering points, feet on the pedals) and how strongly, an optional fixed bone rotation, an
/// optional look target and the ragdoll template.
class DriverIk : public engine::Component {
public:
    /// Weight the head turns towards `lookat_transform` with.
    static constexpr float kLookWeight = 0.35f;
    /// Shared by both variants: a stunt pose is under way. Cleared at start.
    static inline bool inStunt = false;
    static void resetClassState();

    engine::Ref<engine::Animator> anim;
    bool useIK = true;
    bool leftHandIK = true;
    bool rightHandIK = true;
    bool LeftLeg = true;
    bool RightLeg = true;
    engine::Ref<engine::Entity> StratureLeftPoint;
    engine::Ref<engine::Entity> StratureRightPoint;
    engine::Ref<engine::Entity> StratureLeftPoint_Leg;
    engine::Ref<engine::Entity> StratureRightPoint_Leg;
    float lefthandIKWeight = 1.0f;
    float righthandIKWeight = 1.0f;
    float leftlegIKWeight = 1.0f;
    float rightlegIKWeight = 1.0f;
    bool MoveSpine = false;
    engine::HumanBone spnie = engine::HumanBone::Spine;
    engine::Quaternion SpineRot;
    engine::Ref<engine::Entity> lookat_transform;
    /// Name of the registered ragdoll template.
    std::string Ragdoll_target;

protected:
    /// One limb's goal: its weight on position (and on rotation when `rotation`) and its target's pose.
    void reach(engine::IkGoal goal, bool on, float weight, const engine::Ref<engine::Entity>& target,
               bool rotation);
    /// The spine override and the look, the parts of the pass both variants run the same.
    void spine();
    void look();
};

} // namespace game
