/*
 * Drives the daily gift panel of the full menu scene by taps and checks which gift is offered, how
 * often it pays and how the stored day counter moves. A test loads the scene, then sets the last
 * grant in the preferences or moves the manual clock, and opens the panel, which is when the
 * calendar is worked out. The current clock and the screen size are global, so the fixture sets
 * them before the scene loads and puts them back at the end.
 */
#include "game/rewards/DailyRewared.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "engine/util/ManualClock.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/level/SceneManage.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/RewardHandler.h"
#include "game/scenes/menu/MenuScene.h"
#include "support/DataFixture.h"
#include "support/ScopedEconomy.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using game::DailyRewared;

// The real menu scene with a player past the first-run flow, a clock the test moves and a finger.
class DailyRewaredTest : public testing_support::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        for (const char* key : {"GameTutorial", "Level1", "Level2", "ProfileSaved", "CutsceneShow"}) {
            prefs().setInt(key, 1);
        }
        engine::Device::current().setScreenSize(1920, 1080);
        eng().addModule<engine::Input>();
        eng().scenes().registerScene(game::SceneManage::kMenuScene, "MainMenu", game::MenuScene::build);
        engine::Clock::setCurrent(&clock_);
        // A calendar of its own: gift n pays 100 n coins and, on day 7, 3 diamonds.
        for (int n = 1; n <= 7; ++n) {
            economy_.get().daily_Rewards.push_back(
                {"Day " + std::to_string(n), 100 * n, n == 7 ? 3 : 0, 0, ""});
        }
    }
    void TearDown() override {
        // The global clock points at a member of this fixture, so it is cleared before that member
        // is destroyed.
        engine::Clock::setCurrent(nullptr);
        engine::Device::current().setScreenSize(1280, 720);
        DataFixture::TearDown();
    }

    void load() {
        eng().scenes().loadNow(game::SceneManage::kMenuScene);
        simulate(2.0);
    }
    game::M_MenuController& menu() { return *game::M_MenuController::_instance; }
    engine::Entity* panel() { return menu()._dailyRewaredPanel.get(); }
    DailyRewared& daily() { return *panel()->getComponent<DailyRewared>(); }
    bool tap(engine::Entity* under, const char* name) {
        const bool tapped = game::ScreenTouch::tap(game::ScreenTouch::buttonNamed(under, name), 9);
        step(4);
        return tapped;
    }
    // Opens the gift panel from the menu's button, as a player does.
    void open() {
        ASSERT_TRUE(tap(menu()._MenuPanel.get(), "DailyBtn"));
        ASSERT_TRUE(game::ScreenTouch::shown(panel()));
    }
    void close() {
        ASSERT_TRUE(tap(panel(), "Close"));
        EXPECT_FALSE(game::ScreenTouch::shown(panel()));
    }
    // The last grant `hours` ago on calendar day `day`.
    void granted(double hours, int day) {
        // Negative hours put the grant in the future: -5 stores a time five hours ahead of the
        // clock, as if the clock had been set back since.
        prefs().setString("M_time", clock_.now().addSeconds(-hours * 3600.0).cultureText());
        prefs().setInt("M_Day", day);
    }
    int coins() { return prefs().getInt(game::M_StaticPrefStrings::No_of_Coins, 0); }
    // Gifts count from 1 and the list from 0, so gift 7 reads index 6. A number outside the list
    // throws instead of reading past it.
    int giftCoins(int n) {
        return game::GameEconomy::shared().daily_Rewards.at(static_cast<std::size_t>(n - 1)).Coins;
    }

    testing_support::ScopedEconomy economy_;
    engine::ManualClock clock_{*engine::DateTime::fromParts(2026, 3, 2, 10, 0, 0)};
};

// Only whole days count, and they are added to the stored day: 25 hours after day 3 is one day, so
// gift 4. Six plus three days would be 9, which is held at gift 7 and leaves the counter at 1.
// Reaching 7 by a single day leaves it at 0 instead, so the next day offers gift 1. With less than
// a day passed, or a grant in the future, nothing is offered and the counter stays.
TEST_F(DailyRewaredTest, TheCalendarOffersTheGiftOfTheWholeDaysPassed) {
    struct Case {
        const char* name;
        std::optional<double> hoursAgo; // none: no gift ever
        int day;
        int gift; // 0: none offered
        int dayAfter;
    };
    const Case cases[] = {
        {"first gift ever", std::nullopt, 1, 1, 1},
        {"25 hours after gift 3", 25.0, 3, 4, 4},
        {"3 days after gift 6", 72.0, 6, 7, 1},
        {"the day after that overshoot", 24.0, 1, 2, 2},
        {"gift 7 on consecutive days", 24.0, 6, 7, 0},
        {"the day after gift 7", 24.0, 0, 1, 1},
        {"23 hours after a gift", 23.0, 2, 0, 2},
        {"the clock set back before the last gift", -5.0, 2, 0, 2},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one set of preferences, so the grant time and the waiting gift of the
        // previous case are wiped first.
        prefs().setString("M_time", "");
        prefs().setInt("collectRewareddPRef", 0);
        if (c.hoursAgo) {
            granted(*c.hoursAgo, c.day);
        }
        open();
        EXPECT_EQ(daily().rewaredReady(), c.gift != 0);
        // Opening the panel is already the grant: the waiting gift number and the time are stored
        // before any claim. No case here claims, so the number is still there to read.
        if (c.gift != 0) {
            EXPECT_EQ(daily().rewaredNo(), c.gift);
            EXPECT_EQ(prefs().getInt("collectRewareddPRef", 0), c.gift);
            EXPECT_EQ(engine::DateTime::parseCulture(prefs().getString("M_time")), clock_.now());
        }
        // The fallback of 1 also covers a day counter that has not been stored yet, since the
        // first case never writes one.
        EXPECT_EQ(prefs().getInt("M_Day", 1), c.dayAfter);
        EXPECT_EQ(daily().Claimbtn->interactable, c.gift != 0);
        close();
    }
}

