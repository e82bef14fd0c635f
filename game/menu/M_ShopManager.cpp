#include "game/menu/M_ShopManager.h"

namespace game {

// The shop is still being built; these entry points do nothing yet.
void M_ShopManager::UpdateCurrency(std::int32_t, std::int32_t, float) {}
void M_ShopManager::AllCoinsAndDiamonds2x() {}
void M_ShopManager::Free2DiamondssVideoSuccess() {}
void M_ShopManager::BuyCarWithCoins() {}
void M_ShopManager::BuyCarWithDiamonds() {}

} // namespace game
