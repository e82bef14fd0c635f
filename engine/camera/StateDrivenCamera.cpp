/*
 * Builds one camera state out of child cameras. Each update first updates the active children,
 * then picks one by animator state or priority, and the blender cuts or blends to it. cutNext_
 * holds the cut requested by OnEnable until an update finds a child to show.
 */
#include "engine/camera/StateDrivenCamera.h"

#include "engine/anim/Animator.h"
#include "engine/core/Assert.h"
#include "engine/core/Entity.h"

#include <utility>

namespace engine {

void StateDrivenCamera::setAnimator(Animator* animator, int layer) {
    animator_ = animator;
    layer_ = layer;
}

void StateDrivenCamera::map(std::string state, VirtualCameraBase& child) {
    ENGINE_ASSERT(child.entity().parent() == &entity(), "a state-driven camera maps its own children");
    for (Mapping& m : mappings_) {
        if (m.state == state) {
            m.child = &child;
            return;
        }
    }
    mappings_.push_back({std::move(state), Ref<VirtualCameraBase>(&child)});
}

void StateDrivenCamera::updateState(float deltaTime) {
    std::vector<VirtualCameraBase*> active;
    for (const auto& child : entity().children()) {
        if (auto* cam = child->getComponent<VirtualCameraBase>();
            cam && cam->isActiveAndEnabled() && !cam->destroyPending()) {
            // All active children update, not just the chosen one, so a child being blended away
            // from keeps moving while it is active.
            cam->updateState(deltaTime);
            active.push_back(cam);
        }
    }
    VirtualCameraBase* chosen = choose(active);
    // With no child to show, state_ keeps its last value and a waiting cut stays pending.
    if (!chosen) {
        return;
    }
    if (cutNext_) {
        blender_.cutTo(chosen);
        cutNext_ = false;
    } else if (chosen != blender_.live()) {
        blender_.blendTo(chosen, defaultBlend_);
    }
    state_ = blender_.update(deltaTime);
}

void StateDrivenCamera::OnEnable() {
    VirtualCameraBase::OnEnable();
    cutNext_ = true;
}

VirtualCameraBase* StateDrivenCamera::choose(const std::vector<VirtualCameraBase*>& active) const {
    if (const Animator* a = animator_.get(); a && a->controller()) {
        const std::string& state = a->currentStateName(layer_);
        for (const Mapping& m : mappings_) {
            VirtualCameraBase* child = m.child.get();
            if (m.state == state && child && child->isActiveAndEnabled() && !child->destroyPending()) {
                return child;
            }
        }
    }
    VirtualCameraBase* best = nullptr;
    for (VirtualCameraBase* c : active) {
        // The strict comparison lets the earlier child win when priorities are equal.
        if (!best || c->priority() > best->priority()) {
            best = c;
        }
    }
    return best;
}

} // namespace engine