TEST_F(DailyRewaredTest, AGiftIsPaidOnceADayWhicheverWayTheClockIsTurned) {
    load();
    const int before = coins();
    open();
    ASSERT_TRUE(tap(panel(), "Claimbtn"));
    EXPECT_EQ(coins(), before + giftCoins(1));
    EXPECT_EQ(prefs().getInt("LastCollectedGift", 0), 1);
    // The fallback of -1 tells a stored 0, meaning the gift has been collected, from a missing
    // key.
    EXPECT_EQ(prefs().getInt("collectRewareddPRef", -1), 0);
    simulate(3.0); // the coins fly and the panel closes
    struct Step {
        const char* name;
        double hours; // the clock moved by this before the panel opens again
        int gift;
    };
    // The moves add up. Measured from the first grant the panel opens at +2, -70, 0 and +24 hours,
    // so only the last step completes a day and offers gift 2.
    const Step steps[] = {
        {"the same day", 2.0, 0},
        {"the clock set back three days", -72.0, 0},
        {"the clock back where it was", 70.0, 0},
        {"a whole day after the gift", 24.0, 2},
    };
    int expected = coins();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        clock_.advance(s.hours * 3600.0);
        open();
        // The product turns the gift number into 0 when nothing is ready, so a number left from an
        // earlier opening does not count.
        EXPECT_EQ(daily().rewaredNo() * (daily().rewaredReady() ? 1 : 0), s.gift);
        // The finger goes for the claim button on the days without a gift too. The coin total is
        // the check, so the result of the tap is not asserted.
        tap(panel(), "Claimbtn");
        expected += s.gift ? giftCoins(s.gift) : 0;
        EXPECT_EQ(coins(), expected);
        simulate(3.0);
        // A paid claim closes the panel by itself, while a step without a gift leaves it up. It
        // has to be closed before the next step can reach the menu's button.
        if (game::ScreenTouch::shown(panel())) {
            close();
        }
    }
}

// The other two calendar rules only move the day counter and offer nothing.
TEST_F(DailyRewaredTest, TheOtherCalendarRulesOnlyCountTheDays) {
    struct Case {
        const char* name;
        int rule;
        double hoursAgo;
        int day;
        int dayAfter;
    };
    // 50 hours are two whole days. Rule 0 still adds just one, from 3 to 4, while rule 1 adds
    // both, from 3 to 5. For rule 1 past the end, 6 plus 3 is 9, and taking off 7 gives day 2.
    const Case cases[] = {
        {"rule 0 adds one day", 0, 50.0, 3, 4},
        {"rule 0 goes back to 1 after 7", 0, 26.0, 7, 1},
        {"rule 1 adds the whole days", 1, 50.0, 3, 5},
        {"rule 1 wraps past 7", 1, 72.0, 6, 2},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rule is set before the panel opens, because opening is what applies it.
        daily().DailyRewardPAttern = c.rule;
        granted(c.hoursAgo, c.day);
        open();
        EXPECT_FALSE(daily().rewaredReady());
        EXPECT_EQ(prefs().getInt("M_Day", 0), c.dayAfter);
        close();
    }
}

TEST_F(DailyRewaredTest, TheDoubleClaimPaysTwiceTheGiftOnce) {
    load();
    const int before = coins();
    open();
    ASSERT_TRUE(tap(panel(), "Claim2Xbtn"));
    // The double button's video has played to its end.
    game::RewardHandler& rewards = *game::RewardHandler::instance;
    // The tap must have marked the waiting video as the double claim before the test reports its
    // end by hand.
    EXPECT_EQ(rewards.rewardedVideoType, game::RewardedVideoType::Claim2Xrewared);
    rewards.RewardedAdCompletedCallback();
    // The second report must add nothing: gift 1 is 100 coins, so the balance rises by 200 and not
    // by 400.
    rewards.RewardedAdCompletedCallback();
    step();
    EXPECT_EQ(coins(), before + 2 * giftCoins(1));
    EXPECT_EQ(daily().txt_rewaredquantity->text(), std::to_string(2 * giftCoins(1)));
    EXPECT_FALSE(daily().Claimbtn->interactable);
    close();
    // The clock has not been moved, so reopening on the same day must offer nothing, and a plain
    // claim must not pay on top of the double one.
    open();
    EXPECT_FALSE(daily().rewaredReady());
    tap(panel(), "Claimbtn");
    EXPECT_EQ(coins(), before + 2 * giftCoins(1));
}

} // namespace
