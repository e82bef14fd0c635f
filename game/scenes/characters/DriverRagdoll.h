#pragma once

#include <cstddef>
#include <memory>

namespace engine {
class Entity;
}

namespace game {

/// The driver as thrown out of a wreck: the jointed figure in its seated pose with a rigid body per
/// limb (hips, spine, head, upper and lower arms and legs; hands and feet ride on the lower limbs),
/// held together by cone-twist joints at the hips, shoulders, neck and waist and hinges at the elbows
/// and knees.
class DriverRagdoll {
public:
    /// Physics layer of the ragdoll's limbs, which do not collide with each other.
    static constexpr int kLayer = 21;
    /// Solver passes of each joint per step, more than the world's so light limbs hold together.
    static constexpr int kJointIterations = 30;
    /// Mass of the whole driver, kilograms.
    static constexpr float kMass = 72.0f;
    /// Names of the limbs that carry a body, parents before children.
    static constexpr const char* kLimbs[] = {
        "Hips",          "Spine",        "Head",         "LeftUpperArm",  "LeftLowerArm",  "RightUpperArm",
        "RightLowerArm", "LeftUpperLeg", "LeftLowerLeg", "RightUpperLeg", "RightLowerLeg",
    };

    /// A detached ragdoll tree "DriverRagdoll" of colour scheme `look` at `scale`; every limb is a
    /// direct child of the root, so each body moves on its own.
    static std::unique_ptr<engine::Entity> build(std::size_t look, float scale);
};

} // namespace game
