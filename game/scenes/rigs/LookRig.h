#pragma once

namespace engine {
class Scene;
} // namespace engine

namespace game {

/// A scene to look at the renderer with: a car from the car builder driving a road over a ramp, with
/// ground, scenery, sky, sun and shadow, dust and a take-off burst, and a chase camera.
class LookRig {
public:
    /// Fills `scene` with the rig's objects and sets the render settings it needs.
    static void build(engine::Scene& scene);
};

} // namespace game
