/*
 * Covers three ways of looking at a car: switching the animated camera views, turning a camera
 * pivot by dragging, and turning the showroom car while a button is held. The view test calls the
 * toggles directly and reads the animator's state. The other two queue mouse or touch input in a
 * script and then step the engine, so input reaches the components frame by frame as it would in
 * play. Their checks read the resulting angles from the transforms.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/ui/UiBuilder.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/scenes/gameplay/GameplayCameras.h"
#include "game/scenes/gameplay/HudWidgets.h"
#include "game/vehicle/CameraController.h"
#include "game/vehicle/CameraRotateButton.h"
#include "game/vehicle/CameraViews.h"
#include "game/vehicle/InputManager.h"
#include "game/vehicle/RotateCarOnTouch.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class CameraRigTest : public testing_support::CarComponentFixture {
protected:
    // The input module is added to the engine after the base fixture is up, and its pointer is
    // kept so that tests can queue scripted input.
    void SetUp() override {
        CarComponentFixture::SetUp();
        input_ = &eng().addModule<engine::Input>();
    }
    engine::ScriptedInput& script() { return input_->script(); }

    engine::Input* input_ = nullptr;
};

// Each toggle sets its bool of the level's view animator, which then films the car from that view.
TEST_F(CameraRigTest, EachViewToggleSwitchesItsViewOnAndOff) {
    engine::Animator& views = *level().cameraStateAnimator;
    views.setController(game::GameplayCameras::stateController());
    auto& toggles = scene().createObject("CameraViews").addComponent<game::CameraViews>();
    struct Case {
        // A pointer to member lets one loop call four different toggles on the same object.
        void (game::CameraViews::*toggle)(bool);
        const char* parameter;
        const char* view;
    };
    const Case cases[] = {
        {&game::CameraViews::sidePose, "sidepose", "side"},
        {&game::CameraViews::CameraOnDepth, "depth", "depth"},
        {&game::CameraViews::CameraOnHeight, "hight", "hight"},
        {&game::CameraViews::CameraOnTPS, "LeftSide", "LeftSide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        (toggles.*c.toggle)(true);
        // The animator is given two frames to act on the changed bool before its current state is
        // read.
        step(2);
        EXPECT_TRUE(views.getBool(c.parameter));
        EXPECT_EQ(views.currentStateName(), c.view);
        (toggles.*c.toggle)(false);
        step(2);
        EXPECT_FALSE(views.getBool(c.parameter));
        // With its bool cleared again, the animator must return to this resting state, which also
        // gives the next case a clean start.
        EXPECT_EQ(views.currentStateName(), "stop");
    }
}

// A drag turns the pivot; once the finger stops, the turn left over shrinks by the same share every
// frame and the pivot coasts to a stop. The tilt never leaves 0 to 45 degrees.
TEST_F(CameraRigTest, ADragThatStopsCoastsToAStopAtTheLerpRate) {
    scene().createObject("InputManager").addComponent<game::InputManager>();
    engine::Entity& pivot = scene().createObject("Pivot");
    auto& look = pivot.addComponent<game::CameraController>();
    look._lerpRate = 0.2f;
    step();
    // The pointer is placed before the button goes down, so the jump to the starting point is not
    // part of the drag.
    script().mouseMove({600, 300}).wait().mouseDown().wait();
    for (int i = 1; i <= 5; ++i) {
        script()
            .mouseMove({600.0f + 40.0f * static_cast<float>(i), 300.0f - 30.0f * static_cast<float>(i)})
            .wait();
    }
    script().mouseUp();
    // Seven waits come before the release, two ahead of the drag and five within it, so eight
    // frames carry the gesture through to its end.
    step(8);
    EXPECT_GT(look._xRotation, 0.0f) << "a drag to the right turns it";
    EXPECT_GT(pivot.transform().localEulerAngles().y, 1.0f);
    for (int i = 0; i < 5; ++i) {
        // Values from before the step are kept to check the decay frame by frame. At a rate of 0.2
        // a leftover turn of 1 becomes 0.8, then 0.64.
        const float before = look._xRotation;
        const float yaw = pivot.transform().localEulerAngles().y;
        step();
        EXPECT_NEAR(look._xRotation, before * (1.0f - look._lerpRate), 1e-4f);
        // Compares plain angles, so it relies on the yaw not passing 360 during these five frames.
        EXPECT_GT(pivot.transform().localEulerAngles().y, yaw) << "still coasting";
        const float tilt = pivot.transform().localEulerAngles().z;
        EXPECT_TRUE(tilt >= -0.01f && tilt <= game::CameraController::kMaxTilt + 0.01f) << tilt;
    }
    // After 120 further frames at a factor of 0.8 practically nothing of the turn is left.
    step(120);
    EXPECT_NEAR(look._xRotation, 0.0f, 1e-3f);
}

// Holding the turn button and sliding turns the showroom car; sliding without it does not.
TEST_F(CameraRigTest, HoldingTheTurnButtonLetsASlideTurnTheShowroomCar) {
    engine::Entity& car = scene().createObject("ShowroomCar");
    car.addComponent<game::RotateCarOnTouch>();
    engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "Canvas");
    engine::UiBuilder turn =
        game::HudWidgets::roundButton(canvas, "CameraRotateBtn", "purple", "icon_restart", 110);
    turn.go().addComponent<game::CameraRotateButton>();
    step(2);
    engine::Vector2 at;
    // An assertion that ends the test, because every touch below is placed relative to this point.
    ASSERT_TRUE(game::ScreenTouch::centreOf(&turn.go(), at));
    const auto yaw = [&car] { return car.transform().localEulerAngles().y; };

    // Starts 400 to the side of the button's centre, well clear of a button of size 110.
    script().touchDown(1, at + engine::Vector2{400, 0}).wait();
    script()
        .touchMove(1, at + engine::Vector2{500, 0})
        .wait()
        .touchUp(1, at + engine::Vector2{500, 0})
        .wait();
    step(4);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f) << "a slide elsewhere leaves the car";

    // The finger rests on the button for two waits before sliding, so that the hold is noticed
    // first.
    script().touchDown(1, at).wait(2);
    for (int i = 1; i <= 4; ++i) {
        script().touchMove(1, at + engine::Vector2{-30.0f * static_cast<float>(i), 0}).wait();
    }
    step(8);
    EXPECT_TRUE(logContains("hele"));
    EXPECT_GT(std::fabs(yaw()), 5.0f) << "held, the slide turns it";
    script().touchUp(1, at).wait();
    step(3);
    const float turned = yaw();
    // A different finger slides away from the button, showing that the earlier hold does not
    // linger after its release.
    script()
        .touchDown(2, at + engine::Vector2{400, 0})
        .wait()
        .touchMove(2, at + engine::Vector2{300, 0})
        .wait();
    step(4);
    EXPECT_NEAR(yaw(), turned, 1e-3f) << "let go, the car stays put";
}

} // namespace
