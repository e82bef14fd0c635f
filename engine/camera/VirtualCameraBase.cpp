/*
 * Keeps a process-wide list of enabled cameras whose order matches the activation ranks drawn from
 * one shared counter.
 */
#include "engine/camera/VirtualCameraBase.h"

#include "engine/core/Entity.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<VirtualCameraBase*>& enabledList() {
    static std::vector<VirtualCameraBase*> list;
    return list;
}

unsigned long long gNextActivation = 0;
} // namespace

bool VirtualCameraBase::isTopLevel() const {
    const Entity* parent = entity().parent();
    // Starts at the parent because a search from this object would find this camera itself;
    // inactive parent cameras count as owners too.
    return !parent || parent->getComponentInParent<VirtualCameraBase>(true) == nullptr;
}

const std::vector<VirtualCameraBase*>& VirtualCameraBase::enabledCameras() {
    return enabledList();
}

void VirtualCameraBase::OnEnable() {
    activationOrder_ = ++gNextActivation;
    enabledList().push_back(this);
}

void VirtualCameraBase::OnDisable() {
    std::erase(enabledList(), this);
}

} // namespace engine
