#include "engine/core/Entity.h"
#include "game/level/GameManagerScript.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/HealthScript.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

namespace {

using game::GameManagerScript;

// Racing levels with loops, gaps, mega ramps and a launch gap, raced with nobody at the player's
// controls: the opponent drives its own copy to the finish at its pace without once rolling over,
// falling or being put back.
class OpponentTrackTest : public testing_support::GameplayFixture, public testing::WithParamInterface<int> {};

TEST_P(OpponentTrackTest, FinishesItsTrackWithoutAWreck) {
    play(2, GetParam(), false);
    GameManagerScript* level = GameManagerScript::Instance();
    ASSERT_NE(level, nullptr);
    const engine::Entity* opponent = level->enemyCar.get();
    ASSERT_NE(opponent, nullptr);
    const auto* ai = opponent->getComponent<game::AiController>();
    const auto* health = opponent->getComponent<game::HealthScript>();
    ASSERT_NE(ai, nullptr);
    ASSERT_NE(health, nullptr);
    for (int i = 0; i < 120 * 60 && !ai->_LvlComplete; ++i) {
        step();
    }
    EXPECT_TRUE(ai->_LvlComplete);
    EXPECT_EQ(health->wrecks, 0);
}

INSTANTIATE_TEST_SUITE_P(Racing, OpponentTrackTest, testing::Values(10, 15, 16, 20, 28));

} // namespace
