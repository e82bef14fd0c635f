#pragma once

namespace engine {
class SceneManager;
}

namespace game {

/// Registers the game's scenes under their build indexes.
void registerScenes(engine::SceneManager& scenes);

} // namespace game
