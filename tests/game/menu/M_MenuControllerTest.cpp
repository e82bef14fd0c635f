/*
 * Runs the real menu scene and checks its controller: screen changes, cameras, popups, vibration,
 * reward cooldown, resolution, tablet layout and tutorials. SetUp stores the flags of a returning
 * player, registers the menu and an empty gameplay scene and installs a clock that moves only by
 * hand. load() then builds the menu and runs its first frame, so preferences, static entry flags
 * and device overrides have to be set before it. Two kinds of time are in play: simulate() drives
 * delays and animations, while the manual clock drives the daily cooldown. Device and economy are
 * shared, so tests that change them put the old values back.
 */
#include "game/menu/M_MenuController.h"

#include "engine/core/Entity.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/util/Clock.h"
#include "engine/util/ManualClock.h"
#include "game/data/GameEconomy.h"
#include "game/level/SceneManage.h"
#include "game/scenes/menu/MenuScene.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::M_MenuController;
using Screen = M_MenuController::SelectScreen;

// The real menu scene between stand-ins for start-up and gameplay, with a player past the first-run
// flow and the intro so the menu is left alone.
class MenuControllerTest : public testing_support::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Without these marks the first-run flow or the introduction would take over the menu and
        // change screens during a test.
        for (const char* key : {"GameTutorial", "Level1", "Level2", "ProfileSaved", "CutsceneShow"}) {
            prefs().setInt(key, 1);
        }
        eng().scenes().registerScene(game::SceneManage::kMenuScene, "MainMenu", game::MenuScene::build);
        // Gameplay only has to be loadable, so its builder does nothing. The test of the play
        // button reads just the scene name.
        eng().scenes().registerScene(game::SceneManage::kGameplayScene, "Gameplay", [](engine::Scene&) {});
        engine::Clock::setCurrent(&clock_);
    }
    void TearDown() override {
        // The global clock points at a member of this fixture, so it is reset before the fixture
        // goes away and nothing can read a destroyed clock.
        engine::Clock::setCurrent(nullptr);
        DataFixture::TearDown();
    }

    // Each call builds the menu again, so a reference from an earlier load must not be used
    // afterwards.
    M_MenuController& load() {
        eng().scenes().loadNow(game::SceneManage::kMenuScene);
        step();
        return menu();
    }
    M_MenuController& menu() { return *M_MenuController::_instance; }
    // A reference that is not set counts as off. Only the object's own state is read, so a
    // switched-off parent makes no difference.
    static bool on(const engine::Ref<engine::Entity>& o) { return o && o->activeSelf(); }
    engine::Entity* panelOf(Screen s) {
        switch (s) {
        case Screen::menuScreen:
            return menu()._MenuPanel.get();
        case Screen::vehicalSelection:
            return menu()._VehicalSelectionPanel.get();
        case Screen::shopScreen:
            return menu()._ShopPanel.get();
        case Screen::levelScreen:
            return menu()._lvlPanel.get();
        // The driver stage has no panel among those listed here, so the result is null and callers
        // must be ready for it.
        case Screen::characterSelection:
            break;
        }
        return nullptr;
    }

    // Starts at a fixed moment, so texts and cooldowns do not depend on when the tests are run.
    engine::ManualClock clock_{*engine::DateTime::fromParts(2026, 12, 23, 12, 0, 0)};
};

TEST_F(MenuControllerTest, StartsOnTheMainMenuAndBackGoesThereToo) {
    M_MenuController& m = load();
    // A missing picture only leaves a line in the log, so the log is searched for it.
    EXPECT_FALSE(logContains("No UI sprite")) << "every picture the menu names is painted";
    EXPECT_EQ(m.currentScreen(), Screen::menuScreen);
    EXPECT_EQ(m.previousScreen(), Screen::menuScreen);
    // Going back from the main menu has no earlier screen to return to, so it must end on the menu
    // again and not on an empty view.
    m.BackBtn(m._MenuPanel.get());
    simulate(0.6);
    EXPECT_EQ(m.currentScreen(), Screen::menuScreen);
    EXPECT_TRUE(on(m._MenuPanel));
    EXPECT_FALSE(on(m._ShopPanel));
}

