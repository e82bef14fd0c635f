#pragma once

namespace engine {
class Scene;
}

namespace game {

/// The gameplay scene (build index 2): the level controller with its cameras, the track handler with
/// every level's template, one car per vehicle record, the HUD, the slingshot, the fuel system, the
/// sound board and the scenery.
class GameplayScene {
public:
    /// Sideways distance of the opponent's track copy from the player's, metres.
    static constexpr float kOpponentLaneX = 36.0f;

    static void build(engine::Scene& scene);
};

} // namespace game
