/*
 * Plays a real level through a virtual game controller and checks what reaches the player's car
 * and the pause panel. The autopilot handles the slingshot launch and is then set idle, so that
 * the pedal readings come from the pad and not from it. From there the test first measures speed,
 * then reads the throttle, brake and boost values directly, and finally pauses and resumes. Input
 * needs frames to travel from the pad to the car or the HUD, so a press is followed by a few steps
 * before anything is read.
 */
#include "engine/core/FindObject.h"
#include "engine/input/GameControllers.h"
#include "engine/vehicle/VehicleController.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"
#include "game/vehicle/Catapult.h"
#include "support/GameplayFixture.h"
#include "support/VirtualPad.h"

#include <gtest/gtest.h>

namespace {

using game::GameManagerScript;

// A level driven with a game controller once the autopilot's finger has let go of the slingshot.
class ControllerPlayTest : public testing_support::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        ASSERT_TRUE(eng().addModule<engine::GameControllers>().available());
        ASSERT_TRUE(pad_.plugged());
        pilot_ = play(1, 1);
    }
    // Lets the autopilot pull the slingshot, then takes its hands off before it touches the gas.
    bool launched(double seconds) {
        // Counts frames at 60 per second, so 40 seconds allow 2400 steps. The launch is over once
        // the game has started and the slingshot is gone or disabled; running out of frames
        // returns false and the caller's assertion stops the test.
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            step();
            const GameManagerScript* gm = GameManagerScript::Instance();
            const auto* sling = engine::findObjectOfType<game::Catapult>(true);
            if (gm && gm->gameStart && (!sling || !sling->enabled())) {
                pilot_->idle = true;
                return true;
            }
        }
        return false;
    }
    static float speed() {
        const engine::VehicleController* car = engine::VehicleController::activePlayer();
        return car ? car->speedKmh() : 0.0f;
    }
    static bool paused() {
        const game::UIController* hud = game::UIController::Instance();
        return hud && hud->PausePanel && hud->PausePanel->activeSelf();
    }
    void pressBack() {
        pad_.button(SDL_CONTROLLER_BUTTON_BACK, true);
        step(3);
        pad_.button(SDL_CONTROLLER_BUTTON_BACK, false);
        step(3);
    }

    testing_support::VirtualPad pad_;
    game::Autopilot* pilot_ = nullptr;
};

TEST_F(ControllerPlayTest, TheTriggersAndTheFaceButtonWorkThePedalsAndBackPausesAndResumes) {
    ASSERT_TRUE(launched(40.0));
    // The car is already moving from the slingshot, so the gain is measured against this speed:
    // after a launch at 50 the car must pass 80.
    const float launch = speed();
    pad_.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
    simulate(3.0);
    EXPECT_GT(speed(), launch + 30.0f) << "the right trigger drives the car";
    // Released before the table below, which expects to see the throttle rise and fall again.
    pad_.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);

    using Channel = float (engine::VehicleController::*)() const;
    struct Case {
        const char* name;
        SDL_GameControllerAxis axis; // SDL_CONTROLLER_AXIS_INVALID: the button instead
        SDL_GameControllerButton button;
        Channel channel;
    };
    const Case cases[] = {
        {"right trigger: gas", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_CONTROLLER_BUTTON_INVALID,
         &engine::VehicleController::throttle},
        {"left trigger: brake", SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_BUTTON_INVALID,
         &engine::VehicleController::brake},
        {"A: boost", SDL_CONTROLLER_AXIS_INVALID, SDL_CONTROLLER_BUTTON_A, &engine::VehicleController::boost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto press = [&](bool down) {
            if (c.axis != SDL_CONTROLLER_AXIS_INVALID) {
                pad_.axis(c.axis, down ? 1.0f : 0.0f);
            } else {
                pad_.button(c.button, down);
            }
            step(3);
        };
        press(true);
        const engine::VehicleController* car = engine::VehicleController::activePlayer();
        ASSERT_NE(car, nullptr);
        EXPECT_GT((car->*c.channel)(), 0.5f);
        press(false);
        EXPECT_LT((car->*c.channel)(), 0.5f);
    }

    // The pad must still be read while the time scale is 0, or the second press could not resume
    // the game.
    pressBack();
    EXPECT_TRUE(paused());
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 0.0f);
    pressBack();
    EXPECT_FALSE(paused());
}

} // namespace
