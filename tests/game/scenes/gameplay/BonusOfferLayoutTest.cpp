/*
 * Builds the HUD alone at a given screen size, without playing a level, and checks where the bonus
 * button of the completion box lands. The screen size and the level statics are set first, then
 * the HUD is built, its completion panel is switched on and two frames run before any rectangle is
 * read.
 */
#include "engine/core/Entity.h"
#include "engine/platform/Device.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelSetting.h"
#include "game/level/UIController.h"
#include "game/scenes/gameplay/HudBuilder.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class BonusOfferLayoutTest : public testing_support::UiFixture,
                             public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // EXPECT rather than ASSERT, because gtest's fatal checks only compile in functions returning
    // void; after a failure the test goes on with whatever r holds.
    static engine::Rect screenRect(const engine::Entity& go) {
        engine::Rect r;
        EXPECT_TRUE(game::ScreenTouch::screenRect(&go, r)) << go.name() << " does not show";
        return r;
    }
};

// On wide and square-ish screens the BONUS button of level 5's completion box lies on the screen, clear
// of the box's rows and buttons, and takes the finger at its centre.
TEST_P(BonusOfferLayoutTest, TheBonusButtonSitsOnTheScreenBesideTheBox) {
    const auto [w, h] = GetParam();
    engine::Device::current().setScreenSize(w, h);
    // Mode 1 with level 5 is a pairing that offers a bonus level, so the button should be active
    // below.
    game::LevelSetting::ModeNo = 1;
    game::GameManagerScript::_currLevelSelected = 5;
    engine::Entity& holder = scene().createObject("UIController");
    auto& hud = holder.addComponent<game::UIController>();
    hud.setEnabled(false);
    game::HudBuilder::build(scene(), hud);
    hud.LevelCompleteP->setActive(true);
    step(2);
    engine::Entity* button = hud.LevelCompleteP->findDescendant("BonusLevel");
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->activeInHierarchy());
    const engine::Rect r = screenRect(*button);
    EXPECT_GE(r.x, 0.0f);
    EXPECT_GE(r.y, 0.0f);
    EXPECT_LE(r.xMax(), static_cast<float>(w));
    EXPECT_LE(r.yMax(), static_cast<float>(h));
    // Clear of the box's other buttons and of what it shows.
    for (const char* other :
         {"Rewards", "Collected", "LevelBadge", "_go_lvl_complete_loadNExtLvlbtn", "Give2x"}) {
        const engine::Entity* o = hud.LevelCompleteP->findDescendant(other);
        ASSERT_TRUE(o) << other;
        const engine::Rect q = screenRect(*o);
        // Rectangles overlap only when their spans cross on both axes. The comparisons are strict,
        // so touching edges pass: with r ending at x 500 and q starting there, 500 < 500 is false.
        EXPECT_FALSE(r.x < q.xMax() && q.x < r.xMax() && r.y < q.yMax() && q.y < r.yMax())
            << "over " << other;
    }
    const engine::Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    EXPECT_EQ(ui().events().pressTargetAt(centre), button);
}

// Aspect ratios run from 4:3 (1440x1080) through 16:9 to 20:9 (2400x1080); 1280x720 repeats 16:9
// at a smaller size.
INSTANTIATE_TEST_SUITE_P(Screens, BonusOfferLayoutTest,
                         testing::Values(std::pair{1920, 1080}, std::pair{1440, 1080}, std::pair{1280, 720},
                                         std::pair{2400, 1080}));

} // namespace
