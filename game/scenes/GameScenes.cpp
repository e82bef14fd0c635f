#include "game/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/data/EconomyManager.h"
#include "game/data/GameEconomy.h"
#include "game/level/SceneManage.h"
#include "game/scenes/LevelLauncher.h"
#include "game/scenes/gameplay/GameplayScene.h"
#include "game/scenes/menu/MenuScene.h"

namespace game {

namespace {
void buildStartUp(engine::Scene& scene) {
    engine::GameObject& economy = scene.createObject("EconomyManager");
    economy.addComponent<EconomyManager>().Game_Eco = &GameEconomy::shared();
    scene.createObject("LevelLauncher").addComponent<LevelLauncher>();
}
} // namespace

void registerScenes(engine::SceneManager& scenes) {
    scenes.registerScene(SceneManage::kStartUpScene, "StartUp", buildStartUp);
    scenes.registerScene(SceneManage::kMenuScene, "MainMenu", MenuScene::build);
    scenes.registerScene(SceneManage::kGameplayScene, "Gameplay", GameplayScene::build);
}

} // namespace game
