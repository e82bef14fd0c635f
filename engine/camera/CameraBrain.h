#pragma once

#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraBlender.h"
#include "engine/core/Component.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class VirtualCameraBase;

/// Sits on the real camera's object and drives it: each frame, after LateUpdate (the `CameraSystem`
/// module's pass), it makes the highest-priority active top-level virtual camera live, blends to a newly
/// live one over the default blend, moves its own object to the result and reports the field of view to
/// the lens sink (the renderer's camera hooks itself there). Disabled, it leaves the camera alone; enabled
/// again, it cuts to the live camera.
class CameraBrain : public Component {
public:
    /// Receives the blended vertical field of view in degrees.
    using LensSink = std::function<void(float fieldOfView)>;

    /// Blend used whenever the live camera changes.
    const CameraBlendDefinition& defaultBlend() const { return defaultBlend_; }
    void setDefaultBlend(const CameraBlendDefinition& blend) { defaultBlend_ = blend; }
    /// Blends on real time, so they finish while the world time scale is 0.
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void setIgnoreTimeScale(bool on) { ignoreTimeScale_ = on; }
    /// Layers (bit per layer) whose virtual cameras this brain considers; all by default.
    unsigned int channelMask() const { return channelMask_; }
    void setChannelMask(unsigned int mask) { channelMask_ = mask; }
    void setLensSink(LensSink sink) { lensSink_ = std::move(sink); }

    /// The live camera, or null before any camera was active.
    VirtualCameraBase* liveCamera() const { return blender_.live(); }
    bool isLive(const VirtualCameraBase& camera) const { return blender_.live() == &camera; }
    bool isBlending() const { return blender_.isBlending(); }
    /// The state last given to the camera.
    const CameraState& output() const { return blender_.output(); }

    /// Picks the live camera, blends and moves this object; the camera system calls this.
    void updateBrain(float deltaTime, float unscaledDeltaTime);
    /// Every enabled and active brain, in order of enabling.
    static const std::vector<CameraBrain*>& enabledBrains();

    /// Joins the camera system's brains (cutting on its next update); leaves them when disabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    VirtualCameraBase* pick() const;

    CameraBlendDefinition defaultBlend_;
    bool ignoreTimeScale_ = false;
    unsigned int channelMask_ = ~0u;
    LensSink lensSink_;
    CameraBlender blender_;
    bool cutNext_ = true;
};

} // namespace engine
