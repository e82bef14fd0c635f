#pragma once

namespace engine {
class Entity;
class Scene;
} // namespace engine

namespace game {

class SoundManager;

/// Builds the gameplay scene's sound board: one audio source per effect and music slot, each with its
/// synthesized clip.
class SoundBoardBuilder {
public:
    static SoundManager& build(engine::Scene& scene);
    /// The low-time tick "TimerTick": off, a looping tick that starts when it is switched on.
    static engine::Entity& lowTimeTick(engine::Scene& scene);
};

} // namespace game
