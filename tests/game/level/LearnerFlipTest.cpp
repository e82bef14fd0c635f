#include "game/autopilot/Autopilot.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The drop-in and countdown, the level's clock, and the end screen.
constexpr double kRunSeconds = 204.0;

class LearnerFlipTest : public testing_support::GameplayFixture, public ::testing::WithParamInterface<int> {
protected:
    // Arcade 1 played through the HUD's own buttons, with the rotate button held `hold` seconds on
    // every jump, unwatched; the flights of the run.
    std::vector<game::Flight> learner(float hold) {
        game::Autopilot* pilot = play(1, 1, true, 1, GetParam());
        pilot->holdSeconds = hold;
        runUntilDone(*pilot, kRunSeconds);
        const auto results = pilot->results();
        EXPECT_FALSE(results.empty());
        if (results.empty()) {
            return {};
        }
        EXPECT_EQ(results.front().outcome, "completed") << results.front().reason;
        return results.front().flights;
    }
};

// Off the first level's kickers a one-second press turns one flip the car lands on its wheels, and a
// tap only nudges the pitch: a player learns flips where the game starts.
TEST_P(LearnerFlipTest, ASecondsPressOnTheFirstKickerLandsOneFlip) {
    const auto pressed = learner(1.0f);
    ASSERT_FALSE(pressed.empty());
    const game::Flight& first = pressed.front();
    EXPECT_EQ(first.frontFlips + first.backFlips, 1);
    EXPECT_TRUE(first.upright);
    EXPECT_NEAR(std::fabs(first.turnedDegrees), 360.0f, 30.0f);
    EXPECT_NEAR(first.heldSeconds, 1.0f, 0.05f);

    TearDown();
    SetUp();
    const auto tapped = learner(0.15f);
    ASSERT_FALSE(tapped.empty());
    EXPECT_GT(std::fabs(tapped.front().turnedDegrees), 10.0f);
    EXPECT_LT(std::fabs(tapped.front().turnedDegrees), 90.0f);
    EXPECT_TRUE(tapped.front().upright);
    EXPECT_LT(std::fabs(tapped.front().rateAfterRelease), 0.25f * std::fabs(tapped.front().rateAtRelease));
}

INSTANTIATE_TEST_SUITE_P(Cars, LearnerFlipTest, ::testing::Values(0, 4, 9),
                         [](const auto& info) { return "Car" + std::to_string(info.param); });

} // namespace
