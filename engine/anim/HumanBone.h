#pragma once

namespace engine {

/// The bones of a humanoid rig that IK and bone overrides address.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

/// Number of HumanBone values.
inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::RightFoot) + 1;

} // namespace engine
