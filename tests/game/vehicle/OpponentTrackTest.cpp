#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "game/level/GameManagerScript.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/FuelSystem.h"
#include "game/vehicle/HealthScript.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

namespace {

using game::GameManagerScript;

// Every Racing level, with its loops, long gaps (some right after the start), mega ramps, launch gaps,
// presses, pulsing barriers and crash machines, raced with nobody at the player's controls: the
// opponent drives its own copy to the finish at its pace without once rolling over, falling, being put
// back or crushed.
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
    // Nobody drives the player's car, so its fuel runs out on the long tracks: refilled, as after the
    // video.
    const auto fuels = engine::findObjectsOfType<game::FuelSystem>();
    for (int i = 0; i < 150 * 60 && !ai->_LvlComplete; ++i) {
        step();
        for (game::FuelSystem* fuel : fuels) {
            if (fuel->_fuel_finished) {
                fuel->SuccessRefill();
            }
        }
    }
    EXPECT_TRUE(ai->_LvlComplete);
    EXPECT_EQ(health->wrecks, 0);
}

INSTANTIATE_TEST_SUITE_P(Racing, OpponentTrackTest, testing::Range(1, 31));

} // namespace
