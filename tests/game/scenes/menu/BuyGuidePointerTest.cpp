#include "engine/core/Entity.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/menu/M_CarEconomy.h"
#include "game/menu/M_MenuController.h"
#include "support/MenuSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class BuyGuidePointerTest : public testing_support::MenuSceneFixture {
protected:
    // The garage opened with coins for any car, and the guide run up to the part about buying.
    void openGuide() {
        prefs().setInt("HideCarTutorial", 0);
        prefs().setInt(game::M_StaticPrefStrings::No_of_Coins, 1000000);
        openMenu();
        ASSERT_NO_FATAL_FAILURE(tap("MainMenu", "GarageBtn"));
        simulate(14.0);
        ASSERT_TRUE(game::ScreenTouch::shown(menu().CarTutorialPart2)) << "the guide never reached buying";
    }

    static const engine::Entity* hand() {
        const engine::Entity* part = game::M_MenuController::_instance->CarTutorialPart2.get();
        return part ? part->findChild("Hand") : nullptr;
    }

    static bool handShows() {
        const engine::Entity* h = hand();
        const auto* image = h ? h->getComponent<engine::UiImage>() : nullptr;
        return game::ScreenTouch::shown(h) && image && image->enabled();
    }

    // What a tap at the fingertip of the hand would press.
    static const engine::Entity* underFinger() {
        const auto* rect = hand()->getComponent<engine::UiRect>();
        const engine::Rect r = rect->rect();
        const engine::Vector2 tip = rect->localToScreenPoint({0.0f, r.yMax() - 4.0f});
        return engine::UiSystem::current().events().pressTargetAt(tip);
    }

    // The index of the garage's car button that `o` belongs to, or -1.
    static int carButtonOf(const engine::Entity* o) {
        const auto& buttons = game::M_CarEconomy::_instance->CarBtns;
        for (; o; o = o->parent()) {
            const auto at =
                std::find_if(buttons.begin(), buttons.end(), [o](const auto& b) { return b.get() == o; });
            if (at != buttons.end()) {
                return static_cast<int>(at - buttons.begin());
            }
        }
        return -1;
    }
};

// "Tap a locked car": the hand points at a locked car of the row, not at the shown car's EQUIP button.
TEST_F(BuyGuidePointerTest, PointsAtALockedCar) {
    ASSERT_NO_FATAL_FAILURE(openGuide());
    ASSERT_TRUE(handShows());
    const int car = carButtonOf(underFinger());
    ASSERT_GE(car, 0) << "the hand points at " << (underFinger() ? underFinger()->name() : "nothing");
    EXPECT_FALSE(game::GameEconomy::shared().vehicles[static_cast<std::size_t>(car)].Unlocked());

    // Tapping where it points is the tap the guide asks for: it ends the guide.
    ASSERT_NO_FATAL_FAILURE(tap("VehicalSelection", game::M_CarEconomy::_instance->CarBtns[car]->name()));
    EXPECT_EQ(prefs().getInt("HideCarTutorial", 0), 1);
}

// With no locked car left to tap, the hand has nothing to point at.
TEST_F(BuyGuidePointerTest, HidesWithoutALockedCar) {
    ASSERT_NO_FATAL_FAILURE(openGuide());
    for (auto& v : game::GameEconomy::shared().vehicles) {
        v.unlocked = true;
    }
    step(2);
    EXPECT_FALSE(handShows());
}

} // namespace
