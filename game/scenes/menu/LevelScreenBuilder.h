#pragma once

namespace engine {
class Entity;
class Scene;
} // namespace engine

namespace game {

class LevelSetting;

/// Builds the mode and level selection screen.
class LevelScreenBuilder {
public:
    /// Fills `panel` (a screen panel of the menu canvas) and the 3D parts of `scene` it needs, and wires
    /// the screen's components.
    static void build(engine::Scene& scene, engine::Entity& panel, LevelSetting& levels);
};

} // namespace game
