#pragma once

#include "engine/core/EngineModule.h"

namespace engine {

/// Engine module that runs the cameras after LateUpdate, when every followed object has moved: first each
/// top-level virtual camera works out its state, then each brain picks, blends and moves its camera.
class CameraSystem : public EngineModule {
public:
    /// Updates the cameras, then the brains.
    void afterLateUpdate() override;
};

} // namespace engine
