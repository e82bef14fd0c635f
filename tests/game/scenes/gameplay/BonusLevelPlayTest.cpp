#include "engine/core/Entity.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/level/BonusLevelRun.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelSetting.h"
#include "game/level/UIController.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using game::GameManagerScript;
using game::ScreenTouch;
using game::UIController;

constexpr double kLevel = 200.0;

class BonusLevelPlayTest : public testing_support::GameplayFixture {
protected:
    static UIController& hud() { return *UIController::Instance(); }
    static GameManagerScript& level() { return *GameManagerScript::Instance(); }

    // Runs until `done` holds or `seconds` have passed; false when they passed.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (long long i = 0; i < static_cast<long long>(seconds * 60.0); ++i) {
            if (done()) {
                return true;
            }
            step();
        }
        return done();
    }

    // Taps the shown button named `name` under `under` as a finger does, once the screen has brought it
    // in and nothing covers it, and lets the tap land.
    void tap(const engine::Entity* under, const char* name) {
        const engine::Button* button = ScreenTouch::buttonNamed(under, name);
        ASSERT_TRUE(button && ScreenTouch::shown(&button->entity())) << "no " << name << " shows";
        const auto target = [button] {
            engine::Vector2 at;
            return ScreenTouch::centreOf(&button->entity(), at)
                       ? engine::UiSystem::current().events().pressTargetAt(at)
                       : nullptr;
        };
        runUntil([&] { return target() == &button->entity(); }, 5.0);
        const engine::Entity* hit = target();
        ASSERT_EQ(hit, &button->entity()) << name << " is covered by " << (hit ? hit->name() : "nothing");
        ASSERT_TRUE(ScreenTouch::tap(button, 1)) << name << " cannot be tapped";
        step(3);
    }

    // The autopilot completes `level` of `mode`; the completion screen is up.
    void complete(int mode, int number) {
        game::Autopilot* pilot = play(mode, number);
        runUntilDone(*pilot, kLevel);
        ASSERT_TRUE(ScreenTouch::shown(hud().LevelCompleteP)) << "level " << number << " not completed";
        // The screen's buttons come up after its entrance.
        simulate(3.0);
    }

    // The scene's bonus level that is switched on, or -1.
    static int shownBonusLevel() {
        const auto& levels = level()._bonuseLevels;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (levels[i] && levels[i]->activeSelf()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

// The completion screens of Arcade levels 5 and 10 offer a bonus level; level 4's does not.
TEST_F(BonusLevelPlayTest, EveryFifthArcadeLevelOffersABonusLevel) {
    struct Case {
        int mode;
        int level;
        bool offered;
    };
    for (const Case c : {Case{1, 4, false}, Case{1, 5, true}, Case{1, 10, true}}) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
        complete(c.mode, c.level);
        const engine::Button* bonus = ScreenTouch::buttonNamed(hud().LevelCompleteP.get(), "BonusLevel");
        ASSERT_TRUE(bonus);
        EXPECT_EQ(ScreenTouch::shown(&bonus->entity()), c.offered);
    }
}

TEST_F(BonusLevelPlayTest, OnlyArcadeLevelsThatAreMultiplesOfFiveOfferOne) {
    struct Case {
        int mode;
        int level;
        bool offered;
    };
    for (const Case c : {Case{1, 0, false}, Case{1, 5, true}, Case{1, 29, false}, Case{1, 30, true},
                         Case{2, 5, false}, Case{3, 10, false}}) {
        EXPECT_EQ(game::BonusLevelRun::offeredAfter(c.mode, c.level), c.offered) << c.mode << "/" << c.level;
    }
}

// From level 5's completion screen the player taps BONUS, sees the bonus intro, taps GO, drives the coin
// track to its line, sees the bonus end with the coins taken, and NEXT goes on to level 6.
TEST_F(BonusLevelPlayTest, ABonusLevelIsPlayedBetweenLevelFiveAndSix) {
    const int coinsBefore = prefs().getInt("M_No_of_Coins", 0);
    complete(1, 5);
    const int coinsAfterLevel = prefs().getInt("M_No_of_Coins", 0);
    ASSERT_GT(coinsAfterLevel, coinsBefore);
    tap(hud().LevelCompleteP.get(), "BonusLevel");
    ASSERT_TRUE(runUntil(
        [] {
            return game::BonusLevelRun::active && GameManagerScript::Instance() &&
                   !GameManagerScript::Instance()->_bonuseLevels.empty();
        },
        5.0));
    step(2);
    EXPECT_EQ(shownBonusLevel(), game::M_StaticPrefStrings::BonuseLevelNo() - 1);
    EXPECT_EQ(engine::Entity::find("Level_5"), nullptr) << "the Arcade track was spawned as well";
    EXPECT_EQ(level()._levelTxt->text(), "Bonus Level ");
    EXPECT_FALSE(hud()._enemySlider->entity().activeSelf());
    EXPECT_EQ(GameManagerScript::_currLevelSelected, 5);

    // The helicopter sets the car down; the intro waits for the player, the countdown with it.
    ASSERT_TRUE(
        runUntil([] { return ScreenTouch::shown(UIController::Instance()->_bonuseLevelPanel); }, 30.0));
    simulate(5.0);
    EXPECT_FALSE(level().gameStart);
    tap(hud()._bonuseLevelPanel.get(), "Go");
    ASSERT_TRUE(runUntil([] { return GameManagerScript::Instance()->gameStart; }, 12.0));
    EXPECT_FALSE(ScreenTouch::shown(hud()._bonuseLevelPanel));

    scene().createObject("Autopilot").addComponent<game::Autopilot>();
    ASSERT_TRUE(runUntil(
        [] { return ScreenTouch::shown(UIController::Instance()->BonuseLevelComplete_Panel); }, kLevel))
        << "the bonus level did not end at its line";
    EXPECT_FALSE(ScreenTouch::shown(hud().LevelCompleteP));
    EXPECT_GT(hud()._LvlCoins, 0);
    EXPECT_EQ(hud().LevelCoins->text(), std::to_string(hud()._LvlCoins));
    EXPECT_EQ(prefs().getInt("M_No_of_Coins", 0), coinsAfterLevel + hud()._LvlCoins)
        << "only the coins picked up are banked";
    EXPECT_EQ(game::M_StaticPrefStrings::BonuseLevelNo(), 2);

    // The car is slowed to a stop on the run-off, as at any finish.
    simulate(3.0);
    const auto* body = GameManagerScript::Vehicle->getComponent<engine::RigidBody>();
    ASSERT_TRUE(body);
    EXPECT_LT(body->velocity().magnitude(), 1.0f);
    EXPECT_GT(GameManagerScript::Vehicle->transform().position().y, 0.0f) << "the car left the track";
    tap(hud().BonuseLevelComplete_Panel.get(), "Next");
    ASSERT_TRUE(runUntil(
        [] {
            return !game::BonusLevelRun::active && GameManagerScript::Instance() &&
                   GameManagerScript::Instance()->_currLevel == 6;
        },
        10.0));
    EXPECT_TRUE(level()._bonuseLevels.empty());
    EXPECT_EQ(level()._levelTxt->text(), "LEVEL 6");
}

struct Exit {
    const char* button;
    bool stillBonus;
};

class BonusLevelExitTest : public BonusLevelPlayTest, public ::testing::WithParamInterface<Exit> {};

// Leaving a bonus level for the menu ends the bonus run; restarting it plays the same bonus level again.
TEST_P(BonusLevelExitTest, TheMenuEndsABonusRunAndARestartReplaysIt) {
    complete(1, 5);
    tap(hud().LevelCompleteP.get(), "BonusLevel");
    ASSERT_TRUE(
        runUntil([] { return ScreenTouch::shown(UIController::Instance()->_bonuseLevelPanel); }, 30.0));
    tap(hud()._bonuseLevelPanel.get(), "Go");
    ASSERT_TRUE(runUntil([] { return GameManagerScript::Instance()->gameStart; }, 12.0));
    tap(hud().PauseButton.get()->parent(), "PauseButton");
    tap(hud().PausePanel.get(), GetParam().button);
    simulate(2.0);
    EXPECT_EQ(game::BonusLevelRun::active, GetParam().stillBonus);
    const GameManagerScript* after = GameManagerScript::Instance();
    EXPECT_EQ(after != nullptr && !after->_bonuseLevels.empty(), GetParam().stillBonus);
}

INSTANTIATE_TEST_SUITE_P(PauseButtons, BonusLevelExitTest,
                         ::testing::Values(Exit{"Menu", false}, Exit{"Restart", true}),
                         [](const ::testing::TestParamInfo<Exit>& info) {
                             return std::string(info.param.button);
                         });

class EachBonusLevelTest : public BonusLevelPlayTest, public ::testing::WithParamInterface<int> {};

// Each of the four bonus levels is the one its stored number picks, can be driven to its line, and
// hands on to the next number, the fourth back to the first.
TEST_P(EachBonusLevelTest, IsDrivenToItsLineAndPassesOnToTheNext) {
    const int number = GetParam();
    game::M_StaticPrefStrings::BonuseLevelNo(number);
    complete(1, 10);
    tap(hud().LevelCompleteP.get(), "BonusLevel");
    ASSERT_TRUE(
        runUntil([] { return ScreenTouch::shown(UIController::Instance()->_bonuseLevelPanel); }, 30.0));
    EXPECT_EQ(shownBonusLevel(), number - 1);
    tap(hud()._bonuseLevelPanel.get(), "Go");
    scene().createObject("Autopilot").addComponent<game::Autopilot>();
    ASSERT_TRUE(runUntil(
        [] { return ScreenTouch::shown(UIController::Instance()->BonuseLevelComplete_Panel); }, kLevel));
    EXPECT_GT(hud()._LvlCoins, 0);
    EXPECT_EQ(game::M_StaticPrefStrings::BonuseLevelNo(), number % game::BonusLevelRun::kCount + 1);
}

INSTANTIATE_TEST_SUITE_P(Numbers, EachBonusLevelTest, ::testing::Values(1, 2, 3, 4));

class StoredBonusNumberTest : public BonusLevelPlayTest, public ::testing::WithParamInterface<int> {};

// A stored bonus number the store kept out of range (below 1, or from a longer list) plays the first bonus
// level and starts the cycle again from there.
TEST_P(StoredBonusNumberTest, OutOfRangePlaysTheFirst) {
    prefs().setInt(game::M_StaticPrefStrings::_BonuseLevel_No, GetParam());
    complete(1, 5);
    tap(hud().LevelCompleteP.get(), "BonusLevel");
    ASSERT_TRUE(
        runUntil([] { return ScreenTouch::shown(UIController::Instance()->_bonuseLevelPanel); }, 30.0));
    EXPECT_EQ(shownBonusLevel(), 0);
    EXPECT_EQ(game::M_StaticPrefStrings::BonuseLevelNo(), 1);
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, StoredBonusNumberTest, ::testing::Values(0, -3, 9));

} // namespace
