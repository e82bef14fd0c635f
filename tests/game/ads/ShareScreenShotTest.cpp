/*
 * Checks the share card in two parts: the square cut from a screenshot, tried on made-up pictures,
 * and the buttons of the completion screen, tried with a renderer that draws nothing. The fixture
 * points the game's paths at a folder of its own, then builds the HUD and puts the share card on
 * its canvas. With no picture to work on, the tests look at what must not happen, which is a panel
 * opening or a file being saved.
 */
#include "game/ads/ShareScreenShot.h"

#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiFixture.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/level/UIController.h"
#include "game/rewards/LeaderboardScript.h"
#include "game/scenes/gameplay/HudBuilder.h"
#include "game/scenes/gameplay/ShareCardBuilder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using game::ScreenTouch;
using game::ShareScreenShot;

// Each pixel's red channel holds its column, so a cut shows where it started.
engine::Image columns(int w, int h) {
    engine::Image img(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Red wraps after 255, so column 300 would read as 44; the check below therefore takes
            // the expected start modulo 256 as well.
            img.setPixel(x, y, engine::Color(static_cast<float>(x % 256) / 255.0f, 0.5f, 0.2f, 1.0f));
        }
    }
    return img;
}

TEST(ShareScreenShotCrop, TheSquareStartsAtTheWidthLessTheHeightOverThreeAndAHalf) {
    struct Case {
        int w, h;
        int side, x0;
    };
    // The two wide pictures give (320 - 180) / 3.5 = 40 and (1920 - 1080) / 3.5 = 240. Tall and
    // square ones start at 0 with the width as their side, and an empty picture gives an empty
    // cut.
    for (const Case c : {Case{320, 180, 180, 40}, Case{1920, 1080, 1080, 240}, Case{180, 320, 180, 0},
                         Case{200, 200, 200, 0}, Case{0, 0, 0, 0}}) {
        const engine::Image cut = ShareScreenShot::squareCrop(columns(c.w, c.h));
        EXPECT_EQ(cut.width(), c.side) << c.w << "x" << c.h;
        EXPECT_EQ(cut.height(), c.side) << c.w << "x" << c.h;
        if (c.side > 0) {
            // Half a colour step of tolerance allows for rounding but still tells a column from
            // its neighbour.
            EXPECT_NEAR(cut.pixel(0, 0).r * 255.0f, static_cast<float>(c.x0 % 256), 0.5f) << c.w;
        }
    }
}

// The completion screen with its share button, tapped by a finger.
class ShareCardTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The process id keeps test runs that go on at the same time out of each other's folders.
        dir_ = std::filesystem::temp_directory_path() / ("stuntcar-share-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        // Set before the modules and the HUD are made, so that they find the test's folder from
        // the start.
        engine::Paths::setCurrent(engine::Paths(dir_, [](std::string_view) { return std::nullopt; }));
        eng().addModule<engine::Input>();
        eng().addModule<engine::Renderer>(std::make_unique<engine::NullRenderer>());
        engine::Entity& holder = scene().createObject("UIController");
        hud_ = &holder.addComponent<game::UIController>();
        hud_->setEnabled(false);
        const auto refs = game::HudBuilder::build(scene(), *hud_);
        share_ = &game::ShareCardBuilder::build(engine::UiBuilder(*refs.canvas), *hud_);
        step(2);
    }
    void TearDown() override {
        // The engine goes first, so its folder is not removed while it is still in use.
        UiFixture::TearDown();
        std::filesystem::remove_all(dir_);
    }
    void tap(const engine::Entity* under, const char* name) {
        ASSERT_TRUE(ScreenTouch::tap(ScreenTouch::buttonNamed(under, name), 1)) << name;
        step(4);
    }

    std::filesystem::path dir_;
    game::UIController* hud_ = nullptr;
    ShareScreenShot* share_ = nullptr;
};

// Headless nothing is drawn: the share button composes no card and says so, and saving waits for one.
TEST_F(ShareCardTest, WithNothingDrawnNoCardIsComposedOrSaved) {
    hud_->LevelCompleteP->setActive(true);
    step();
    tap(hud_->LevelCompleteP.get(), "ShareBtn");
    // Gives the capture more frames to come to its end before the log and the panels are read.
    step(20);
    EXPECT_TRUE(logContains("ShareScreenShot: nothing was drawn to share"));
    EXPECT_FALSE(ScreenTouch::shown(share_->SharePanel));
    EXPECT_FALSE(share_->SSPanel->activeSelf());
    // Called directly, since the panel that leads to it never opened. Without a card it must
    // neither mark one as taken nor write a file.
    share_->Share_screen_shot();
    EXPECT_FALSE(share_->SSTaken);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "cache" / "shared img.png"));
}

TEST_F(ShareCardTest, SharingTheLinkOnADesktopCopiesIt) {
    share_->ShareGame_Simple();
    EXPECT_EQ(engine::Application::clipboardText(), share_->linkShare);
    // With an empty link the comparison above could pass on an empty clipboard, so that is ruled
    // out here.
    EXPECT_FALSE(share_->linkShare.empty());
    EXPECT_TRUE(logContains("Link copied: " + share_->linkShare));
}

TEST_F(ShareCardTest, OnlyFoldersOfTheGameDataOpen) {
    std::filesystem::create_directories(dir_ / "cache");
    // A folder opens only if it exists and lies within the game's data. "/etc" is outside, the
    // path through ".." twice climbs from cache to the parent of dir_, and "missing" was not
    // created.
    EXPECT_TRUE(engine::Application::openFolder(dir_ / "cache"));
    EXPECT_FALSE(engine::Application::openFolder("/etc"));
    EXPECT_FALSE(engine::Application::openFolder(dir_ / "cache" / ".." / ".."));
    EXPECT_FALSE(engine::Application::openFolder(dir_ / "missing"));
}

} // namespace
