#pragma once

namespace engine {
class Scene;
}

namespace game {

class SoundManager;

/// Builds the gameplay scene's sound board: one audio source per effect and music slot, each with its
/// synthesized clip.
class SoundBoardBuilder {
public:
    static SoundManager& build(engine::Scene& scene);
};

} // namespace game
