#include "game/scenes/menu/LevelScreenBuilder.h"

namespace game {

// The screen is still being built: its panel stays empty.
void LevelScreenBuilder::build(engine::Scene&, engine::GameObject&, LevelSetting&) {}

} // namespace game
