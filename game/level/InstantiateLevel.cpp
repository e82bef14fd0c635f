/*
 * Spawns the first entry of its level list on waking and keeps the selected level number in a
 * static, where it outlives scene reloads.
 */
#include "game/level/InstantiateLevel.h"

#include "engine/core/ClassState.h"
#include "game/level/GameManagerScript.h"
#include "game/level/SceneManage.h"

namespace game {

void InstantiateLevel::resetClassState() {
    SelectedLevel = 0;
}

namespace {
const bool kRegistered = (engine::ClassState::registerReset(&InstantiateLevel::resetClassState), true);
}

void InstantiateLevel::Awake() {
    registerInstance(this);
    if (!levels.empty()) {
        engine::instantiate(levels.front());
    }
}

void InstantiateLevel::LoadNextLevel() {
    // Copied before the restart, so the reloaded scene finds the new number.
    SelectedLevel = GameManagerScript::_currLevelSelected;
    SceneManage::RestartGameplay();
}

} // namespace game