TEST_F(MenuControllerTest, TwoPressesWithinHalfASecondRunBothSwitchesInOrder) {
    M_MenuController& m = load();
    m.ChangeScreen(Screen::shopScreen);
    // A switch takes effect half a second after the press. The second press comes at 0.2 seconds
    // and is due at 0.7, so the check at 0.55 falls between the two and the one at 0.75 after
    // both.
    simulate(0.2);
    m.ChangeScreen(Screen::levelScreen);
    simulate(0.35);
    // The first switch has run and shows the shop; the second is still due.
    EXPECT_TRUE(on(m._ShopPanel));
    EXPECT_FALSE(on(m._MenuPanel));
    simulate(0.2);
    EXPECT_TRUE(on(m._lvlPanel));
    EXPECT_FALSE(on(m._ShopPanel));
    EXPECT_EQ(m.currentScreen(), Screen::levelScreen);
    // The previous screen is the shop, although it was visible only briefly, because the switches
    // run one after the other and neither replaces the other.
    EXPECT_EQ(m.previousScreen(), Screen::shopScreen);
}

TEST_F(MenuControllerTest, ShopBackButtonFollowsWhereTheShopWasOpenedFrom) {
    struct Case {
        Screen from;
        Screen back;
    };
    // from                         the shop's back button leads to
    for (const Case c :
         {Case{Screen::characterSelection, Screen::vehicalSelection},
          Case{Screen::vehicalSelection, Screen::vehicalSelection},
          Case{Screen::levelScreen, Screen::levelScreen}, Case{Screen::menuScreen, Screen::menuScreen}}) {
        // Each case starts from a fresh menu, so the way back cannot come from the case before it.
        M_MenuController& m = load();
        m.ChangeScreen(c.from);
        simulate(0.6);
        // For the driver screen the panel passed here is null, and the shop must open all the
        // same.
        m.ShopScreenBtn(panelOf(c.from));
        simulate(0.6);
        ASSERT_EQ(m.currentScreen(), Screen::shopScreen);
        m.ShopScreen_backBtn(m._ShopPanel.get());
        simulate(0.6);
        // Coming from the drivers, the shop leads back to the vehicles. The other three origins
        // lead back to themselves.
        EXPECT_EQ(m.currentScreen(), c.back) << M_MenuController::screenName(c.from);
        if (engine::Entity* panel = panelOf(c.back)) {
            EXPECT_TRUE(panel->activeSelf());
        }
    }
}

TEST_F(MenuControllerTest, ScreensSwitchCamerasAndCanvasMode) {
    M_MenuController& m = load();
    m.ChangeScreen(Screen::vehicalSelection);
    // No time passes between the call and these checks: cameras change at once, while panels wait
    // for the delayed switch.
    EXPECT_TRUE(m._mainCamera->entity().activeSelf());
    EXPECT_FALSE(m._MenuBg_camera->entity().activeSelf());
    m.ChangeScreen(Screen::characterSelection);
    EXPECT_FALSE(m._mainCamera->entity().activeSelf());
    EXPECT_EQ(m._Canvas->renderMode, engine::Canvas::RenderMode::ScreenSpaceCamera);
    // The driver stage's camera draws over the background's, so the canvas is drawn with it.
    ASSERT_TRUE(m._characterCamera);
    EXPECT_EQ(m._Canvas->worldCamera.get(), m._characterCamera.get());
    // The background is still given a moment to go. On the way back to the menu it must return
    // without delay.
    simulate(0.2);
    EXPECT_FALSE(on(m._MainMenuBg));
    m.ChangeScreen(Screen::menuScreen);
    EXPECT_EQ(m._Canvas->renderMode, engine::Canvas::RenderMode::ScreenSpaceOverlay);
    EXPECT_TRUE(on(m._MainMenuBg));
}

