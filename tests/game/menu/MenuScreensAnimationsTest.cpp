/*
 * Checks how a menu panel's elements slide in from beyond the screen edges and back out, and how
 * its background fades with them. The static offScreen is tested on plain numbers; the rest runs
 * on a panel built with one element per direction. The calls follow a fixed order:
 * GetObjectPositions records the resting places and moves the elements away, CallAnim brings them
 * home, and CallReturnAnimation sends them out again.
 */
#include "game/menu/MenuScreensAnimations.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using game::MenuScreensAnimations;

constexpr engine::Vector2 kScreen{1920.0f, 1080.0f};

// Only one axis moves, by a full screen: up gives -20 + 1080 = 1060, left gives 10 - 1920 = -1910,
// and the other coordinate is kept.
TEST(MenuScreensAnimations, EachListWaitsOneScreenAwayOnItsOwnSide) {
    struct Case {
        int list;
        engine::Vector2 at;
        engine::Vector2 away;
    };
    // list (up, down, left, right)  from          to
    for (const Case c : {Case{0, {10, -20}, {10, 1060}}, Case{1, {10, -20}, {10, -1100}},
                         Case{2, {10, -20}, {-1910, -20}}, Case{3, {10, -20}, {1930, -20}}}) {
        EXPECT_EQ(MenuScreensAnimations::offScreen(c.list, c.at, kScreen), c.away) << c.list;
    }
}

// One panel with an element in each list, over a full-screen frame that sets the screen size.
class MenuScreensAnimationsTest : public testing_support::EngineFixture {
protected:
    MenuScreensAnimations& build(const char* panelName) {
        engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "Canvas");
        engine::UiBuilder frame = canvas.child("Frame");
        frame.stretch();
        engine::UiBuilder panel = canvas.child(panelName);
        panel.stretch();
        engine::UiBuilder bg = panel.child("Background");
        // Starts fully transparent, so any alpha above 0 later on comes from the fade.
        bg.stretch().color(engine::Color(0, 0, 0, 0));
        background_ = bg.lastImage();
        auto& anim = panel.go().addComponent<MenuScreensAnimations>();
        anim._lvlBgImg = &frame.rect();
        anim._ScreenSpeed = 0.3f;
        // The order up, down, left, right fixes the indexes: elements_[0] is the one that leaves
        // upwards and elements_[3] the one that leaves to the right.
        for (auto* list : {&anim._UpObjects, &anim._DownObjects, &anim._LeftObjects, &anim._RightObjects}) {
            engine::UiBuilder e = panel.child("Element");
            e.pos({40, 30}).size({100, 100});
            list->emplace_back(&e.rect());
            elements_.push_back(&e.rect());
        }
        // The stretched frame gets its size from the layout, so that is forced before the first
        // frame needs a screen size.
        engine::Canvas::forceUpdateCanvases();
        step();
        return anim;
    }
    bool allAt(engine::Vector2 p) {
        for (engine::UiRect* e : elements_) {
            // Half a unit of tolerance absorbs what rounding a finished slide leaves.
            const engine::Vector2 a = e->anchoredPosition();
            if (std::abs(a.x - p.x) > 0.5f || std::abs(a.y - p.y) > 0.5f) {
                return false;
            }
        }
        return true;
    }

    engine::UiImage* background_ = nullptr;
    std::vector<engine::UiRect*> elements_;
};

TEST_F(MenuScreensAnimationsTest, SlidesOutOfViewAndHomeAgain) {
    MenuScreensAnimations& anim = build("Shop");
    anim.GetObjectPositions();
    EXPECT_FALSE(allAt({40, 30}));
    EXPECT_EQ(elements_[0]->anchoredPosition().y, 30.0f + anim.ScreenSize.y);
    anim.CallAnim();
    simulate(1.2);
    EXPECT_TRUE(allAt({40, 30}));
    EXPECT_NEAR(background_->alpha(), 1.0f, 1e-4f);
    anim.CallReturnAnimation();
    simulate(1.2);
    EXPECT_EQ(elements_[3]->anchoredPosition().x, 40.0f + anim.ScreenSize.x);
    EXPECT_NEAR(background_->alpha(), 0.0f, 1e-4f);
    // Recording again keeps the resting places, not the off-screen ones.
    anim.GetObjectPositions();
    anim.CallAnim();
    simulate(1.2);
    EXPECT_TRUE(allAt({40, 30}));
}

TEST_F(MenuScreensAnimationsTest, TheLevelPanelHasNoBackgroundToFade) {
    // The name is the only difference from the panel in the test above. This one has a background
    // image as well, and it must stay at alpha 0.
    MenuScreensAnimations& anim = build("Lvls");
    anim.GetObjectPositions();
    anim.CallAnim();
    simulate(1.2);
    EXPECT_TRUE(allAt({40, 30}));
    EXPECT_EQ(background_->alpha(), 0.0f);
}

} // namespace
