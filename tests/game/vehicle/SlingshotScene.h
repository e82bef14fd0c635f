/*
 * Sets up the scene that slingshot tests share and gives them helpers to work it. SetUp makes the
 * input module, road, car, camera and HUD; a derived fixture then calls addCatapult, which hands
 * the HUD objects and pull limits to a new catapult. In pull, each world z goes through screenAt
 * to become a touch position, and the scripted touches play out as the engine steps.
 */
#pragma once

#include "support/EngineFixture.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"
#include "game/scenes/cars/CarAssembly.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/cars/CarTemplates.h"
#include "game/vehicle/CarRotate.h"
#include "game/vehicle/Catapult.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/PlayerCar.h"

#include <string>

namespace testing_support {

/// A car resting on a road, a side camera 10 m off its plane (so depth 10 is the car's plane), and the
/// HUD pieces a slingshot drives; touches go in through the scripted input.
class SlingshotScene : public EngineFixture {
protected:
    /// Where the car rests; the pull ends at `restZ / 0.99`, 3 m further back.
    static constexpr float kRestZ = -297.0f;

    /// The HUD pieces the slingshot is handed.
    struct Hud {
        engine::Entity* powerSlider = nullptr;
        engine::Slider* meter = nullptr;
        engine::UiImage* fill = nullptr;
        engine::Text* percent = nullptr;
        engine::Entity* tutorialText = nullptr;
        engine::Entity* hand = nullptr;
        engine::UiImage* hintImage = nullptr;
        game::Catapult::MainButtons buttons;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        input_ = &eng().addModule<engine::Input>();
        engine::Preferences::current().setInt("Shown", 0);
        // A static outlives the fixture, so a value left by an earlier test would carry over
        // without this.
        game::UIController::ShowTutorial = false;

        engine::Entity& road = scene().createObject("Road");
        auto& box = road.addComponent<engine::BoxCollider>();
        box.setSize({20.0f, 1.0f, 200.0f});
        // The top face lies at y = 0, and the road runs from z = -347 to -147: 50 m behind the
        // resting car and 150 m ahead of it.
        box.setCenter({0.0f, -0.5f, kRestZ + 50.0f});

        // The height must come from the same design index as the template below, or the car would
        // start above or inside the road.
        const float ride = game::CarAssembly::rideHeight(game::CarDesigns::get(0));
        car_ = engine::instantiate(game::CarTemplates::build(0));
        car_->transform().setPosition({0.0f, ride, kRestZ});
        car_->addComponent<game::CarRotate>();
        car_->addComponent<game::PlayerCar>();
        car_->addComponent<game::HealthScript>();
        game::GameManagerScript::Vehicle = car_;

        engine::Entity& cam = scene().createObject("Main Camera");
        cam.setTag("MainCamera");
        camera_ = &cam.addComponent<engine::Camera>();
        // The camera looks level along the x axis, so movement along z runs sideways across the
        // screen and a pull is a horizontal drag.
        cam.transform().setPosition({10.0f, 0.5f, kRestZ});
        cam.transform().lookAt({0.0f, 0.5f, kRestZ});

        // addCatapult copies its pointers out of hud_, so this has to be filled before any
        // catapult is made.
        hud_ = buildHud();
    }

    Hud buildHud() {
        Hud h;
        engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "HUD");
        engine::UiBuilder panel = canvas.child("PowerSlider");
        h.powerSlider = &panel.go();
        h.meter = &panel.child("Meter").go().addComponent<engine::Slider>();
        // The meter's range matches power as a percentage.
        h.meter->setMaxValue(100.0f);
        h.fill = panel.child("Fill").color(engine::Color::white()).lastImage();
        h.percent = panel.child("Percent").text("0%", 40).lastText();
        h.powerSlider->setActive(false);
        h.tutorialText = &canvas.child("TutorialText").go();
        h.hand = &canvas.child("HandImage").go();
        engine::UiBuilder holder = canvas.child("GasHolder").color(engine::Color::white());
        h.hintImage = holder.lastImage();
        h.hintImage->setEnabled(false);
        engine::UiBuilder gas = holder.child("GasBtn");
        gas.child("Face");
        gas.child("Hint");
        engine::UiBuilder brake = canvas.child("Breakbtn");
        brake.child("Face");
        brake.child("Hint");
        engine::UiBuilder left = canvas.child("LeftButton");
        left.child("Mark");
        engine::UiBuilder right = canvas.child("RightButton");
        right.child("Mark");
        // Filled by position, so the order gas, brake, left, right must follow the members of
        // MainButtons.
        h.buttons = {&gas.go(), &brake.go(), &left.go(), &right.go()};
        return h;
    }

    /// A catapult on an inactive object, configured, then switched on (as a scene builder does).
    game::Catapult& addCatapult(float powerMultiplier = 10.0f) {
        engine::Entity& go = scene().createObject("Catapult");
        go.setActive(false);
        auto& c = go.addComponent<game::Catapult>();
        c.PowerSlider = hud_.powerSlider;
        c.fillImage = hud_.fill;
        c.PowerText = hud_.percent;
        c.TutorialText = hud_.tutorialText;
        c.HandImage = hud_.hand;
        c.GamePlayButtons = hud_.buttons;
        c.ForwardLimit = kRestZ;
        // This is z = -300, with the forward limit at -297. Power is the share of -300 reached, so
        // the whole pull covers only 99 to 100 percent.
        c.backwardLimit = kRestZ / 0.99f;
        c.PowerMultiplier = powerMultiplier;
        go.setActive(true);
        return c;
    }

    /// A two-point rope drawn in `parent`'s space.
    static engine::LineRenderer& rope(engine::Entity& parent, const std::string& name) {
        auto& line = parent.createChild(name).addComponent<engine::LineRenderer>();
        line.useWorldSpace = false;
        line.setPositionCount(2);
        return line;
    }

    /// The screen point of the car's side at world z.
    engine::Vector2 screenAt(float z) const {
        // The height is taken from the centre of the body's collider rather than the car's origin,
        // so that a touch lands on the body.
        const engine::Entity& body = *car_->child(0);
        const float y = body.transform().transformPoint(body.getComponent<engine::BoxCollider>()->center()).y;
        const engine::Vector3 p = camera_->worldToScreenPoint({0.0f, y, z});
        return {p.x, p.y};
    }
    /// The z whose pull reads `power`.
    static float zForPower(float power) { return kRestZ / 0.99f * power / 100.0f; }

    /// Puts a finger on the car, drags it to each z in turn and lets go there.
    void pull(std::initializer_list<float> zs) {
        engine::ScriptedInput& s = input_->script();
        s.touchDown(0, screenAt(car_->transform().position().z)).wait(2);
        // With an empty list the finger is lifted where it went down.
        float last = car_->transform().position().z;
        // All touch points are worked out before the engine steps, so they use the body height the
        // car has at the start of the pull.
        for (const float z : zs) {
            s.touchMove(0, screenAt(z)).wait(2);
            last = z;
        }
        s.touchUp(0, screenAt(last)).wait();
        // Two steps for the press, two for each z and two left for the release: a single z takes
        // six.
        step(4 + 2 * static_cast<long long>(zs.size()));
    }

    engine::Input* input_ = nullptr;
    engine::Entity* car_ = nullptr;
    engine::Camera* camera_ = nullptr;
    Hud hud_;
};

} // namespace testing_support
