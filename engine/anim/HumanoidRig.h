#pragma once

#include "engine/anim/HumanBone.h"

#include <array>
#include <string>

namespace engine {

/// A shared map from humanoid bones to object names in a character's tree (names are unique in a rig, so
/// each is found anywhere below the animator's object).
class HumanoidRig {
public:
    /// Names the object that is `bone`.
    HumanoidRig& setBone(HumanBone bone, std::string objectName);
    /// The object name of `bone`, or "" when the rig has none.
    const std::string& boneName(HumanBone bone) const { return names_[static_cast<std::size_t>(bone)]; }

private:
    std::array<std::string, kHumanBoneCount> names_;
};

} // namespace engine
