#pragma once

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {

/// Something a camera brain can make live: a priority and, each frame, a camera state. A camera placed
/// under another camera's object (the children of a state-driven camera) belongs to that camera: brains
/// never pick it and the camera system leaves its update to the parent.
class VirtualCameraBase : public Component {
public:
    /// Brains make the highest-priority active camera live; of equals, the one enabled last.
    int priority() const { return priority_; }
    void setPriority(int priority) { priority_ = priority; }
    /// The pose and lens worked out in the last update.
    const CameraState& state() const { return state_; }
    /// Works out this frame's state from `deltaTime` seconds of scaled time.
    virtual void updateState(float deltaTime) = 0;

    /// True when no parent object carries a camera that owns this one.
    bool isTopLevel() const;
    /// Rank of the last enabling among all cameras; later enablings rank higher.
    unsigned long long activationOrder() const { return activationOrder_; }
    /// Every enabled and active camera, in order of enabling.
    static const std::vector<VirtualCameraBase*>& enabledCameras();

    /// Joins the enabled cameras with a new activation rank; leaves them when disabled.
    void OnEnable() override;
    void OnDisable() override;

protected:
    CameraState state_;

private:
    int priority_ = 10;
    unsigned long long activationOrder_ = 0;
};

} // namespace engine
