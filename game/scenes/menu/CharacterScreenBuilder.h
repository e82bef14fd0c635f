#pragma once

namespace engine {
class Entity;
class Scene;
} // namespace engine

namespace game {

class M_ShopManager;

/// Builds the character selection: the carousel of ten 3D drivers and its buttons.
class CharacterScreenBuilder {
public:
    /// Fills `panel` (a screen panel of the menu canvas) and the 3D parts of `scene` it needs, and wires
    /// the screen's components.
    static void build(engine::Scene& scene, engine::Entity& panel, M_ShopManager& shop);
};

} // namespace game
