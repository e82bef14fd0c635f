#include "engine/platform/Preferences.h"
#include "game/ads/ConsentScript.h"
#include "game/autopilot/FirstRunAutopilot.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/level/FlowManager.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/DailyRewared.h"
#include "game/rewards/TreasureManager.h"
#include "game/rewards/TreasureReveal.h"
#include "game/scenes/LevelLauncher.h"
#include "support/CardLog.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using game::M_MenuController;

// Headless frames a whole first run may take: the intro, the tutorial and each level with its loading
// bars fit many times over.
constexpr long long kFrameBudget = 60LL * 60 * 20;

// A fresh install played from launch by the first-run autopilot, watched frame by frame.
class FirstRunTest : public testing_support::GameplayFixture {
protected:
    struct Run {
        std::vector<std::string> scenes;
        std::vector<M_MenuController::SelectScreen> screens;
        bool consentShown = false;
        bool profileShown = false;
    };

    Run play(int levels) {
        game::LevelLauncher::requested.reset();
        eng().scenes().loadNow(0);
        auto& pilot = scene().createObject("Autopilot").addComponent<game::FirstRunAutopilot>();
        pilot.levelsToPlay = levels;
        pilot_ = &pilot;
        Run run;
        for (long long frame = 0; frame < kFrameBudget && !pilot.finished(); ++frame) {
            step();
            const std::string name = eng().scenes().activeSceneName();
            if (run.scenes.empty() || run.scenes.back() != name) {
                run.scenes.push_back(name);
            }
            if (const M_MenuController* menu = M_MenuController::_instance.get()) {
                if (run.screens.empty() || run.screens.back() != menu->currentScreen()) {
                    run.screens.push_back(menu->currentScreen());
                }
            }
            run.consentShown = run.consentShown || engine::Entity::find("ConsentDialog");
            run.profileShown = run.profileShown || engine::Entity::find("ProfilePanel");
        }
        return run;
    }

    // The coins a new player ends with: the starter top-up, every coin picked up on the road and every
    // completion credit, less what the garage took.
    int expectedCoins(int spent) const {
        int coins = game::FlowManager::kStarterCoins - spent;
        for (const game::LevelResult& r : pilot_->results()) {
            coins += r.levelCoins + r.creditedCoins;
        }
        // A fresh install's first daily gift, claimed once home.
        EXPECT_EQ(game::DailyRewared::claims, 1);
        coins += game::GameEconomy::shared().daily_Rewards.at(0).Coins;
        return coins;
    }

    static std::vector<int> levelsCompleted(const std::vector<game::LevelResult>& results) {
        std::vector<int> out;
        for (const game::LevelResult& r : results) {
            EXPECT_EQ(r.mode, 1) << "level " << r.level;
            if (r.outcome == "completed") {
                out.push_back(r.level);
            }
        }
        return out;
    }

    game::FirstRunAutopilot* pilot_ = nullptr;
};

