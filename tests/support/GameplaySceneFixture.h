/*
 * Builds a cut-down gameplay scene in code, so that the level controller can be run through its
 * start and end sequences. SetUp only registers the scene; a test chooses a mode and level with
 * play() and then calls load(), which runs build() from scratch and steps one frame. From then on
 * gm() and ui() reach the live controller and HUD. The economy and the ground material belong to
 * the fixture, so changes to them carry over to the next load, while the entities are made anew.
 */
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "engine/vehicle/VehicleCamera.h"
#include "game/data/GameEconomy.h"
#include "game/level/GameManagerScript.h"
#include "game/level/InstantiateLevel.h"
#include "game/level/LevelSetting.h"
#include "game/level/TracksAttributes.h"
#include "game/level/TracksHandler.h"
#include "game/level/UIController.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/PlayerCar.h"
#include "support/DataFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

/// A small gameplay scene (build index 2) built the way the real one wires the level controller: the
/// HUD with its progress bars, a track handler with one short track per level and an opponent
/// anchor, three cars hanging under the helicopter, star objects and an economy of its own. Loading it
/// again keeps the class-wide state, as a reload of the gameplay scene does.
class GameplaySceneFixture : public DataFixture {
protected:
    static constexpr int kGameplayScene = 2;
    // Sizes both the economy's vehicle list and the controller's Vehicles, so an index means the
    // same car in both.
    static constexpr int kCars = 3;
    static constexpr int kLevels = 30;
    /// The track's end marker stands this far down +Z from its start.
    static constexpr float kTrackLength = 100.0f;

    void SetUp() override {
        DataFixture::SetUp();
        economy_.vehicles.resize(kCars);
        // One car is marked as equipped before any load; index 0 is Car0 under the helicopter.
        economy_.vehicles[0].equipped = true;
        economy_.level_details.resize(kLevels);
        economy_.level_details_For_Racing.resize(kLevels);
        economy_.level_details_For_Challenge.resize(kLevels);
        // The builder runs at each load, not here. Capturing this is sound because TearDown
        // destroys the engine before the fixture itself goes.
        eng().scenes().registerScene(kGameplayScene, "Gameplay", [this](engine::Scene& s) { build(s); });
        // Replaces whatever mode and level the previous test left in the statics.
        play(1, 1);
    }

    /// Chooses the mode and level the next load plays, as the level selection does.
    static void play(int mode, int level) {
        // The level is kept in two statics that have to agree, so change them together through
        // this method, and before load(), because a scene that is already running was built for
        // the old choice.
        game::LevelSetting::ModeNo = mode;
        game::GameManagerScript::_currLevelSelected = level;
        game::InstantiateLevel::SelectedLevel = level;
    }

    /// Loads the gameplay scene now and runs its first frame; a Challenge's objectives popup, which
    /// holds the world still, is closed.
    game::GameManagerScript& load() {
        eng().scenes().loadNow(kGameplayScene);
        // The popup can only be closed once this first frame has run. In mode 3, the Challenge, a
        // test that loads the scene without this method has to close it itself before the world
        // moves.
        step();
        if (game::LevelSetting::ModeNo == 3) {
            ui().CloseChallengePopup();
        }
        return gm();
    }

    // Looked up at each call instead of being stored, because a load builds a new controller. It
    // needs load() to have run, and a reference taken before a reload should be fetched again.
    game::GameManagerScript& gm() { return *game::GameManagerScript::Instance(); }
    game::UIController& ui() { return *gm().uiController(); }

    /// Starts one of the controller's end sequences the way the triggers do.
    void start(engine::Routine r) { gm().startRoutine(std::move(r)); }

