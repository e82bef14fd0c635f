#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/util/NumberText.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GameEconomy.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double kLevelClock = 180.0;
// The clock only starts at GO, after the helicopter has flown the car in and the countdown has run.
constexpr double kToGo = 12.0;
// Room after the clock for the end sequence and its screen.
constexpr double kEndScreen = 12.0;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The sanitized build is many times slower; it plays a few levels, the release build all of them.
bool playedHere(int level) {
    return !kSanitized || level == 1 || level == 30;
}

class LevelPlayTest : public testing_support::GameplayFixture {
protected:
    // Every level is played with the car a new player starts with.
    game::LevelResult playOne(int mode, int level) {
        game::Autopilot* pilot = play(mode, level);
        runUntilDone(*pilot, kToGo + kLevelClock + kEndScreen);
        const auto results = pilot->results();
        return results.empty() ? game::LevelResult{} : results.front();
    }
};

class ArcadeLevelTest : public LevelPlayTest, public ::testing::WithParamInterface<int> {};

// The autopilot plays every Arcade level (0 is the tutorial) to its completion screen inside the clock;
// the coins are banked, the road's coins among them, and the level record shows the completion.
TEST_P(ArcadeLevelTest, EndsOnTheCompletionScreen) {
    const int level = GetParam();
    if (!playedHere(level)) {
        GTEST_SKIP() << "the sanitized build plays levels 1 and 30 only";
    }
    const int before = prefs().getInt("M_No_of_Coins", 500);
    const game::LevelResult r = playOne(1, level);
    ASSERT_EQ(r.outcome, "completed")
        << "level " << level << " failed: " << r.reason << " at progress " << r.progress;
    EXPECT_GT(r.clockLeft, 0.0f);
    EXPECT_EQ(r.stars, 3);
    EXPECT_GE(r.creditedCoins, 1025);
    EXPECT_GT(r.levelCoins, 0) << "the car drives through the coins on the road";
    EXPECT_EQ(prefs().getInt("M_No_of_Coins", 500), before + r.creditedCoins + r.levelCoins);
    if (level >= 1) {
        const auto& record = game::GameEconomy::shared().level_details[static_cast<std::size_t>(level - 1)];
        EXPECT_TRUE(record.Completed());
        EXPECT_FLOAT_EQ(record.best_time, r.clockLeft);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ArcadeLevelTest, ::testing::Range(0, 31),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class ChallengeLevelTest : public LevelPlayTest, public ::testing::WithParamInterface<int> {};

// On Challenge levels the autopilot lands the flips the level asks for, in time.
TEST_P(ChallengeLevelTest, MeetsTheTargets) {
    const int level = GetParam();
    if (!playedHere(level)) {
        GTEST_SKIP() << "the sanitized build plays levels 1 and 30 only";
    }
    const auto& record =
        game::GameEconomy::shared().level_details_For_Challenge[static_cast<std::size_t>(level - 1)];
    const game::LevelResult r = playOne(3, level);
    ASSERT_EQ(r.outcome, "completed") << "level " << level << " failed: " << r.reason << " with "
                                      << r.frontFlips << " front and " << r.backFlips << " back flips";
    EXPECT_GE(r.frontFlips, static_cast<float>(record.required_front_flips));
    EXPECT_GE(r.backFlips, static_cast<float>(record.required_back_flips));
    EXPECT_TRUE(record.Completed());
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ChallengeLevelTest, ::testing::Range(1, 31),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class RacingLevelTest : public LevelPlayTest, public ::testing::WithParamInterface<int> {};

// The autopilot beats the opponent to the line on every Racing level; the win is recorded.
TEST_P(RacingLevelTest, BeatsTheOpponent) {
    const int level = GetParam();
    if (!playedHere(level)) {
        GTEST_SKIP() << "the sanitized build plays levels 1 and 30 only";
    }
    const game::LevelResult r = playOne(2, level);
    ASSERT_EQ(r.outcome, "completed")
        << "level " << level << " failed: " << r.reason << " at progress " << r.progress;
    EXPECT_FALSE(r.opponentFinished);
    const auto& record =
        game::GameEconomy::shared().level_details_For_Racing[static_cast<std::size_t>(level - 1)];
    EXPECT_TRUE(record.Completed());
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RacingLevelTest, ::testing::Range(1, 31),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// Nobody drives: the clock runs out, the failure screen shows, and without a checkpoint there is no
// automatic revive.
TEST_F(LevelPlayTest, AnIdleRunFailsOnTimeWithTheFailureScreen) {
    // The last car's tank outlasts the clock.
    game::Autopilot* pilot = play(1, 1, true, 1, 9);
    pilot->idle = true;
    runUntilDone(*pilot, kToGo + kLevelClock + kEndScreen);
    const auto results = pilot->results();
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.front().outcome, "failed");
    EXPECT_EQ(results.front().reason, "time");
    EXPECT_TRUE(game::UIController::Instance()->LevelFailedP->activeInHierarchy());
    EXPECT_EQ(prefs().getInt("deadCount_ForStars", 0), 1);
}

// While the car is driven the speed gauge reads its speed and the boost gauge its boost.
TEST_F(LevelPlayTest, TheGaugesFollowTheCar) {
    play(1, 1);
    for (int i = 0; i < static_cast<int>(kToGo * 60.0) && !game::GameManagerScript::Instance()->gameStart;
         ++i) {
        step();
    }
    simulate(7.0);
    const game::UIController& hud = *game::UIController::Instance();
    const float speed =
        std::abs(game::GameManagerScript::Vehicle->getComponent<engine::VehicleController>()->speedKmh());
    ASSERT_GT(speed, 30.0f) << "the autopilot drives by now";
    EXPECT_NEAR(engine::parseFloat(hud._txt_Speed_MeterTxt->text()).value_or(0.0f), speed, 15.0f);
    EXPECT_GT(hud._img_fillBar->fillAmount, 0.1f);
    EXPECT_GT(hud.nosImage->fillAmount, 0.5f);
}

// The tank runs dry when nobody drives: the world stops with the refill offer up, and the run counts as
// failed for want of fuel.
TEST_F(LevelPlayTest, AnEmptyTankStopsTheLevel) {
    game::Autopilot* pilot = play(1, 30, true, 1, 0);
    pilot->idle = true;
    runUntilDone(*pilot, kLevelClock);
    const auto results = pilot->results();
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.front().outcome, "failed");
    EXPECT_EQ(results.front().reason, "fuel");
    EXPECT_TRUE(game::UIController::Instance()->_panelForRefillFuel->activeInHierarchy());
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 0.0f);
}

// "Next" on the completion screen loads the following level, which the autopilot plays as well.
TEST_F(LevelPlayTest, NextLevelFollowsACompletion) {
    game::Autopilot* pilot = play(1, 1, true, 2);
    runUntilDone(*pilot, 2 * (kToGo + kLevelClock + kEndScreen));
    const auto results = pilot->results();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].level, 1);
    EXPECT_EQ(results[1].level, 2);
    EXPECT_EQ(results[1].outcome, "completed");
}

} // namespace
