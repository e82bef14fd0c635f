/*
 * Checks that keys, touches and scripted button holds all reach the car through the same on-screen
 * controls. The fixture builds five controls on a canvas, hands them to the touch input component
 * and registers the car as the active player, which is where the pedal values arrive. Input is
 * scripted, and frames must be stepped before its effect can be read; only disabling the component
 * acts at once. Controls press and release on changes, so listeners hear one event per hold, while
 * the drift callback runs each frame.
 */
#include "engine/vehicle/VehicleTouchInput.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"
#include "engine/vehicle/VehicleController.h"

#include <gtest/gtest.h>

#include <string>

using engine::Key;
using Control = engine::VehicleTouchInput::Control;

namespace {

// The tests read back only the car's pedal values, so there is no road and no complete car here.
class VehicleTouchInputTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        input = &eng().addModule<engine::Input>();
        car = &scene().createObject("Car").addComponent<engine::VehicleController>();
        // The touch input is given no car, so the active player has to be registered before frames
        // run.
        engine::VehicleController::setActivePlayer(car);
        engine::Canvas& canvas = makeCanvas();
        gas = &control(canvas, "GasBtn", {-600, -400});
        brake = &control(canvas, "Breakbtn", {-400, -400});
        left = &control(canvas, "LeftButton", {400, -400});
        right = &control(canvas, "RightButton", {600, -400});
        // The boost is a plain image with an event trigger, not a button.
        boostObject = &makeElement(canvas.entity(), "NosBtn", {0, -400}, {120, 120}).entity();
        boostObject->addComponent<engine::UiImage>();
        boostTrigger = &boostObject->addComponent<engine::EventTrigger>();

        auto& touch = scene().createObject("TouchInput").addComponent<engine::VehicleTouchInput>();
        // Switched off while its controls are assigned, so that enabling it finds all five in
        // place.
        touch.setEnabled(false);
        touch.accelerator = &gas->entity();
        touch.brake = &brake->entity();
        touch.boost = boostObject;
        touch.left = &left->entity();
        touch.right = &right->entity();
        // Counts calls, which lets the drift test compare them with the number of frames stepped.
        touch.onDriftCombo = [this] { ++driftFrames; };
        touch.setEnabled(true);
        touchInput = &touch;
        step();
    }

    // Builds a button of 120 by 120 at a position measured from the canvas centre. The name
    // matters: the drift test holds buttons by it.
    engine::Button& control(engine::Canvas& canvas, const std::string& name, engine::Vector2 pos) {
        engine::Entity& go = makeElement(canvas.entity(), name, pos, {120, 120}).entity();
        go.addComponent<engine::UiImage>();
        return go.addComponent<engine::Button>();
    }

    engine::Input* input = nullptr;
    engine::VehicleController* car = nullptr;
    engine::Button* gas = nullptr;
    engine::Button* brake = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    engine::Entity* boostObject = nullptr;
    engine::EventTrigger* boostTrigger = nullptr;
    engine::VehicleTouchInput* touchInput = nullptr;
    int driftFrames = 0;
};

TEST_F(VehicleTouchInputTest, KeyboardPressesTheButtonAndReachesItsListeners) {
    int downs = 0;
    int ups = 0;
    gas->onPointerDownEvent.addListener([&] { ++downs; });
    gas->onPointerUpEvent.addListener([&] { ++ups; });

    input->script().holdKey(Key::W);
    // Three frames with the key down must give one down event, not one for each frame.
    step(3);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
    EXPECT_TRUE(gas->isPressed());
    EXPECT_FLOAT_EQ(car->throttle(), 1.0f);

    input->script().releaseKey(Key::W);
    step(2);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(gas->isPressed());
    EXPECT_FLOAT_EQ(car->throttle(), 0.0f);
}