TEST_F(MenuControllerTest, VibrationMissingCountsAsOnAndToggles) {
    M_MenuController& m = load();
    // No vibration value has been stored yet, so this is the state of a new player.
    EXPECT_TRUE(on(m.img_vibrationOn));
    EXPECT_TRUE(on(m._vibrationOnTxt));
    EXPECT_FALSE(on(m.img_vibrationOff));
    m.ToggleVibrateOnOff();
    // The default of -1 tells a stored 0 from a missing value, so the check proves that the toggle
    // really wrote something.
    EXPECT_EQ(prefs().getInt("M_Vibration", -1), 0);
    EXPECT_FALSE(on(m.img_vibrationOn));
    EXPECT_TRUE(on(m._vibrationOffTxt));
    m.ToggleVibrateOnOff();
    EXPECT_EQ(prefs().getInt("M_Vibration", -1), 1);
    EXPECT_TRUE(on(m.img_vibrationOn));
}

TEST_F(MenuControllerTest, DoubleBalancesCooldownRunsForADayAfterTheReward) {
    // A missing or unreadable stored time counts as long ago: no ticker.
    for (const char* stored : {"", "yesterday-ish"}) {
        // The empty text stores nothing, which covers the missing value. The other one is stored
        // and cannot be read as a time.
        if (*stored) {
            prefs().setString("DoubleAllCoinsTime", stored);
        }
        M_MenuController& m = load();
        EXPECT_FALSE(m.doubleCoinsCooling()) << stored;
        EXPECT_GT(m.daysSinceDoubleCoins(), 0.0) << stored;
    }
    M_MenuController& m = load();
    m.DoubleCoinsRewardedCompleteSuccess();
    // The time is taken from the replaceable clock and kept as text in the clock's own format.
    EXPECT_EQ(prefs().getString("DoubleAllCoinsTime", ""), clock_.now().cultureText());
    EXPECT_TRUE(m.doubleCoinsCooling());
    EXPECT_EQ(m.DoubleCoinsTimerText->text(), "24:00:00");
    // A day has 86400 seconds, so one remains after this step. The 1.1 simulated seconds only give
    // the ticker a chance to rewrite its text; they do not move the manual clock.
    clock_.advance(86399.0);
    simulate(1.1);
    EXPECT_EQ(m.DoubleCoinsTimerText->text(), "00:00:01");
    EXPECT_TRUE(m.doubleCoinsCooling());
    // With the last second gone the cooldown ends and the text is emptied, so it does not stay at
    // zero.
    clock_.advance(1.0);
    simulate(1.1);
    EXPECT_FALSE(m.doubleCoinsCooling());
    EXPECT_EQ(m.DoubleCoinsTimerText->text(), "");
}

TEST_F(MenuControllerTest, ResolutionHeightFollowsMemory) {
    struct Case {
        int memoryMB;
        int height;
    };
    // The pairs sit on the borders: 1536 MB still gets 576 lines and 1537 gets 720, 2560 still
    // gets 720 and 2561 gets 900.
    for (const Case c :
         {Case{1024, 576}, Case{1536, 576}, Case{1537, 720}, Case{2560, 720}, Case{2561, 900}}) {
        EXPECT_EQ(M_MenuController::resolutionHeightForMemory(c.memoryMB), c.height) << c.memoryMB;
    }
}

// The rule only ever lowers a screen taller than the memory's height, keeping its shape, and leaves full
// screen alone; it never enlarges a window.
TEST_F(MenuControllerTest, ResolutionByMemoryOnlyLowersTheScreen) {
    struct Case {
        int screenWidth;
        int screenHeight;
        int memoryMB;
        int requestedWidth; // 0: no request
        int requestedHeight;
    };
    engine::Device& device = engine::Device::current();
    // The device is shared by the whole process, so the old memory size is kept to be restored at
    // the end.
    const int memoryBefore = device.totalMemoryMB();
    for (const Case c :
         {Case{1280, 720, 1024, 1024, 576}, Case{1280, 720, 2048, 0, 0}, Case{1280, 720, 8192, 0, 0},
          Case{1920, 1080, 8192, 1600, 900}, Case{2400, 1080, 2048, 1600, 720}}) {
        SCOPED_TRACE(std::to_string(c.screenHeight) + " high, " + std::to_string(c.memoryMB) + " MB");
        device.setScreenSize(c.screenWidth, c.screenHeight);
        device.overrideTotalMemoryMB(c.memoryMB);
        // Throws away a request left by an earlier load, so the one read after load() belongs to
        // this case.
        device.takeResolutionRequest();
        load();
        const auto request = device.takeResolutionRequest();
        // The width follows the height in proportion: 1920 by 1080 lowered to 900 lines gives 1920
        // * 900 / 1080 = 1600. A 720-line screen with 2048 MB is already at its limit and asks for
        // nothing.
        ASSERT_EQ(request.has_value(), c.requestedWidth > 0);
        if (request) {
            EXPECT_EQ(request->width, c.requestedWidth);
            EXPECT_EQ(request->height, c.requestedHeight);
            EXPECT_FALSE(request->fullscreen);
        }
    }
    device.setScreenSize(1280, 720);
    device.overrideTotalMemoryMB(memoryBefore);
}

