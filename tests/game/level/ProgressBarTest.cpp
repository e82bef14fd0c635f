#include "engine/ui/Slider.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

namespace {

using game::GameManagerScript;

class ProgressBarTest : public testing_support::GameplayFixture,
                        public ::testing::WithParamInterface<std::pair<int, int>> {};

// A real run: both bars are empty on the pad at GO, the player's is full at the finish, and the
// opponent's stands where the opponent is along its own track when the player wins.
TEST_P(ProgressBarTest, EmptyAtThePadFullAtTheFinish) {
    const auto [mode, level] = GetParam();
    game::Autopilot* pilot = play(mode, level);
    GameManagerScript* gm = nullptr;
    for (int i = 0; i < 60 * 30; ++i) {
        gm = GameManagerScript::Instance();
        if (gm && gm->gameStart) {
            break;
        }
        step();
    }
    ASSERT_TRUE(gm && gm->gameStart);
    const game::UIController& hud = *game::UIController::Instance();
    EXPECT_LT(hud._playerSlider->value(), 0.02f);
    if (mode == 2) {
        EXPECT_LT(hud._enemySlider->value(), 0.02f);
    }
    runUntilDone(*pilot, 200.0);
    ASSERT_FALSE(pilot->results().empty());
    const game::LevelResult r = pilot->results().front();
    ASSERT_EQ(r.outcome, "completed") << r.reason;
    EXPECT_FLOAT_EQ(r.progress, 1.0f);
    if (mode == 2) {
        EXPECT_GT(hud._enemySlider->value(), 0.3f) << "the opponent was under way";
        EXPECT_LT(hud._enemySlider->value(), 1.0f) << "and had not finished";
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgressBarTest,
                         ::testing::Values(std::pair{1, 12}, std::pair{2, 5}, std::pair{3, 4}));

} // namespace
