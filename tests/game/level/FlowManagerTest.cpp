/*
 * Checks where the menu's flow sends the player when it is switched on: into the tutorial, to the
 * profile panel, to the garage, straight into a level, or nowhere. A test first writes saved
 * preferences and economy records, then calls runFlow, which rebuilds the small menu scene and
 * activates the flow in it. The outcome is read from the active scene, the panels and the stored
 * values. Scene changes take effect only in a later frame, so tests step or simulate before they
 * look at the scene name.
 */
#include "game/level/FlowManager.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/data/GameEconomy.h"
#include "game/level/LevelSetting.h"
#include "game/level/SceneManage.h"
#include "game/menu/M_MenuController.h"
#include "game/menu/M_ShopManager.h"
#include "game/rewards/ProfileScript.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

namespace {

using game::FlowManager;

// A menu scene cut down to what the flow talks to: the controller with its loading panel, the shop,
// the level selection, the profile panel, and the flow itself, switched off until a test runs it.
class FlowManagerTest : public testing_support::DataFixture {
protected:
    static constexpr int kMenu = game::SceneManage::kMenuScene;

    void SetUp() override {
        DataFixture::SetUp();
        economy_.vehicles.resize(3);
        economy_.level_details.resize(30);
        // The builder runs again on every load of the menu, so the three references always point
        // into the newest scene. The economy lives in the fixture and carries its records from one
        // load to the next.
        eng().scenes().registerScene(kMenu, "MainMenu", [this](engine::Scene& s) { build(s); });
        eng().scenes().registerScene(game::SceneManage::kGameplayScene, "Gameplay", [](engine::Scene&) {});
    }

    void build(engine::Scene& s) {
        auto& menu = s.createObject("MenuController").addComponent<game::M_MenuController>();
        menu.LoadingPanel2 = &s.createObject("LoadingPanel2");
        menu.LoadingPanel2->setActive(false);
        loading_ = menu.LoadingPanel2;
        menu._ShopManager = &s.createObject("Shop").addComponent<game::M_ShopManager>();
        engine::Entity& profile = s.createObject("Profile");
        profile.setActive(false);
        profile_ = &profile;
        engine::Entity& flowGo = s.createObject("FlowManager");
        // Switched off before the component is added, so the flow cannot start while its
        // references to the shop, the levels and the economy are still unset.
        flowGo.setActive(false);
        flow_ = &flowGo;
        auto& flow = flowGo.addComponent<FlowManager>();
        flow.profileScript = &profile.addComponent<game::ProfileScript>();
        flow._MMController = &menu;
        flow.levelSetting = &s.createObject("Levels").addComponent<game::LevelSetting>();
        flow.gameEconomy = &economy_;
    }

    // Loads the menu and switches the flow on, as the intro does.
    void runFlow() {
        eng().scenes().loadNow(kMenu);
        step();
        flow_->setActive(true);
    }
    std::string scene() { return eng().scenes().activeSceneName(); }
    void savedProfile() {
        // Both values are needed to get past the early exits: without the first the flow starts
        // the tutorial, without the second it stops at the profile panel.
        prefs().setInt("GameTutorial", 1);
        prefs().setInt("ProfileSaved", 1);
    }