TEST_F(MenuControllerTest, AnIpadGetsTheWidthMatchedCanvasOnEveryActivation) {
    engine::Device& device = engine::Device::current();
    // Kept as a copy, because the override below replaces the device's model name.
    const std::string model = device.model();
    for (const char* name : {"Desktop PC", "iPad Pro (12.9-inch)"}) {
        device.overrideModel(name);
        M_MenuController& m = load();
        simulate(1.5); // the play button slides home first
        const bool ipad = std::string(name).find("iPad") != std::string::npos;
        const auto* scaler = m._Canvas->entity().getComponent<engine::CanvasScale>();
        // Compares two truth values, so the desktop pass also proves that an ordinary device does
        // not get the tablet setting.
        EXPECT_EQ(scaler->matchWidthOrHeight == 0.0f, ipad) << name;
        const engine::Vector3 tablet = m.iPad_Pos_and_scale.front();
        EXPECT_EQ(m._rect_playBtn->anchoredPosition3D() == tablet, ipad) << name;
        if (ipad) {
            // The button is moved away on purpose. Only a repositioning when the controller is
            // enabled again can bring it back to the tablet place.
            m._rect_playBtn->setAnchoredPosition({0.0f, 0.0f});
            m.setEnabled(false);
            m.setEnabled(true);
            EXPECT_EQ(m._rect_playBtn->anchoredPosition3D(), tablet);
        }
    }
    device.overrideModel(model);
}

TEST_F(MenuControllerTest, ClosingThePopupRestoresTheBackgroundItHid) {
    for (const bool visibleAtOpen : {true, false}) {
        M_MenuController& m = load();
        // Both starting states are tried, because a popup that simply showed the background on
        // closing would pass the first case and fail the second.
        m._MainMenuBg->setActive(visibleAtOpen);
        m.OpenPopup("Not Enough Coins");
        EXPECT_TRUE(m._PopupPanel->entity().activeSelf());
        EXPECT_EQ(m._PopupPanel->entity().child(0)->child(0)->getComponent<engine::Text>()->text(),
                  "Not Enough Coins");
        m.ClosePopup();
        EXPECT_EQ(m._MainMenuBg->activeSelf(), visibleAtOpen) << visibleAtOpen;
        // The background returns at once, but the panel stays active until its closing animation
        // has run for popUp_speed seconds.
        simulate(m.popUp_speed + 0.1f);
        EXPECT_FALSE(m._PopupPanel->entity().activeSelf());
    }
}

TEST_F(MenuControllerTest, PlayingShowsTheLoadingBarThenLoadsTheLevel) {
    M_MenuController& m = load();
    m.LetsPlayBtn();
    EXPECT_TRUE(on(m.LoadingPanel2));
    EXPECT_FALSE(on(m._MenuPanel));
    // Loading takes three seconds. At 2.9 the menu must still be the active scene, and at 3.1 the
    // level has replaced it.
    simulate(2.9);
    EXPECT_EQ(eng().scenes().activeSceneName(), "MainMenu");
    simulate(0.2);
    // The controller belonged to the menu scene that has just been left, so only the scene name is
    // read from here on.
    EXPECT_EQ(eng().scenes().activeSceneName(), "Gameplay");
}

