#pragma once

namespace engine {
class UiBuilder;
}

namespace game {

class M_MenuController;
class M_ShopManager;

/// The menu's way to the rewards: the chest button with its ready marker, the daily gift button and the
/// daily gift panel with its seven-day calendar.
class MenuRewardsBuilder {
public:
    static void build(const engine::UiBuilder& canvas, M_MenuController& menu, M_ShopManager& shop);
};

} // namespace game
