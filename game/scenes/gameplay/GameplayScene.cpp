#include "game/scenes/gameplay/GameplayScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Daylight.h"
#include "game/data/GameEconomy.h"
#include "game/level/GameManagerScript.h"
#include "game/level/InstantiateLevel.h"
#include "game/level/SceneManage.h"
#include "game/level/TracksHandler.h"
#include "game/scenes/LevelDescriptions.h"
#include "game/scenes/TrackBuilder.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/cars/CarTemplates.h"
#include "game/scenes/gameplay/GameplayCameras.h"
#include "game/scenes/gameplay/GameplayScenery.h"
#include "game/scenes/gameplay/SoundBoardBuilder.h"
#include "game/scenes/gameplay/StartAtLanding.h"
#include "game/scenes/patches/PatchCatalogue.h"
#include "game/vehicle/FuelSystem.h"
#include "game/vehicle/SoundManager.h"

#include <string>

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr unsigned kCitySeed = 7u;

void tracks(engine::Scene& scene) {
    PatchCatalogue::registerPrefabs();
    auto& handler = scene.createObject("TracksHandler").addComponent<TracksHandler>();
    const auto& levels = LevelDescriptions::shared();
    for (std::size_t n = 0; n < levels.size(); ++n) {
        handler.Tracks.push_back(TrackBuilder::prefab(levels[n], "Level_" + std::to_string(n), n == 0));
    }
    // The opponent drives a different car on every level.
    const int opponent = (InstantiateLevel::SelectedLevel + 3) % CarDesigns::kCount;
    handler.EnemyCars.emplace_back([opponent] { return CarTemplates::buildOpponent(opponent); });
    // The runtime pieces under "ENEMY_LVL_POS" take the opponent's layer.
    GameObject& trackAnchors = scene.createObject("ENEMY_LVL_POS");
    GameObject& carAnchors = scene.createObject("EnemyCarPositions");
    const Vector3 landing = TrackBuilder::landingPoint();
    for (std::size_t n = 1; n < levels.size(); ++n) {
        GameObject& track = trackAnchors.createChild("EnemyTrack_" + std::to_string(n));
        track.transform().setPosition({GameplayScene::kOpponentLaneX, 0.0f, 0.0f});
        handler.EnemyytracksPositions.emplace_back(&track);
        GameObject& car = carAnchors.createChild("EnemyCar_" + std::to_string(n));
        car.transform().setLocalPosition(landing + Vector3{GameplayScene::kOpponentLaneX, 1.0f, 0.0f});
        handler.EnemyCarPositions.emplace_back(&car);
    }
}

// Every player car waits, off and kinematic, above the landing marker until the level picks one.
std::vector<engine::Ref<GameObject>> cars(engine::Scene& scene) {
    GameObject& holder = scene.createObject("Vehicles");
    holder.transform().setPosition(TrackBuilder::landingPoint() + Vector3{0.0f, 1.0f, 0.0f});
    std::vector<engine::Ref<GameObject>> out;
    const int count = static_cast<int>(GameEconomy::shared().vehicles.size());
    for (int i = 0; i < count && i < CarDesigns::kCount; ++i) {
        GameObject& car = holder.addChild(CarTemplates::build(i));
        car.setActive(false);
        if (auto* body = car.getComponent<engine::Rigidbody>()) {
            body->setIsKinematic(true);
        }
        out.emplace_back(&car);
    }
    return out;
}
} // namespace

void GameplayScene::build(engine::Scene& scene) {
    engine::Daylight::build(scene);
    auto city = GameplayScenery::city(scene, kCitySeed);
    SoundManager& sounds = SoundBoardBuilder::build(scene);
    scene.createObject("SceneManage").addComponent<SceneManage>();
    tracks(scene);

    GameObject& controller = scene.createObject("GameManager");
    auto& level = controller.addComponent<GameManagerScript>();
    level._gameEconomy = &GameEconomy::shared();
    level._soundManager = &sounds;
    level.Vehicles = cars(scene);
    level.city = std::move(city);
    GameplayCameras::build(scene, level);
    controller.addComponent<StartAtLanding>();

    auto& fuel = scene.createObject("FuelSystem").addComponent<FuelSystem>();
    fuel.gameEconomy = &GameEconomy::shared();
}

} // namespace game
