#pragma once

namespace engine {
class Entity;
class Scene;
} // namespace engine

namespace game {

class DollyviewHandler;

/// The celebration of a newly bought car: the unlock camera that swings in on it and the banner canvas
/// with its next button. Both start switched off.
class GarageUnlockBuilder {
public:
    /// Builds both in `scene`; the camera first frames `holder`.
    static DollyviewHandler& build(engine::Scene& scene, engine::Entity& holder);
};

} // namespace game
