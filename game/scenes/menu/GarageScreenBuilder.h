#pragma once

namespace engine {
class Entity;
class Scene;
} // namespace engine

namespace game {

class M_CarEconomy;
class M_ShopManager;

/// Builds the vehicle selection screen and its turning 3D car display.
class GarageScreenBuilder {
public:
    /// Fills `panel` (a screen panel of the menu canvas) and the 3D parts of `scene` it needs, and wires
    /// the screen's components.
    static void build(engine::Scene& scene, engine::Entity& panel, M_CarEconomy& garage, M_ShopManager& shop);
};

} // namespace game
