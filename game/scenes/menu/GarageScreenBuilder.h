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
    /// the screen's components. Returns the showroom camera, which the menu switches with the screen.
    static engine::Entity& build(engine::Scene& scene, engine::Entity& panel, M_CarEconomy& garage,
                                 M_ShopManager& shop);
};

} // namespace game
