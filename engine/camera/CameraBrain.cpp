/*
 * Picks the best eligible virtual camera on each update and hands it to the blender. The blended
 * pose then goes to this entity's transform and the field of view to an optional sink. Enabled
 * brains sit in one shared list, which they leave when disabled.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCameraBase.h"
#include "engine/core/Entity.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
std::vector<CameraBrain*>& enabledList() {
    static std::vector<CameraBrain*> list;
    return list;
}
} // namespace

void CameraBrain::updateBrain(float deltaTime, float unscaledDeltaTime) {
    VirtualCameraBase* chosen = pick();
    // Without a candidate the transform and lens keep their last values.
    if (!chosen) {
        return;
    }
    if (cutNext_) {
        blender_.cutTo(chosen);
        cutNext_ = false;
    } else if (chosen != blender_.live()) {
        blender_.blendTo(chosen, defaultBlend_);
    }
    const CameraState& out = blender_.update(ignoreTimeScale_ ? unscaledDeltaTime : deltaTime);
    transform().setPositionAndRotation(out.position, out.rotation);
    if (lensSink_) {
        lensSink_(out.fieldOfView);
    }
}

const std::vector<CameraBrain*>& CameraBrain::enabledBrains() {
    return enabledList();
}

void CameraBrain::OnEnable() {
    enabledList().push_back(this);
    // Makes the next update that finds a camera cut to it, not blend from an outdated pose.
    cutNext_ = true;
}

void CameraBrain::OnDisable() {
    std::erase(enabledList(), this);
}

VirtualCameraBase* CameraBrain::pick() const {
    VirtualCameraBase* best = nullptr;
    for (VirtualCameraBase* c : VirtualCameraBase::enabledCameras()) {
        const int layer = c->entity().layer();
        if (!c->isActiveAndEnabled() || c->destroyPending() || !c->isTopLevel() ||
            (channelMask_ & (1u << layer)) == 0) {
            continue;
        }
        // The highest priority wins; on a tie, the higher activation order does.
        if (!best || c->priority() > best->priority() ||
            (c->priority() == best->priority() && c->activationOrder() > best->activationOrder())) {
            best = c;
        }
    }
    return best;
}

} // namespace engine
