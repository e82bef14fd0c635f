#include "game/level/SceneManage.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/util/Log.h"
#include "game/level/GameManagerScript.h"
#include "game/menu/M_MenuController.h"

namespace game {

void SceneManage::Awake() {
    if (!_instance) {
        _instance = this;
    }
    // Back in the menu the level is left for good (from pause or the end screens alike): whatever is
    // played next starts at its own pad with a full clock.
    if (engine::Engine::current().scenes().activeScene()->buildIndex() == kMenuScene) {
        GameManagerScript::clearCheckpoint();
    }
}

void SceneManage::loadMainMenu() {
    engine::Log::info("loadMainMenu");
    engine::Engine::current().scenes().loadScene(kStartUpScene);
}

void SceneManage::loadGameplay() {
    GameManagerScript::OneExtraRevive = true;
    engine::Engine::current().scenes().loadScene(kGameplayScene);
}

void SceneManage::RestartGameplay() {
    engine::Log::info("RestartGameplay");
    GameManagerScript::checkpointactive = false;
    // An inversion, not a reset: after LoadNextLevel has set the flag to false, the gameplay scene
    // starts with it true.
    M_MenuController::comingFromMainMenu = !M_MenuController::comingFromMainMenu;
    engine::Engine::current().scenes().loadScene(kGameplayScene);
}

} // namespace game
