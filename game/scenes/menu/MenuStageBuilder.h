#pragma once

namespace engine {
class Scene;
}

namespace game {

class GameEconomy;
class M_MenuController;

/// Builds the 3D side of the menu: the sky, the sun, the lit stage with the equipped car turning on it,
/// the menu background camera, the garage camera and the menu's sound board; wires them into the
/// controller.
class MenuStageBuilder {
public:
    static void build(engine::Scene& scene, M_MenuController& menu, const GameEconomy& economy);

    /// Index of the vehicle the stage shows: the first unlocked and equipped record, else 0.
    static int shownVehicle(const GameEconomy& economy);
};

} // namespace game
