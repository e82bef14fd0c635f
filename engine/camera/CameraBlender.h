#pragma once

#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/core/Ref.h"

namespace engine {

/// Follows one live camera and blends to a new one from wherever the output was. The outgoing camera keeps
/// moving during the blend; a switch in the middle of a blend starts from the mixed pose, frozen.
class CameraBlender {
public:
    /// Switches to `camera` at once.
    void cutTo(VirtualCameraBase* camera);
    /// Switches to `camera` with `blend` (a cut when nothing was output yet).
    void blendTo(VirtualCameraBase* camera, const CameraBlendDefinition& blend);
    /// Advances the blend by `deltaTime` and works out the output; without a live camera the output holds.
    const CameraState& update(float deltaTime);

    /// The camera being blended to or shown, or null.
    VirtualCameraBase* live() const { return live_.get(); }
    /// True while a blend runs.
    bool isBlending() const { return blending_; }
    /// The last output (a default state until a camera was live).
    const CameraState& output() const { return output_; }

private:
    Ref<VirtualCameraBase> live_;
    Ref<VirtualCameraBase> from_;
    CameraState fromState_;
    CameraState output_;
    CameraBlendDefinition blend_;
    float elapsed_ = 0.0f;
    bool blending_ = false;
    bool hasOutput_ = false;
};

} // namespace engine
