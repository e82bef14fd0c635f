/*
 * Puts the promotion buttons on a bare menu panel, taps them as a finger would, and reads the
 * clipboard and the log to see where each one led. The panel and its bottom row are made before
 * the builder runs, and the menu controller is disabled because only its panel is needed.
 */
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiFixture.h"
#include "engine/util/Log.h"
#include "game/ads/PromotionConfig.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/menu/M_MenuController.h"
#include "game/scenes/menu/PromotionBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::ScreenTouch;

// The main menu's promotion buttons over a bare main menu panel, offline, tapped by a finger.
class PromotionMenuTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        eng().addModule<engine::Input>();
        engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "_Canvas");
        engine::UiBuilder panel = canvas.child("MainMenu");
        panel.stretch();
        panel.child("BottomRow").anchors({0, 0}, {1, 0}).pivot({0.5f, 0}).size({0, 140});
        engine::Entity& holder = scene().createObject("Menu");
        auto& menu = holder.addComponent<game::M_MenuController>();
        menu.setEnabled(false);
        menu._MenuPanel = &panel.go();
        game::PromotionBuilder::build(menu);
        panel_ = &panel.go();
        step(2);
    }
    void tap(const char* name) {
        // A failed assertion leaves only this helper, not the test that called it, so the checks
        // after a failed tap still run.
        ASSERT_TRUE(ScreenTouch::tap(ScreenTouch::buttonNamed(panel_, name), 1)) << name;
        step(3);
    }
    engine::Entity* panel_ = nullptr;
};

TEST_F(PromotionMenuTest, EachButtonOpensItsPageOrSharesTheLink) {
    const game::PromotionConfig& config = game::PromotionConfig::shared();
    tap("ShareBtn");
    EXPECT_EQ(engine::Application::clipboardText(), config.shareLink);
    tap("IconAd");
    EXPECT_TRUE(logContains("Open address (headless, not opened): " + config.promotedPage));
    // The log already holds the lines of the earlier taps, so the search for the banner's page
    // starts from here.
    const std::size_t before = engine::Log::captured().size();
    tap("NativeBanner");
    bool opened = false;
    const auto lines = engine::Log::captured();
    for (std::size_t i = before; i < lines.size(); ++i) {
        for (const game::PromotionBanner& b : config.banners) {
            // Whichever configured banner the button happened to show is accepted; one matching
            // line is enough.
            opened = opened || lines[i].find("details?id=" + b.bannerLink) != std::string::npos;
        }
    }
    EXPECT_TRUE(opened);
}

} // namespace
