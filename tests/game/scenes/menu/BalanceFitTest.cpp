/*
 * Stores a coin balance, opens the menu and taps through to the garage, back and on to the shop,
 * checking on each screen that the coin labels on show fit their text. The balance is stored
 * before the menu opens.
 */
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/data/M_StaticPrefStrings.h"
#include "support/MenuSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BalanceFitTest : public testing_support::MenuSceneFixture, public testing::WithParamInterface<int> {
protected:
    // Every balance label a player sees now must show its whole number.
    void expectWholeBalances(const std::string& where) {
        int seen = 0;
        for (const auto& root : eng().scenes().activeScene()->roots()) {
            for (const engine::Text* text : root->getComponentsInChildren<engine::Text>()) {
                const std::string& name = text->entity().name();
                if ((name != "Amount" && name != "txt_CoinsNo") ||
                    !game::ScreenTouch::shown(&text->entity())) {
                    continue;
                }
                // An "Amount" label counts only directly under "Coins", while "txt_CoinsNo" counts
                // under any parent.
                if (text->entity().parent()->name() != "Coins" && name != "txt_CoinsNo") {
                    continue;
                }
                ++seen;
                EXPECT_TRUE(text->layout().fits) << where << ": \"" << text->text() << "\" is cut off";
            }
        }
        // Without this count, a screen on which no label matched would pass with nothing checked.
        EXPECT_GT(seen, 0) << where << " shows no coin balance";
    }
};

TEST_P(BalanceFitTest, TheWholeCoinBalanceShowsOnTheMenuGarageAndShop) {
    prefs().setInt(game::M_StaticPrefStrings::No_of_Coins, GetParam());
    openMenu();
    expectWholeBalances("menu");
    ASSERT_NO_FATAL_FAILURE(tap("MainMenu", "GarageBtn"));
    expectWholeBalances("garage");
    ASSERT_NO_FATAL_FAILURE(tap("VehicalSelection", "BackBtn"));
    ASSERT_NO_FATAL_FAILURE(tap("MainMenu", "ShopBtn"));
    expectWholeBalances("shop");
}

// Three, seven and eight digits: the last is the widest text the labels must hold.
INSTANTIATE_TEST_SUITE_P(Balances, BalanceFitTest, testing::Values(500, 1000000, 99999999));

} // namespace