    /// Lines of the captured log that contain `text`.
    static long count(const std::string& text) {
        // Capture begins in SetUp and goes on across reloads, so the count covers the whole test
        // so far; to check one load, compare the counts before and after it. A line counts once
        // even if it holds the text twice.
        const auto lines = engine::Log::captured();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    int activeStars() {
        return static_cast<int>(std::count_if(gm()._Stars.begin(), gm()._Stars.end(),
                                              [](const auto& s) { return s && s->activeSelf(); }));
    }

    // The controller gets a plain pointer to this, which holds because the engine is gone before
    // the fixture's members are destroyed.
    game::GameEconomy economy_;
    // Shared with the controller, so a test can read the friction values straight from here.
    std::shared_ptr<engine::PhysicMaterial> ground_ = std::make_shared<engine::PhysicMaterial>();
    /// Built fresh with each load.
    engine::Entity* helicopter_ = nullptr;
    engine::Entity* city_ = nullptr;

private:
    static engine::Prefab track(int level) {
        // The level is captured by value, since the recipe can run long after the loop in build()
        // has ended.
        return [level] {
            auto root = engine::Entity::create("Level_" + std::to_string(level));
            auto& attrs = root->addComponent<game::TracksAttributes>();
            attrs.StartTransform = &root->createChild("Start");
            engine::Entity& end = root->createChild("End");
            // Positions are local to the root, so the 100 between start and end holds wherever the
            // track is placed.
            end.transform().setLocalPosition({0.0f, 0.0f, kTrackLength});
            attrs.EndTransform = &end;
            engine::Entity& view = root->createChild("CameraPosition");
            view.transform().setLocalPosition({5.0f, 5.0f, kTrackLength});
            attrs.CameraTransform = &view;
            attrs.Fireworks = &root->createChild("Fireworks");
            // Hidden at first, so fireworks found active were switched on by the game code.
            attrs.Fireworks->setActive(false);
            attrs.LandingPosition = &root->createChild("LandingPosition");
            return root;
        };
    }

    void build(engine::Scene& s) {
        engine::Entity& hud = s.createObject("UIController");
        auto& ui = hud.addComponent<game::UIController>();
        ui._enemySlider = &hud.createChild("EnemySlider").addComponent<engine::Slider>();
        ui._playerSlider = &hud.createChild("PlayerSlider").addComponent<engine::Slider>();
        ui._confettiGo = &hud.createChild("Confetti");
        ui._confettiGo->setActive(false);
        engine::Entity& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();

        engine::Entity& tracksGo = s.createObject("TracksHandler");
        auto& tracks = tracksGo.addComponent<game::TracksHandler>();
        // Starts at 0, unlike the opponent lists below, so there are 31 tracks. Level 5 is at
        // Tracks[5], but its opponent anchors are at index 4.
        for (int level = 0; level <= kLevels; ++level) {
            tracks.Tracks.push_back(track(level));
        }
        engine::Entity& enemyRoot = s.createObject("ENEMY_LVL_POS");
        for (int level = 1; level <= kLevels; ++level) {
            engine::Entity& trackAt = enemyRoot.createChild("Track" + std::to_string(level));
            trackAt.transform().setLocalPosition({300.0f, 0.0f, 0.0f});
            engine::Entity& carAt = enemyRoot.createChild("Car" + std::to_string(level));
            // Same x as the track anchor, 1 higher and 20 back along z; as a track runs towards
            // +z, the opponent stands 20 before its start.
            carAt.transform().setLocalPosition({300.0f, 1.0f, -20.0f});
            tracks.EnemyytracksPositions.emplace_back(&trackAt);
            tracks.EnemyCarPositions.emplace_back(&carAt);
        }
        // A single recipe serves as the whole list, so opponents are alike at any level.
        tracks.EnemyCars = {[] {
            auto car = engine::Entity::create("EnemyCar");
            car->setTag("Enemy");
            car->addComponent<game::AiController>();
            return car;
        }};

        // Created before the controller, which points to it, and before the cars, which become its
        // children.
        engine::Entity& heli = s.createObject("HeliCopter");
        helicopter_ = &heli;
        engine::Entity& gmGo = s.createObject("GameManager");
        auto& gm = gmGo.addComponent<game::GameManagerScript>();
        gm._gameEconomy = &economy_;
        gm.UIController = &hud;
        gm.Canvas = &canvas;
        gm._groundFriction = ground_;
        gm._levelTxt = &hud.createChild("LevelText").addComponent<engine::Text>();
        gm.gameOver = &hud.createChild("GameOver");
        gm.levelFaild = &hud.createChild("LevelFailed");
        gm.playerSliderBg = &hud.createChild("PlayerSliderBg");
        gm.playerSliderBg->setActive(false);
        gm.HeliCopter = &heli;
        gm.CompleteVirtualCamera = &s.createObject("CompleteCam").addComponent<engine::VirtualCamera>();
        gm.CarVirtualCamera = &s.createObject("CarCam").addComponent<engine::VirtualCamera>();
        city_ = &s.createObject("City");
        gm.city = {city_};
        // The stars start hidden, so activeStars() counts only those that the controller has
        // awarded since the load.
        for (int i = 0; i < 3; ++i) {
            engine::Entity& star = hud.createChild("Star" + std::to_string(i));
            star.setActive(false);
            gm._Stars.emplace_back(&star);
        }
        for (int i = 0; i < kCars; ++i) {
            engine::Entity& car = heli.createChild("Car" + std::to_string(i));
            // Kinematic, so the car stays with the helicopter instead of falling from it.
            car.addComponent<engine::RigidBody>().setIsKinematic(true);
            auto& chase = car.addComponent<engine::VehicleCamera>();
            // The chase camera and the player component both start disabled; finding them enabled
            // after a load shows that the game code picked this car.
            chase.setEnabled(false);
            auto& playerCar = car.addComponent<game::PlayerCar>();
            playerCar.setEnabled(false);
            car.createChild("Body");
            chase.target = &car.createChild("CameraTarget");
            gm.Vehicles.emplace_back(&car);
        }
    }
};

} // namespace testing_support
