/*
 * Ties each scene index to a name and a build function; a scene must be registered here before
 * code such as the splash can load it by index.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/level/SceneManage.h"
#include "game/scenes/gameplay/GameplayScene.h"
#include "game/scenes/menu/MenuScene.h"
#include "game/scenes/startup/StartUpScene.h"

namespace game {

void registerScenes(engine::SceneManager& scenes) {
    scenes.registerScene(SceneManage::kStartUpScene, "StartUp", StartUpScene::build);
    scenes.registerScene(SceneManage::kMenuScene, "MainMenu", MenuScene::build);
    scenes.registerScene(SceneManage::kGameplayScene, "Gameplay", GameplayScene::build);
}

} // namespace game
