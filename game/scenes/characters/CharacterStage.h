#pragma once

#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Entity;
class Scene;
} // namespace engine

namespace game {

/// The 3D stage of the character selection: a lit floor with a gold-rimmed podium in front, a
/// backdrop, its own camera, and one driver figure per character standing on a gentle arc.
class CharacterStage {
public:
    /// Where the stage stands, well away from the menu's other 3D parts.
    static constexpr float kOriginX = 400.0f;
    /// Metres between neighbouring places on the arc.
    static constexpr float kSpacing = 2.1f;

    /// What the character screen wires.
    struct Parts {
        engine::Entity* root = nullptr;
        /// Figure i at carousel place i, with its animator and voice.
        std::vector<engine::Entity*> drivers;
        std::vector<engine::Animator*> animators;
        std::vector<engine::AudioSource*> voices;
    };

    /// Builds the stage with `count` drivers in `scene`.
    static Parts build(engine::Scene& scene, int count);
};

} // namespace game
