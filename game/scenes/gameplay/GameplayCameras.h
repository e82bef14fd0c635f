#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class AnimatorController;
class Camera;
class Entity;
class Scene;
class VirtualCamera;
} // namespace engine

namespace game {

class GameManagerScript;

/// The gameplay views: the main camera with its brain, and the level controller's camera state
/// animator, whose states pick one of the car-following virtual cameras.
class GameplayCameras {
public:
    /// The camera state animator's states and bools.
    static std::shared_ptr<engine::AnimatorController> stateController();
    /// Builds the main camera, the cameras of `level` (its fields are set) and the animator on `level`'s
    /// object; returns the main camera.
    static engine::Camera& build(engine::Scene& scene, GameManagerScript& level);
};

} // namespace game
