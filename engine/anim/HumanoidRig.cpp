/*
 * Stores one object name per bone in an array indexed by the enum value.
 */
#include "engine/anim/HumanoidRig.h"

#include <utility>

namespace engine {

HumanoidRig& HumanoidRig::setBone(HumanBone bone, std::string objectName) {
    // The cast needs HumanBone to stay numbered from 0 without gaps, matching kHumanBoneCount.
    names_[static_cast<std::size_t>(bone)] = std::move(objectName);
    return *this;
}

} // namespace engine