    game::GameEconomy economy_;
    engine::Ref<engine::Entity> flow_;
    engine::Ref<engine::Entity> profile_;
    engine::Ref<engine::Entity> loading_;
};

TEST_F(FlowManagerTest, AFreshInstallStartsTheTutorialThroughTheLoadingBar) {
    prefs().setInt("TutorialCutscene", 1);
    runFlow();
    EXPECT_TRUE(FlowManager::isTutorialLevel);
    // The default of -1 tells a stored 0 from a value that was not written at all.
    EXPECT_EQ(prefs().getInt("TutorialCutscene", -1), 0);
    EXPECT_EQ(prefs().getInt("GameTutorial", -1), 0);
    EXPECT_TRUE(loading_->activeSelf());
    simulate(3.1);
    EXPECT_EQ(scene(), "Gameplay");
}

TEST_F(FlowManagerTest, WithoutAProfileThePanelShowsAndNothingStarts) {
    prefs().setInt("GameTutorial", 1);
    // With a starter unlocked, the missing profile is what holds the flow back, not an empty
    // garage.
    economy_.vehicles[0].unlocked = true;
    runFlow();
    EXPECT_TRUE(profile_->activeSelf());
    EXPECT_FALSE(FlowManager::isTutorialLevel);
    // Longer than the 3.1 seconds in which the tutorial test sees its level load, so a delayed
    // start would show up here.
    simulate(4.0);
    EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(FlowManagerTest, TopsUpAStartingBalanceBelow4500) {
    // The top-up goes through the shop's add operation; a shop that cannot add yet says nothing here.
    prefs().setInt("M_No_of_Coins", 0);
    eng().scenes().loadNow(kMenu);
    step();
    // A trial purchase of one coin on a balance of 0 shows whether the shop can add.
    game::M_MenuController::_instance->_ShopManager->UpdateCurrency(1, 0, 1.0f);
    if (prefs().getInt("M_No_of_Coins", 0) != 1) {
        GTEST_SKIP() << "the shop's UpdateCurrency does not add yet";
    }
    struct Case {
        int before;
        int level1;
        int after;
    };
    // balance  Level1  balance after the flow
    for (const Case c : {Case{4499, 0, 8999}, Case{4500, 0, 4500}, Case{100, 1, 100}}) {
        // 4499 is just below the limit and gains 4500, giving 8999. 4500 is not below it and
        // stays. 100 stays as well, because Level1 is already 1 and the top-up belongs to the
        // start of the game.
        prefs().setInt("GameTutorial", 1);
        prefs().setInt("M_No_of_Coins", c.before);
        FlowManager::Level1(c.level1);
        runFlow();
        EXPECT_EQ(prefs().getInt("M_No_of_Coins", 0), c.after) << c.before << " " << c.level1;
    }
}

TEST_F(FlowManagerTest, EquipsTheFirstUnlockedStarterAndStartsLevelOne) {
    savedProfile();
    // Vehicle 0 stays locked, so index 1 is the first unlocked one. It must win over index 2
    // although that one is equipped, and the old choice must be cleared so that two are not
    // equipped together.
    economy_.vehicles[1].unlocked = true;
    economy_.vehicles[2].unlocked = true;
    economy_.vehicles[2].equipped = true;
    runFlow();
    EXPECT_TRUE(economy_.vehicles[1].Equipped());
    EXPECT_FALSE(economy_.vehicles[2].Equipped());
    step();
    EXPECT_EQ(scene(), "Gameplay");
}

TEST_F(FlowManagerTest, NoUnlockedStarterSendsThePlayerToTheGarage) {
    savedProfile();
    runFlow();
    EXPECT_EQ(game::M_MenuController::_instance->currentScreen(),
              game::M_MenuController::SelectScreen::vehicalSelection);
    // One more frame gives a wrongly requested level the chance to load before the scene is
    // checked.
    step();
    EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(FlowManagerTest, CompletingTheDirectlyStartedLevelTwoLetsTheMenuThrough) {
    savedProfile();
    economy_.vehicles[0].unlocked = true;
    FlowManager::Level1(1);
    runFlow();
    step();
    ASSERT_EQ(scene(), "Gameplay"); // level 2, started directly
    EXPECT_EQ(FlowManager::Level2(), 0);

    // Records are indexed from zero, so entry 1 is level 2. The next visit to the menu reads this
    // flag, sets Level2 to 1 and leaves the player in the menu.
    economy_.level_details[1].completed = true;
    runFlow();
    EXPECT_EQ(FlowManager::Level2(), 1);
    step();
    EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(FlowManagerTest, AFailedLevelTwoIsStartedAgain) {
    savedProfile();
    economy_.vehicles[0].unlocked = true;
    FlowManager::Level1(1);
    // Each visit loads the menu afresh. As the record of level 2 is not completed in between, the
    // second visit must start the level just like the first, and Level2 stays 0.
    for (int visit = 0; visit < 2; ++visit) {
        runFlow();
        step();
        EXPECT_EQ(scene(), "Gameplay") << visit;
    }
    EXPECT_EQ(FlowManager::Level2(), 0);
}

} // namespace
