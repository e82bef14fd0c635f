#pragma once

namespace engine {
class Scene;
} // namespace engine

namespace game {

/// The ramp rig to watch in a window: the rig track and the default car as the headless ramp rig has
/// them (full throttle, held in its vertical plane), dressed with meshes, daylight, dust and a chase
/// camera. It runs at the window's pace instead of stepping to a report.
class RampRigScene {
public:
    /// Fills `scene` with the dressed track and car.
    static void build(engine::Scene& scene);
};

} // namespace game
