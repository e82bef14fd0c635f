#pragma once

namespace engine {
class Scene;
}

namespace game {

class TreasureManager;

/// The chest manager with everything it shows: the slots panel, the award popup, the full-slots
/// notice, the card reveal over the 3D stage, the chest tutorial and the reminder toast.
class TreasureBuilder {
public:
    /// Canvas order: over the menus and the HUD, under the ads overlay.
    static constexpr int kSortingOrder = 40;

    static TreasureManager& build(engine::Scene& scene);
};

} // namespace game
