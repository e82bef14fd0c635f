/*
 * Runs a virtual controller through the engine's frame steps and checks the keys that come out of
 * the input module. Plugging, moving and unplugging take effect at the next step, so every check
 * follows one.
 */
#include "engine/input/GameControllers.h"

#include "engine/input/Input.h"
#include "support/EngineFixture.h"
#include "support/VirtualPad.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class GameControllersTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pad_ = &eng().addModule<engine::GameControllers>();
        input_ = &eng().addModule<engine::Input>();
        // A fatal failure in SetUp skips the test body, so the pointers are not used without
        // controller support.
        ASSERT_TRUE(pad_->available());
    }
    bool held(engine::Key k) const { return input_->keyHeld(k); }

    engine::GameControllers* pad_ = nullptr;
    engine::Input* input_ = nullptr;
};

// A controller plugged in mid-run is picked up at the next frame; pulling it out lets go of what it
// held, as a keyboard would on releasing the keys.
TEST_F(GameControllersTest, AControllerPluggedInMidRunPressesKeysAndLetsGoWhenPulledOut) {
    step();
    EXPECT_EQ(pad_->connected(), 0);
    auto pad = std::make_unique<testing_support::VirtualPad>();
    ASSERT_TRUE(pad->plugged());
    step();
    EXPECT_EQ(pad_->connected(), 1);
    EXPECT_TRUE(logContains("Game controller connected"));
    pad->axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
    pad->button(SDL_CONTROLLER_BUTTON_BACK, true);
    step();
    EXPECT_TRUE(held(engine::Key::Up));
    EXPECT_TRUE(input_->keyPressed(engine::Key::Escape)) << "same frame as the controller was read";
    pad->button(SDL_CONTROLLER_BUTTON_BACK, false);
    // The trigger was not touched again, so Up must stay held while Escape is released.
    step();
    EXPECT_TRUE(input_->keyReleased(engine::Key::Escape));
    EXPECT_TRUE(held(engine::Key::Up));
    // The trigger is still fully pulled here; losing the controller alone has to release Up.
    pad->unplug();
    step();
    EXPECT_EQ(pad_->connected(), 0);
    EXPECT_FALSE(held(engine::Key::Up));
    EXPECT_TRUE(logContains("Game controller disconnected"));
}

} // namespace