TEST_F(MenuControllerTest, BuyCarTutorialShowsOnceAndHidesForGood) {
    M_MenuController& m = load();
    m.showBuyCarTutorial();
    EXPECT_TRUE(on(m.BuyCarTutorial));
    simulate(6.5);
    EXPECT_TRUE(on(m.CarTutorialPart1));
    // Hiding also stores a lasting mark. It is this mark, not the hidden panel, that makes the
    // next request to show the tutorial end with a log line.
    m.hideBuyCarTutorial();
    simulate(1.1);
    EXPECT_FALSE(on(m.BuyCarTutorial));
    EXPECT_EQ(prefs().getInt("HideCarTutorial", 0), 1);
    simulate(4.0);
    EXPECT_FALSE(on(m.CarTutorialPart2)); // a part still waiting at the hide never runs
    m.showBuyCarTutorial();
    EXPECT_FALSE(on(m.BuyCarTutorial));
    EXPECT_TRUE(logContains("Tutorial Over"));
}

TEST_F(MenuControllerTest, BalancePillsFollowTheStoredBalances) {
    prefs().setInt("M_No_of_Coins", 120);
    M_MenuController& m = load();
    // The pill is found by name below the menu panel, and the null check stops the test before the
    // amount text is looked up in it.
    engine::Entity* coins = m._MenuPanel->findDescendant("Coins");
    ASSERT_NE(coins, nullptr);
    const engine::Text* amount = coins->findChild("Amount")->getComponent<engine::Text>();
    EXPECT_EQ(amount->text(), "120");
    // Nothing tells the menu about this write, so it has to notice the new balance by itself
    // within 0.3 seconds.
    prefs().setInt("M_No_of_Coins", 4620); // a reward or the first-run top-up
    simulate(0.3);
    EXPECT_EQ(amount->text(), "4,620"); // as the shop writes balances
}

TEST_F(MenuControllerTest, EntryFlagsOpenTheirScreenInsteadOfTheMainMenu) {
    struct Case {
        bool* flag;
        Screen opens;
        bool clearedAtOnce;
    };
    // flag                                          screen at the first frame     cleared
    for (const Case c : {Case{&M_MenuController::NextLvl, Screen::levelScreen, true},
                         Case{&M_MenuController::Move_CharacterSelection, Screen::characterSelection, true},
                         Case{&M_MenuController::ChallengeModeUnlockScreen, Screen::levelScreen, true}}) {
        *c.flag = true;
        // The flags are static, so they carry a wish across the scene change. They are set before
        // the load because the first frame reads them.
        M_MenuController& m = load();
        EXPECT_EQ(m.currentScreen(), c.opens);
        // A flag that stayed set would open the same screen again on the next visit to the menu.
        EXPECT_EQ(*c.flag, !c.clearedAtOnce);
    }
    EXPECT_EQ(prefs().getInt("ChallengeMode_Unlocked", 0), 1)
        << "the level screen's start opens every mode again over the tutorial's mark";

    // The vehicle tutorial keeps its flag until a level is chosen, and only while the second car is locked.
    game::GameEconomy& economy = game::GameEconomy::shared();
    // The economy is shared, so the vehicle list is copied and put back at the end of the test.
    const auto vehicles = economy.vehicles;
    // Two default records are enough: the second one is locked, which is the condition for the
    // vehicle tutorial.
    economy.vehicles.assign(2, game::Vehicles{});
    M_MenuController::Move_VehicalSelection = true;
    M_MenuController& m = load();
    EXPECT_EQ(m.currentScreen(), Screen::vehicalSelection);
    // The way back is hidden so that the player cannot leave the tutorial halfway.
    EXPECT_FALSE(on(m._vechialSelectionBackBtn));
    EXPECT_TRUE(M_MenuController::Move_VehicalSelection);
    // Once the second car is owned, the flag no longer leads to the vehicles and the menu starts
    // on its main screen.
    economy.vehicles[1].unlocked = true;
    EXPECT_EQ(load().currentScreen(), Screen::menuScreen);
    economy.vehicles = vehicles;
}

} // namespace
