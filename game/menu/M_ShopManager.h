#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace game {

/// The menu's balances and their counters, and every purchase paid with play currency.
class M_ShopManager : public engine::Component {
public:
    /// Adds to both balances, stores them and counts every counter up at `UpdateCoinsSpeed`.
    void UpdateCurrency(std::int32_t addCoins, std::int32_t addDiamonds, float UpdateCoinsSpeed);
    /// Doubles both balances (the double-balances video).
    void AllCoinsAndDiamonds2x();
    /// Adds 2 diamonds (the free-diamonds video).
    void Free2DiamondssVideoSuccess();
    /// Buys the vehicle the vehicle screen shows, with coins or with diamonds.
    void BuyCarWithCoins();
    void BuyCarWithDiamonds();
};

} // namespace game
