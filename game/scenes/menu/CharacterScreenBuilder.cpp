#include "game/scenes/menu/CharacterScreenBuilder.h"

namespace game {

// The screen is still being built: its panel stays empty.
void CharacterScreenBuilder::build(engine::Scene&, engine::GameObject&, M_ShopManager&) {}

} // namespace game
