#pragma once

#include "engine/core/EngineModule.h"

namespace engine {

/// Engine module that steps every enabled animator in the after-update pass: after Update, routines and
/// delayed calls, before LateUpdate, so LateUpdate and the cameras see this frame's pose.
class AnimatorSystem : public EngineModule {
public:
    /// Steps each animator on the clock its update mode asks for.
    void afterUpdate(float deltaTime, float unscaledDeltaTime) override;
};

} // namespace engine
