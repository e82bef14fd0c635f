#include "game/scenes/gameplay/GameplayScene.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiBuilder.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleTouchInput.h"
#include "game/data/GameEconomy.h"
#include "game/level/BonusLevelRun.h"
#include "game/level/GameLayers.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HudGauges.h"
#include "game/level/InstantiateLevel.h"
#include "game/level/LevelRuntimeGenerator.h"
#include "game/level/LevelSetting.h"
#include "game/level/LowTimeTick.h"
#include "game/level/SceneManage.h"
#include "game/level/TracksHandler.h"
#include "game/level/UIController.h"
#include "game/rewards/RandomEnemyName.h"
#include "game/rewards/RewardHandler.h"
#include "game/scenes/LevelDescriptions.h"
#include "game/scenes/TrackBuilder.h"
#include "game/scenes/TutorialTrack.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/cars/CarTemplates.h"
#include "game/scenes/gameplay/BonusLevelBuilder.h"
#include "game/scenes/gameplay/GameplayCameras.h"
#include "game/scenes/gameplay/GameplayScenery.h"
#include "game/scenes/gameplay/HelicopterBuilder.h"
#include "game/scenes/gameplay/HudBuilder.h"
#include "game/scenes/gameplay/RadarBuilder.h"
#include "game/scenes/gameplay/ShakeRig.h"
#include "game/scenes/gameplay/ShareCardBuilder.h"
#include "game/scenes/gameplay/SlingshotBuilder.h"
#include "game/scenes/gameplay/SoundBoardBuilder.h"
#include "game/scenes/gameplay/TutorialBuilder.h"
#include "game/scenes/patches/PatchCatalogue.h"
#include "game/vehicle/FuelSystem.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/OpponentPace.h"
#include "game/vehicle/SoundManager.h"
#include "game/vehicle/WrongDirectionAnimation.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Entity;
using engine::Vector3;

namespace {
constexpr unsigned kCitySeed = 7u;
// Where the helicopter waits before the landing marker sends it in: as far back as the marker will.
constexpr float kHelicopterLead = 30.0f;

// The two track copies never touch each other, and a wrecked opponent thrown off its copy cannot land
// on the player's.
void layerRules() {
    GameLayers::name();
    engine::Physics::ignoreLayerCollision(LevelRuntimeGenerator::kEnemyLayer,
                                          LevelRuntimeGenerator::kPlayerLayer);
    engine::Physics::ignoreLayerCollision(HealthScript::kWreckLayer, LevelRuntimeGenerator::kPlayerLayer);
}

constexpr std::size_t kRotateHintLevels = 2;
constexpr int kRacingMode = 2;

// The opponent's first name floats over its roof, facing the chasing camera.
void nameTag(Entity& car) {
    Entity& tag = car.createChild("EnemyName");
    tag.transform().setLocalPosition({0.0f, 2.4f, 0.0f});
    auto& text = tag.addComponent<engine::TextMesh>();
    text.fontStyle = engine::FontAtlas::Style::Bold;
    text.characterSize = 0.7f;
    text.color = engine::Color::fromRgba8(255, 214, 40);
    tag.addComponent<RandomEnemyName>().tmpEnemyName = &text;
}

void tracks(engine::Scene& scene) {
    layerRules();
    PatchCatalogue::registerPrefabs();
    auto& handler = scene.createObject("TracksHandler").addComponent<TracksHandler>();
    const auto& levels = LevelDescriptions::shared();
    for (std::size_t n = 0; n < levels.size(); ++n) {
        engine::Prefab track = TrackBuilder::prefab(levels[n], "Level_" + std::to_string(n), n == 0);
        // The tutorial level teaches on its own track; the first levels after it point at the rotate buttons.
        if (n == 0) {
            track = TutorialTrack::tutorial(std::move(track));
        } else if (n <= kRotateHintLevels) {
            track = TutorialTrack::withRotateHint(std::move(track));
        }
        handler.Tracks.push_back(std::move(track));
    }
    // The opponent drives a different car on every level, held to the pace of the level against the
    // player's car.
    const int level = InstantiateLevel::SelectedLevel;
    const int opponent = (level + 3) % CarDesigns::kCount;
    handler.EnemyCars.emplace_back([opponent, level] {
        auto car = CarTemplates::buildOpponent(opponent);
        const Entity* player = GameManagerScript::Vehicle.get();
        OpponentPace::apply(*car, level,
                            player ? player->getComponent<engine::VehicleController>() : nullptr);
        nameTag(*car);
        return car;
    });
    // The runtime pieces under "ENEMY_LVL_POS" take the opponent's layer.
    Entity& trackAnchors = scene.createObject("ENEMY_LVL_POS");
    Entity& carAnchors = scene.createObject("EnemyCarPositions");
    const Vector3 landing = TrackBuilder::landingPoint();
    for (std::size_t n = 1; n < levels.size(); ++n) {
        Entity& track = trackAnchors.createChild("EnemyTrack_" + std::to_string(n));
        track.transform().setPosition({GameplayScene::kOpponentLaneX, 0.0f, TrackBuilder::kOriginZ});
        handler.EnemyytracksPositions.emplace_back(&track);
        Entity& car = carAnchors.createChild("EnemyCar_" + std::to_string(n));
        car.transform().setLocalPosition(landing + Vector3{GameplayScene::kOpponentLaneX, 1.0f, 0.0f});
        handler.EnemyCarPositions.emplace_back(&car);
    }
}

// Every player car hangs, off and kinematic, under the helicopter's hook until the level picks one
// and the drop-in lets it go.
std::vector<engine::Ref<Entity>> cars(Entity& hook) {
    std::vector<engine::Ref<Entity>> out;
    const int count = static_cast<int>(GameEconomy::shared().vehicles.size());
    for (int i = 0; i < count && i < CarDesigns::kCount; ++i) {
        Entity& car = hook.addChild(CarTemplates::build(i));
        car.setActive(false);
        if (auto* body = car.getComponent<engine::RigidBody>()) {
            body->setIsKinematic(true);
        }
        out.emplace_back(&car);
    }
    return out;
}

// The HUD and what the level, the car and the fuel gauge take from it.
UIController& hud(engine::Scene& scene, GameManagerScript& level, SoundManager& sounds, FuelSystem& fuel,
                  engine::Camera& camera, HudBuilder::Refs& refs) {
    Entity& holder = scene.createObject("UIController");
    auto& ui = holder.addComponent<UIController>();
    ui._soundManager = &sounds;
    refs = HudBuilder::build(scene, ui);
    TutorialBuilder::build(refs, ui);
    ShareCardBuilder::build(engine::UiBuilder(*refs.canvas), ui);
    HudBuilder::wireWrongDirection<WrongDirectionAnimation>(refs.wrongDirection);
    holder.addComponent<HudGauges>();
    auto& touch = holder.addComponent<engine::VehicleTouchInput>();
    touch.accelerator = refs.gas;
    touch.brake = refs.brake;
    touch.boost = refs.boost;
    touch.left = refs.left;
    touch.right = refs.right;
    touch.onDriftCombo = [h = engine::Ref<UIController>(&ui)] {
        if (UIController* u = h.get()) {
            u->UpdateDriftPoints();
        }
    };

    ui.TimerTick = level.timerTickSound;
    level.UIController = &holder;
    level.Canvas = refs.canvas;
    level._levelTxt = refs.levelTitle;
    level._Stars = refs.stars;
    level.playerSliderBg = refs.playerSliderBg;
    level.fadePanel = refs.fadePanel;
    level.openTreasure = ui.LevelCompleteP;
    level.levelFaild = refs.levelFaild;
    level.gameOver = refs.gameOver;
    level._levelCompleteCamera = &camera;
    fuel._fuelSlider = refs.fuelSlider;
    for (const auto& car : level.Vehicles) {
        if (auto* health = car->getComponent<HealthScript>()) {
            health->fuelbar = refs.healthFill;
            health->SoundManager = &sounds;
        }
    }
    return ui;
}

// The slingshot waits where the level will set the car down, for the car the level will pick. A restart
// at a checkpoint has none: the slingshot stands on the start pad, and the car set down further on
// drives off from where it lands.
void slingshot(engine::Scene& scene, const GameManagerScript& level, const HudBuilder::Refs& refs) {
    if (level.Vehicles.empty() || GameManagerScript::checkpointactive) {
        // No slingshot this run, so no car to drag back.
        engine::setActive(refs.TutorialText, false);
        engine::setActive(refs.HandImage, false);
        return;
    }
    const int wanted = GameManagerScript::wantedCarIndex(GameEconomy::shared());
    const bool inRange = wanted >= 0 && static_cast<std::size_t>(wanted) < level.Vehicles.size();
    Entity& car = *level.Vehicles[inRange ? static_cast<std::size_t>(wanted) : 0u];
    SlingshotBuilder::Hud parts;
    parts.PowerSlider = refs.PowerSlider;
    parts.fillImage = refs.fillImage;
    parts.PowerText = refs.PowerText;
    parts.TutorialText = refs.TutorialText;
    parts.HandImage = refs.HandImage;
    parts.GamePlayButtons = {refs.gas, refs.brake, refs.left, refs.right};
    SlingshotBuilder::build(scene, TrackBuilder::landingPoint(), engine::Quaternion::identity(), car, parts);
}
} // namespace

