#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"

namespace game {

void registerScenes(engine::SceneManager& scenes) {
    // The start-up scene gains its objects as the game's systems arrive.
    scenes.registerScene(0, "StartUp", [](engine::Scene&) {});
}

} // namespace game
