#include "game/scenes/menu/ShopScreenBuilder.h"

namespace game {

// The screen is still being built: its panel stays empty.
void ShopScreenBuilder::build(engine::Scene&, engine::GameObject&, M_ShopManager&) {}

} // namespace game
