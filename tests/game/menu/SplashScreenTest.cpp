/*
 * Feeds the splash screen pairs of memory size and screen height and checks which resolution it
 * asks the device for, if any. The device is shared, so the test overrides its values and sets
 * them again at the end.
 */
#include "game/menu/SplashScreen.h"

#include "engine/core/Entity.h"
#include "engine/platform/Device.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using game::SplashScreen;

class SplashScreenTest : public testing_support::EngineFixture {};

// The rows sit on both sides of each limit: 1536 MB still gives 576 lines and 1537 gives 720, 2560
// gives 720 and 2561 gives 900. On a 720-line screen, 4096 MB leads to no request.
TEST_F(SplashScreenTest, MemoryPicksTheRenderHeightButNeverGrowsTheScreen) {
    struct Case {
        int memoryMB;
        int screenHeight;
        std::optional<int> height;
    };
    // memory  screen  height asked for (none: left as it is)
    const Case cases[] = {
        {1536, 1080, 576}, {1537, 1080, 720}, {2560, 1080, 720}, {2561, 1080, 900}, {4096, 720, std::nullopt},
    };
    engine::Device& device = engine::Device::current();
    const int memory = device.totalMemoryMB();
    auto& splash = scene().createObject("Splash").addComponent<SplashScreen>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memoryMB);
        device.overrideTotalMemoryMB(c.memoryMB);
        // The width is twice the height, which is why the requested width must be twice the
        // requested height.
        device.setScreenSize(c.screenHeight * 2, c.screenHeight);
        splash.SetResolution_AccordingToMemory();
        const auto request = device.takeResolutionRequest();
        ASSERT_EQ(request.has_value(), c.height.has_value());
        if (request) {
            EXPECT_EQ(request->height, *c.height);
            EXPECT_EQ(request->width, *c.height * 2) << "the screen's aspect is kept";
            EXPECT_FALSE(request->fullscreen) << "a desktop window is never made to cover the screen";
        }
    }
    device.overrideTotalMemoryMB(memory);
    device.setScreenSize(1280, 720);
}

} // namespace
