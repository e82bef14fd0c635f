#pragma once

namespace engine {
class Entity;
class UiBuilder;
} // namespace engine

namespace game {

class M_CarEconomy;
class M_MenuController;
class M_ShopManager;

/// The menu's way to the rewards: the chest button with its ready marker, the daily gift button and the
/// daily gift panel with its seven-day calendar.
class MenuRewardsBuilder {
public:
    static void build(const engine::UiBuilder& canvas, M_MenuController& menu, M_ShopManager& shop);
    /// The garage's card and upgrade plates, filled for the car tapped among `carsPanel`'s car buttons.
    static void garageCards(M_CarEconomy& garage, engine::Entity& carsPanel);
};

} // namespace game
