#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the main menu scene (build index 1, "MainMenu"): the menu controller and its collaborators,
/// the canvas with the five screens and the overlays, the 3D stage, and the first-run flow.
class MenuScene {
public:
    static void build(engine::Scene& scene);
};

} // namespace game