TEST_F(VehicleTouchInputTest, EachKeyDrivesItsOwnPedal) {
    struct Case {
        Key key;
        float throttle, brake, boost;
    };
    // A is in the table as a key that steers: it must leave all three pedals at 0.
    const Case cases[] = {
        // key              throttle brake boost
        {Key::Up, 1, 0, 0},    {Key::S, 0, 1, 0},          {Key::Down, 0, 1, 0},
        {Key::Space, 0, 0, 1}, {Key::RightShift, 0, 0, 1}, {Key::A, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        input->script().holdKey(c.key);
        step(2);
        EXPECT_FLOAT_EQ(car->throttle(), c.throttle);
        EXPECT_FLOAT_EQ(car->brake(), c.brake);
        EXPECT_FLOAT_EQ(car->boost(), c.boost);
        input->script().releaseKey(c.key);
        step(2);
        // Checks all three pedals at once, so that nothing held by this key leaks into the next
        // case.
        EXPECT_FLOAT_EQ(car->throttle() + car->brake() + car->boost(), 0.0f);
    }
}

TEST_F(VehicleTouchInputTest, EventTriggerControlHearsTheKeyAsAPointer) {
    int downs = 0;
    int ups = 0;
    // The key must arrive under the keyboard's own pointer id, so a listener can tell it from a
    // finger.
    boostTrigger->pointerDown.addListener([&](const engine::PointerEvent& e) {
        EXPECT_EQ(e.pointerId, engine::VehicleTouchInput::kKeyboardPointerId);
        ++downs;
    });
    boostTrigger->pointerUp.addListener([&](const engine::PointerEvent&) { ++ups; });
    // The script holds the key for two frames and lets go by itself, so four frames cover both the
    // press and the release.
    input->script().holdKey(Key::LeftShift).wait(2).releaseKey(Key::LeftShift);
    step(4);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(VehicleTouchInputTest, TouchHoldDrivesAndAnIdleControlLeavesTheCarAlone) {
    // Screen position of the gas button: its canvas position (-600, -400) added to the screen
    // centre (960, 540) gives (360, 140).
    press(0, {960 - 600, 540 - 400});
    step();
    EXPECT_FLOAT_EQ(car->throttle(), 1.0f);
    release(0, {960 - 600, 540 - 400});
    step();
    EXPECT_FLOAT_EQ(car->throttle(), 0.0f);
    // Another driver (the autopilot) sets the pedal itself.
    car->setThrottle(0.7f);
    // An idle control must not write 0 each frame, or it would overwrite the value set by another
    // driver. It writes 0 once, when it is let go.
    step(3);
    EXPECT_FLOAT_EQ(car->throttle(), 0.7f);
}

TEST_F(VehicleTouchInputTest, HiddenControlLetsGoAndIgnoresKeys) {
    input->script().holdKey(Key::Up);
    step(2);
    ASSERT_FLOAT_EQ(car->throttle(), 1.0f);
    // The Up key stays held while the button is hidden and shown again. Hiding releases the pedal,
    // and showing it must not pick up the old hold.
    gas->entity().setActive(false);
    step();
    EXPECT_FLOAT_EQ(car->throttle(), 0.0f);
    gas->entity().setActive(true);
    step();
    EXPECT_FLOAT_EQ(touchInput->value(Control::Accelerator), 0.0f) << "no stale hold after showing again";

    input->script().releaseKey(Key::Up);
    step(2);
    // Here the button is hidden before its key goes down, so no press may start at all: no event
    // and no brake.
    brake->entity().setActive(false);
    int downs = 0;
    brake->onPointerDownEvent.addListener([&] { ++downs; });
    input->script().holdKey(Key::Down);
    step(2);
    EXPECT_EQ(downs, 0);
    EXPECT_FLOAT_EQ(car->brake(), 0.0f);
}

TEST_F(VehicleTouchInputTest, DriftCombinationsCallBackOncePerFrame) {
    struct Case {
        bool gas, brake, left, right;
        bool drift;
    };
    // Left counts as a drift only together with gas or brake, while right is enough by itself; a
    // pedal alone is never one.
    const Case cases[] = {
        // gas   brake  left   right  drift
        {true, false, true, false, true},   {false, false, false, true, true},
        {false, true, true, false, true},   {true, false, false, false, false},
        {false, false, true, false, false}, {false, true, false, false, false},
    };
    // Same order as the held array below, since both are read with one index.
    const std::string names[] = {"GasBtn", "Breakbtn", "LeftButton", "RightButton"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gas) + std::to_string(c.brake) + std::to_string(c.left) +
                     std::to_string(c.right));
        const bool held[] = {c.gas, c.brake, c.left, c.right};
        for (int i = 0; i < 4; ++i) {
            if (held[i]) {
                input->script().holdButton(names[i]);
            }
        }
        // Two frames let the scripted holds take effect before the counter is cleared. The next
        // five frames must then give exactly five calls, or none.
        step(2);
        driftFrames = 0;
        step(5);
        EXPECT_EQ(driftFrames, c.drift ? 5 : 0);
        for (int i = 0; i < 4; ++i) {
            if (held[i]) {
                input->script().releaseButton(names[i]);
            }
        }
        // Lets the releases arrive, so the next case starts with nothing held.
        step(2);
    }
}

TEST_F(VehicleTouchInputTest, DisablingReleasesWhatTheKeyboardHolds) {
    int ups = 0;
    gas->onPointerUpEvent.addListener([&] { ++ups; });
    input->script().holdKey(Key::Up);
    step(2);
    // The key is still held and no frame is stepped after this, so the release has to happen
    // inside the disabling itself.
    touchInput->setEnabled(false);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(gas->isPressed());
    EXPECT_FLOAT_EQ(car->throttle(), 0.0f);
}

} // namespace
