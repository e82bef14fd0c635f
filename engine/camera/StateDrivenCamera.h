#pragma once

#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraBlender.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator;

/// A camera made of the virtual cameras on its child objects: it shows the child mapped to the animator's
/// current state (in one layer) and blends between children as the state changes. A state with no mapping,
/// or a mapped child that is off, shows the highest-priority active child instead. It updates its children
/// itself; brains see only the state-driven camera.
class StateDrivenCamera : public VirtualCameraBase {
public:
    /// The animator whose states choose the child, and its layer.
    Animator* animator() const { return animator_.get(); }
    void setAnimator(Animator* animator, int layer = 0);
    /// Shows `child` while the animator is in `state`; a later mapping of the same state replaces it.
    void map(std::string state, VirtualCameraBase& child);
    /// Blend between children.
    const CameraBlendDefinition& defaultBlend() const { return defaultBlend_; }
    void setDefaultBlend(const CameraBlendDefinition& blend) { defaultBlend_ = blend; }

    /// The child being shown, or null without active children.
    VirtualCameraBase* liveChild() const { return blender_.live(); }
    bool isBlending() const { return blender_.isBlending(); }

    /// Updates the active children, picks one and blends to it.
    void updateState(float deltaTime) override;
    /// Enabling cuts to the mapped child instead of blending from an old one.
    void OnEnable() override;

private:
    struct Mapping {
        std::string state;
        Ref<VirtualCameraBase> child;
    };
    VirtualCameraBase* choose(const std::vector<VirtualCameraBase*>& active) const;

    Ref<Animator> animator_;
    int layer_ = 0;
    std::vector<Mapping> mappings_;
    CameraBlendDefinition defaultBlend_{CameraBlendStyle::EaseInOut, 0.5f};
    CameraBlender blender_;
    bool cutNext_ = true;
};

} // namespace engine