void GameplayScene::build(engine::Scene& scene) {
    engine::Daylight::build(scene);
    auto city = GameplayScenery::city(scene, kCitySeed);
    SoundManager& sounds = SoundBoardBuilder::build(scene);
    scene.createObject("SceneManage").addComponent<SceneManage>();
    scene.createObject("RewardHandler").addComponent<RewardHandler>();
    tracks(scene);

    // The level controller goes before the slingshot: the slingshot takes the level's car when it wakes.
    Entity& controller = scene.createObject("GameManager");
    auto& level = controller.addComponent<GameManagerScript>();
    level._gameEconomy = &GameEconomy::shared();
    level._soundManager = &sounds;
    level.timerTickSound = &SoundBoardBuilder::lowTimeTick(scene);
    controller.addComponent<LowTimeTick>();
    if (BonusLevelRun::active) {
        level._bonuseLevels = BonusLevelBuilder::build(scene);
    }
    const HelicopterBuilder::Parts heli =
        HelicopterBuilder::build(scene, TrackBuilder::landingPoint() - Vector3{0.0f, 0.0f, kHelicopterLead});
    level.HeliCopter = heli.root;
    level.Vehicles = cars(*heli.cars);
    level.city = std::move(city);
    engine::Camera& camera = GameplayCameras::build(scene, level);
    ShakeRig::fit(level);
    level.HeliVirtualCam->setTargets(heli.root, heli.view);
    // The flight is watched until the car is set down; then the slingshot's aim view takes over.
    level.HeliVirtualCam->setPriority(SlingshotBuilder::kAimPriority + 1);

    auto& fuel = scene.createObject("FuelSystem").addComponent<FuelSystem>();
    fuel.gameEconomy = &GameEconomy::shared();
    HudBuilder::Refs refs;
    hud(scene, level, sounds, fuel, camera, refs);
    if (LevelSetting::ModeNo == kRacingMode) {
        RadarBuilder::build(scene, engine::UiBuilder(*refs.canvas), camera, refs.PowerSlider.get());
    }
    slingshot(scene, level, refs);
}

} // namespace game