// Consent, splash, loading and intro lead into the tutorial; back in the menu the profile is filled in
// and level 1 is picked in the level selection; the first-run flow then starts level 2 by itself, and
// after it the player is home on the main menu.
TEST_F(FirstRunTest, FreshInstallPlaysTheTutorialAndTwoArcadeLevelsAndEndsOnTheMainMenu) {
    const Run run = play(2);
    ASSERT_TRUE(pilot_->finished());
    EXPECT_EQ(pilot_->levelsWon(), 2);

    const std::vector<std::string> visit{"StartUp", "MainMenu", "Gameplay"};
    std::vector<std::string> scenes;
    for (int i = 0; i < 3; ++i) {
        scenes.insert(scenes.end(), visit.begin(), visit.end());
    }
    scenes.insert(scenes.end(), {"StartUp", "MainMenu"});
    EXPECT_EQ(run.scenes, scenes) << "tutorial, level 1 and level 2, each from a fresh start-up scene";

    using Screen = M_MenuController::SelectScreen;
    const auto passed = [&run](Screen s) {
        return std::find(run.screens.begin(), run.screens.end(), s) != run.screens.end();
    };
    EXPECT_TRUE(passed(Screen::vehicalSelection)) << "the saved profile leads to the garage";
    EXPECT_TRUE(passed(Screen::levelScreen));
    ASSERT_NE(M_MenuController::_instance.get(), nullptr);
    EXPECT_EQ(M_MenuController::_instance->currentScreen(), Screen::menuScreen);

    EXPECT_TRUE(run.consentShown);
    EXPECT_FALSE(game::ConsentScript::showConsent());
    EXPECT_TRUE(game::ConsentScript::getuserconsent());
    EXPECT_TRUE(run.profileShown);
    EXPECT_EQ(prefs().getInt("ProfileSaved", 0), 1);
    EXPECT_EQ(prefs().getString("Name", ""), "pilot");
    for (const char* seenOnce : {"SplashSeen", "GameTutorial", "Level1", "Level2"}) {
        EXPECT_EQ(prefs().getInt(seenOnce, 0), 1) << seenOnce;
    }

    EXPECT_EQ(levelsCompleted(pilot_->results()), (std::vector<int>{0, 1, 2}));
    const auto& records = game::GameEconomy::shared().level_details;
    ASSERT_GE(records.size(), 3u);
    EXPECT_TRUE(records[0].Completed());
    EXPECT_TRUE(records[1].Completed());
    EXPECT_FALSE(records[2].Completed());

    EXPECT_EQ(pilot_->carsBought(), 0) << "the second car costs more than a new player has before level 2";
    EXPECT_EQ(prefs().getInt(game::M_StaticPrefStrings::No_of_Coins, 0), expectedCoins(0));
    // Each end screen credits the diamond it shows; the tutorial has none.
    EXPECT_EQ(prefs().getInt(game::M_StaticPrefStrings::No_Of_Diamond, 0), 2);
}

// On the way to level 3 the coins cover the second car: it is bought in the garage, and the levels go on
// with the car already driven.
TEST_F(FirstRunTest, BuysTheNextCarOnceTheCoinsCoverIt) {
    play(3);
    ASSERT_TRUE(pilot_->finished());
    EXPECT_EQ(levelsCompleted(pilot_->results()), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(pilot_->carsBought(), 1);
    const auto& cars = game::GameEconomy::shared().vehicles;
    ASSERT_GE(cars.size(), 2u);
    EXPECT_TRUE(cars[1].Unlocked());
    EXPECT_FALSE(cars[1].Equipped());
    EXPECT_TRUE(cars[0].Equipped());
    EXPECT_EQ(prefs().getInt(game::M_StaticPrefStrings::No_of_Coins, 0), expectedCoins(cars[1].Coins_To_Buy));
    EXPECT_EQ(M_MenuController::_instance->currentScreen(), M_MenuController::SelectScreen::menuScreen);
}

// The Common chest of level 1 is opened at home and its cards are tapped out on the chest; the first
// daily gift is claimed; the stores hold what the cards showed.
TEST_F(FirstRunTest, AFreshInstallOpensItsFirstChestAndClaimsTheFirstGift) {
    play(2);
    ASSERT_TRUE(pilot_->finished());
    const auto log = testing_support::CardLog::read();
    EXPECT_EQ(game::TreasureReveal::cardsRevealed, 3);
    EXPECT_EQ(log.cards, 3);
    EXPECT_EQ(prefs().getInt("GetCoins", 0), log.coins);
    for (const auto& [key, n] : log.keys) {
        EXPECT_EQ(prefs().getInt(key, 0), n) << key;
    }
    const game::TreasureManager* chests = game::TreasureManager::instance.get();
    ASSERT_TRUE(chests);
    EXPECT_EQ(chests->slotKinds(), (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(prefs().getInt("MainSlot", -1), 0);
    EXPECT_EQ(prefs().getInt("Opening", -1), 0);
    EXPECT_EQ(game::DailyRewared::claims, 1);
    EXPECT_EQ(prefs().getInt("LastCollectedGift", 0), 1);
    EXPECT_EQ(prefs().getInt("M_Day", 0), 1);
}

} // namespace
