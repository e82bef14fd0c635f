/*
 * Checks which addresses may be opened and how the application calls behave when no window exists.
 * The address table calls a static check and needs no engine. The headless tests run on the engine
 * fixture, where opening an address writes a log line, the sleep timeout reaches the current
 * device and quitting sets a flag on the engine.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Application;

// The scheme may be in either case, but a host is required, a port must be digits and a percent
// sign needs two hex digits. Spaces, quotes, backticks, angle brackets, line breaks, non-ASCII
// bytes and a user part before '@' are refused. In the last row the 20 characters of prefix push
// the length past the limit.
TEST(Application, OpensOnlyPlainHttpAndHttpsAddresses) {
    struct Case {
        std::string address;
        bool openable;
    };
    // address | openable
    const Case cases[] = {
        {"https://example.com", true},
        {"HTTP://Example.COM/", true},
        {"http://example.com/path?q=1&r=%20x#part", true},
        {"https://play.example.com/store/apps/details?id=com.example.game", true},
        {"https://sub.example.co.uk:8443/a", true},
        {"http://[::1]:8080/x", true},
        {"", false},
        {"example.com", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http:/example.com", false},
        {"https://", false},
        {"https://:80", false},
        {"https://example.com:99a/", false},
        {"https://-example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\"x\"", false},
        {"https://example.com/`id`", false},
        {"https://example.com/<script>", false},
        {"https://example.com/\nSet-Cookie: x", false},
        {"https://example.com/%zz", false},
        {"https://example.com/%2", false},
        {"https://good.example@evil.example/", false},
        {"https://\xc3\xa9xample.com", false},
        {"https://example.com/" + std::string(Application::kMaxUrlLength, 'a'), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Application::isOpenableUrl(c.address), c.openable) << c.address;
    }
}

// Skips its tests when SDL video is already running, since they expect headless behaviour. The
// skip returns from SetUp before the engine is started.
class ApplicationHeadless : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
            GTEST_SKIP() << "a window is open in this process";
        }
        EngineFixture::SetUp();
    }
};

TEST_F(ApplicationHeadless, AddressesAreLoggedNotOpenedAndBadOnesRefused) {
    EXPECT_TRUE(Application::openUrl("https://example.com/privacy"));
    EXPECT_TRUE(logContains("Open address (headless, not opened): https://example.com/privacy"));
    // The escape byte must reach the log as '?', so a refused address can't send control codes to
    // a terminal.
    EXPECT_FALSE(Application::openUrl("file:///etc/passwd\x1b[2J"));
    EXPECT_TRUE(logContains("Error: Refused to open 'file:///etc/passwd?[2J'"));
}

TEST_F(ApplicationHeadless, ClipboardQuitReachabilityAndSleep) {
    Application::setClipboardText("Beat my 3 flips!");
    EXPECT_EQ(Application::clipboardText(), "Beat my 3 flips!");

    EXPECT_FALSE(Application::internetReachable()) << "the game plays offline";
    Application::setInternetReachable(true);
    EXPECT_TRUE(Application::internetReachable());
    // Puts back the default that the first check above relies on.
    Application::setInternetReachable(false);

    Application::setSleepTimeout(10);
    EXPECT_EQ(engine::Device::current().sleepTimeout(), 10);
    Application::setSleepTimeout(engine::Device::kSleepNever);
    EXPECT_EQ(engine::Device::current().sleepTimeout(), engine::Device::kSleepNever);

    EXPECT_FALSE(eng().quitRequested());
    // Only asks for the end: the flag is set and the test runs on.
    Application::quit();
    EXPECT_TRUE(eng().quitRequested());
}

} // namespace
