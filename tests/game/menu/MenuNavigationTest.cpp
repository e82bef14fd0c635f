#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/menu/M_MenuController.h"
#include "support/MenuSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::M_MenuController;
using Screen = M_MenuController::SelectScreen;

struct Tap {
    const char* under;
    const char* button;
    Screen lands;
};

struct Route {
    const char* name;
    std::vector<Tap> taps;
};

class MenuNavigationTest : public testing_support::MenuSceneFixture,
                           public ::testing::WithParamInterface<Route> {
protected:
    // The panels of the five screens that show now.
    std::vector<Screen> shownScreens() {
        std::vector<Screen> shown;
        const std::pair<engine::Entity*, Screen> panels[] = {
            {menu()._MenuPanel.get(), Screen::menuScreen},
            {menu()._VehicalSelectionPanel.get(), Screen::vehicalSelection},
            {menu()._ShopPanel.get(), Screen::shopScreen},
            {menu()._lvlPanel.get(), Screen::levelScreen},
            {menu()._CharacterSelectionPanel.get(), Screen::characterSelection},
        };
        for (const auto& [panel, screen] : panels) {
            if (panel && panel->activeInHierarchy()) {
                shown.push_back(screen);
            }
        }
        return shown;
    }
};

// Each tap is a finger on the button the player sees; after it the one screen it leads to shows alone.
TEST_P(MenuNavigationTest, EveryTapLandsOnOneScreen) {
    openMenu();
    for (const Tap& t : GetParam().taps) {
        SCOPED_TRACE(std::string(t.under) + "/" + t.button);
        ASSERT_NO_FATAL_FAILURE(tap(t.under, t.button));
        EXPECT_EQ(menu().currentScreen(), t.lands);
        EXPECT_EQ(shownScreens(), std::vector<Screen>{t.lands});
        // The driver screen's canvas is drawn by the camera that draws last, so its buttons show.
        if (t.lands == Screen::characterSelection) {
            const engine::Camera* drawer = menu()._Canvas->worldCamera.get();
            ASSERT_NE(drawer, nullptr);
            for (const engine::Camera* c : engine::Camera::allCameras()) {
                if (c->isActiveAndEnabled()) {
                    EXPECT_LE(c->depth, drawer->depth) << c->entity().name() << " draws over the buttons";
                }
            }
        }
        // The showroom's camera draws only while the garage is up; the level screen keeps the cameras.
        if (t.lands != Screen::levelScreen) {
            EXPECT_EQ(menu()._mainCamera->entity().activeInHierarchy(), t.lands == Screen::vehicalSelection);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Routes, MenuNavigationTest,
    ::testing::Values(
        Route{"ShopDriversAndBack",
              {{"MainMenu", "ShopBtn", Screen::shopScreen},
               {"CharacterOffer", "GoBtn", Screen::characterSelection},
               {"CharacterSelection", "BackBtn", Screen::shopScreen},
               // The shop opened from the driver screen leads back to the garage.
               {"Shop", "BackBtn", Screen::vehicalSelection},
               {"VehicalSelection", "BackBtn", Screen::menuScreen}}},
        Route{"DriversFromTheMenuAndBack",
              {{"MainMenu", "CharactersBtn", Screen::characterSelection},
               {"CharacterSelection", "BackBtn", Screen::menuScreen}}},
        Route{"GarageBack",
              {{"MainMenu", "GarageBtn", Screen::vehicalSelection},
               {"VehicalSelection", "BackBtn", Screen::menuScreen},
               {"MainMenu", "PlayBtn", Screen::vehicalSelection},
               {"VehicalSelection", "BackBtn", Screen::menuScreen}}},
        Route{"LevelsBackToTheMenu",
              {{"MainMenu", "ModesBtn", Screen::levelScreen}, {"ModePanel", "BackBtn", Screen::menuScreen}}},
        Route{"LevelsBackToTheGarageOverAShopTrip",
              {{"MainMenu", "GarageBtn", Screen::vehicalSelection},
               // The garage opens on EQUIP; equipping the car brings up NEXT.
               {"VehicalSelection", "Equip", Screen::vehicalSelection},
               {"VehicalSelection", "Next", Screen::levelScreen},
               {"ModePanel", "ShopBtn", Screen::shopScreen},
               {"Shop", "BackBtn", Screen::levelScreen},
               {"ModePanel", "BackBtn", Screen::vehicalSelection},
               {"VehicalSelection", "BackBtn", Screen::menuScreen}}},
        Route{"ShopFromTheMenuAndBack",
              {{"MainMenu", "ShopBtn", Screen::shopScreen}, {"Shop", "BackBtn", Screen::menuScreen}}}),
    [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

} // namespace

namespace {

struct GuideCase {
    int coins;
    bool shownOnFirstVisit;
};

class BuyCarGuideTest : public testing_support::MenuSceneFixture,
                        public ::testing::WithParamInterface<GuideCase> {};

// The guide shows on one garage visit when the coins cover a car, leaves with the player and stays away.
TEST_P(BuyCarGuideTest, ShowsOnceAndOnlyWhenACarIsWithinReach) {
    prefs().setInt("M_No_of_Coins", GetParam().coins);
    openMenu();
    tap("MainMenu", "GarageBtn");
    EXPECT_EQ(menu().BuyCarTutorial->activeSelf(), GetParam().shownOnFirstVisit);
    tap("VehicalSelection", "BackBtn");
    EXPECT_FALSE(menu().BuyCarTutorial->activeSelf());
    tap("MainMenu", "GarageBtn");
    EXPECT_FALSE(menu().BuyCarTutorial->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Balances, BuyCarGuideTest,
                         ::testing::Values(GuideCase{0, false}, GuideCase{1000000, true}));

} // namespace
