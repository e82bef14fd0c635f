#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the start-up scene (build index 0): the save-file owner, then either the level launcher
/// (a level was asked for on the command line, or there is no menu scene to go to) or the consent
/// dialog, the splash and the loading screen that brings up the menu.
class StartUpScene {
public:
    static void build(engine::Scene& scene);
    /// True when the start-up scene hands over to a level instead of the menu.
    static bool goesStraightToALevel();
};

} // namespace game
