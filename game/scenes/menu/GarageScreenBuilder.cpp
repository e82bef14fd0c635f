#include "game/scenes/menu/GarageScreenBuilder.h"

namespace game {

// The screen is still being built: its panel stays empty.
void GarageScreenBuilder::build(engine::Scene&, engine::GameObject&, M_CarEconomy&, M_ShopManager&) {}

} // namespace game
