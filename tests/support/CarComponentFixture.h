/*
 * Puts single cars on flat ground, so that their components can be tested without a real level.
 * The level controller and the HUD are built on first request and then reused for the rest of the
 * test, while ground() and car() add a new object at each call. Nothing moves until the test runs
 * frames through the base fixture. The selected level and the current vehicle are class-wide, so
 * they are reset on both sides of a test.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"
#include "game/scenes/cars/CarAssembly.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/cars/CarTemplates.h"
#include "game/vehicle/CarRotate.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/PlayerCar.h"
#include "support/EngineFixture.h"

#include <string>

namespace testing_support {

/// A scene with the level controller and the HUD as bare stand-ins (their own moments switched off, so
/// only their fields are in play), flat ground, and car templates switched on as at launch.
class CarComponentFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level_ = nullptr;
        hud_ = nullptr;
        // Statics outlive a test, so a value left by an earlier one, perhaps from another fixture,
        // has to go before this one starts.
        game::GameManagerScript::_currLevelSelected = 0;
        game::GameManagerScript::Vehicle = nullptr;
    }
    void TearDown() override {
        // Cleared while the engine still exists, so Vehicle does not outlast the scene that its
        // car belongs to.
        game::GameManagerScript::_currLevelSelected = 0;
        game::GameManagerScript::Vehicle = nullptr;
        EngineFixture::TearDown();
    }

    /// The level controller with its camera-state animator.
    game::GameManagerScript& level() {
        if (!level_) {
            // The entity stays inactive while it is put together: by the time it is switched on,
            // the component is already disabled and its animator is wired.
            engine::Entity& go = inactive("GameManager");
            level_ = &go.addComponent<game::GameManagerScript>();
            level_->setEnabled(false);
            auto c = std::make_shared<engine::AnimatorController>();
            // No transitions are added, so setting this flag does not change the state by itself.
            c->addBool("InAir");
            for (const char* state : {"stop", "In Air", "movingcam2", "movingcam3", "movingcam4",
                                      "roundedpathcam", "RoundedProbNew", "Complete"}) {
                c->baseLayer().addState(state);
            }
            auto& animator = go.addComponent<engine::Animator>();
            animator.setController(c);
            level_->cameraStateAnimator = &animator;
            go.setActive(true);
        }
        return *level_;
    }

    /// The HUD with its wrong-direction and fuel panels (both hidden).
    game::UIController& hud() {
        if (!hud_) {
            engine::Entity& go = inactive("HUD");
            hud_ = &go.addComponent<game::UIController>();
            hud_->setEnabled(false);
            // The loop runs over the addresses of the two fields, so one body can both fill a
            // field and tell by its address which panel it is making.
            for (auto* panel : {&hud_->wrongDirectionP, &hud_->_panelForRefillFuel}) {
                engine::Entity& p = go.createChild(panel == &hud_->wrongDirectionP ? "Wrong" : "Fuel");
                p.setActive(false);
                *panel = &p;
            }
            go.setActive(true);
        }
        return *hud_;
    }

    /// A long flat strip along +z at height 0.
    void ground() {
        auto& box = scene().createObject("Ground").addComponent<engine::BoxCollider>();
        // The box is 1 thick and centred at -0.5, which puts its top at exactly 0. Along z it
        // reaches from 900 - 1000 = -100 to 1900, so a car needs a z inside that range to have
        // ground below it.
        box.setSize({40.0f, 1.0f, 2000.0f});
        box.setCenter({0.0f, -0.5f, 900.0f});
    }

    /// Car template `index` resting at (x, ride height, z) with its game components on, as after launch.
    engine::Entity& car(int index = 0, float z = 0.0f, bool opponent = false) {
        const float ride = game::CarAssembly::rideHeight(game::CarDesigns::get(index));
        engine::Entity* go = engine::instantiate(opponent ? game::CarTemplates::buildOpponent(index)
                                                          : game::CarTemplates::build(index));
        // x is fixed at 0, the middle of the strip, and the ride height counts from 0, where
        // ground() has its surface.
        go->transform().setPosition({0.0f, ride, z});
        go->getComponent<engine::RigidBody>()->setConstraints(engine::RigidBodyConstraints(98));
        // Released only after it has been placed, so physics takes over from the resting position.
        go->getComponent<engine::RigidBody>()->setIsKinematic(false);
        for (engine::Component* c : {static_cast<engine::Component*>(go->getComponent<game::CarRotate>()),
                                     static_cast<engine::Component*>(go->getComponent<game::HealthScript>()),
                                     static_cast<engine::Component*>(go->getComponent<game::PlayerCar>())}) {
            // A component that the chosen template lacks comes back as null and is passed over.
            if (c) {
                c->setEnabled(true);
            }
        }
        return *go;
    }

private:
    // The caller has to switch the entity on again once its components are wired.
    engine::Entity& inactive(std::string name) {
        engine::Entity& go = scene().createObject(std::move(name));
        go.setActive(false);
        return go;
    }

    // Neither pointer owns anything, as the scene holds the entities; null means not built yet in
    // this test.
    game::GameManagerScript* level_ = nullptr;
    game::UIController* hud_ = nullptr;
};

} // namespace testing_support
