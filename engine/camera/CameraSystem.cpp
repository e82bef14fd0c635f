/*
 * Updates the virtual cameras first and the brains second, so brains blend states from this frame
 * rather than the last.
 */
#include "engine/camera/CameraSystem.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/core/Engine.h"

#include <vector>

namespace engine {

void CameraSystem::afterLateUpdate() {
    const Time& time = Engine::current().time();
    // Snapshots: a camera's update may switch cameras or brains on and off.
    const std::vector<VirtualCameraBase*> cameras = VirtualCameraBase::enabledCameras();
    for (VirtualCameraBase* c : cameras) {
        // Checked again per camera, because one updated earlier in the loop may have switched this
        // one off.
        if (c->isActiveAndEnabled() && !c->destroyPending() && c->isTopLevel()) {
            c->updateState(time.deltaTime());
        }
    }
    const std::vector<CameraBrain*> brains = CameraBrain::enabledBrains();
    for (CameraBrain* b : brains) {
        if (b->isActiveAndEnabled() && !b->destroyPending()) {
            // Both times are passed because each brain chooses between scaled and real time.
            b->updateBrain(time.deltaTime(), time.unscaledDeltaTime());
        }
    }
}

} // namespace engine
