/*
 * Hands a mode and level to the gameplay scene through static fields, which are set before the
 * scene is loaded. A pending request is used once; without one, mode 1 and the next arcade level
 * are chosen.
 */
#include "game/scenes/LevelLauncher.h"

#include "engine/core/ClassState.h"
#include "game/data/GameEconomy.h"
#include "game/level/GameManagerScript.h"
#include "game/level/InstantiateLevel.h"
#include "game/level/LevelSetting.h"
#include "game/level/SceneManage.h"

namespace game {

namespace {
const bool kRegistered = (engine::ClassState::registerReset([] { LevelLauncher::requested.reset(); }), true);
}

std::int32_t LevelLauncher::nextArcadeLevel() {
    const auto& records = GameEconomy::shared().level_details;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!records[i].Completed()) {
            // Levels count from 1: if records 0 and 1 are completed, record 2 gives level 3.
            return static_cast<std::int32_t>(i + 1);
        }
    }
    return records.empty() ? 1 : static_cast<std::int32_t>(records.size());
}

void LevelLauncher::Start() {
    const Choice choice = requested.value_or(Choice{1, nextArcadeLevel()});
    requested.reset();
    LevelSetting::ModeNo = choice.mode;
    GameManagerScript::_currLevelSelected = choice.level;
    InstantiateLevel::SelectedLevel = choice.level;
    SceneManage::loadGameplay();
}

} // namespace game
