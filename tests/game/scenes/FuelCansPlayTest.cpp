#include "engine/core/FindObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/hazards/FuelCan.h"
#include "game/level/GameManagerScript.h"
#include "game/vehicle/FuelSystem.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using game::FuelCan;

class FuelCansPlayTest : public testing_support::GameplayFixture {
protected:
    static std::vector<FuelCan*> cans(bool includeOff) {
        return engine::findObjectsOfType<FuelCan>(includeOff);
    }
};

// Every can that stays stands just over a road, none floats over a gap, and the opponent's copy of a
// Racing track carries none.
TEST_F(FuelCansPlayTest, CansSettleOntoTheRoadOfTheirPatch) {
    struct Case {
        int mode;
        int level;
    };
    for (const Case c : {Case{1, 4}, Case{1, 12}, Case{2, 9}}) {
        SCOPED_TRACE(c.level);
        play(c.mode, c.level, false);
        step(2);
        const auto shown = cans(false);
        EXPECT_GE(shown.size(), 5u);
        EXPECT_LT(shown.size(), cans(true).size()) << "some patches have no road under their centre";
        for (const FuelCan* can : shown) {
            engine::RaycastHit hit;
            ASSERT_TRUE(engine::Physics::raycast(can->transform().position(), engine::Vector3::down(), hit,
                                                 5.0f, engine::Physics::kDefaultRaycastLayers,
                                                 engine::TriggerHits::Ignore));
            EXPECT_EQ(hit.collider->entity().name(), "Road");
            EXPECT_NEAR(hit.distance, FuelCan::kLift, 0.05f);
        }
        const engine::Entity* enemy = game::GameManagerScript::Instance()->enemyTrack.get();
        for (const FuelCan* can : cans(true)) {
            for (const engine::Entity* e = &can->entity(); enemy && e; e = e->parent()) {
                EXPECT_NE(e, enemy) << "a can on the opponent's track";
            }
        }
    }
}

// Driven as a player drives, the car picks cans up: each fills the tank again.
TEST_F(FuelCansPlayTest, DrivingThroughACanFillsTheTank) {
    game::Autopilot* pilot = play(1, 3);
    const game::FuelSystem* fuel = nullptr;
    bool refilled = false;
    float lowest = 1e9f;
    for (int frame = 0; frame < 60 * 90 && !refilled; ++frame) {
        step();
        fuel = game::FuelSystem::_instance.get();
        const game::GameManagerScript* level = game::GameManagerScript::Instance();
        if (!fuel || !level || !level->gameStart) {
            continue;
        }
        lowest = std::min(lowest, fuel->fuelLeft());
        refilled = fuel->fuelLeft() > lowest;
    }
    ASSERT_TRUE(fuel);
    EXPECT_TRUE(refilled) << "no can refilled the tank; lowest " << lowest;
    EXPECT_LT(lowest, fuel->Fuel_time);
    EXPECT_FLOAT_EQ(fuel->fuelLeft(), fuel->Fuel_time);
    // Driving the road's middle, the car takes the cans beside it wherever it is on the road, not in the
    // air over a jump.
    runUntilDone(*pilot, 200.0);
    ASSERT_EQ(pilot->results().front().outcome, "completed");
    const auto all = cans(true);
    const auto taken = std::count_if(all.begin(), all.end(), [](const FuelCan* c) { return c->collected(); });
    const auto left =
        std::count_if(all.begin(), all.end(), [](const FuelCan* c) { return c->entity().activeSelf(); });
    EXPECT_GT(taken, 3 * left) << taken << " cans taken, " << left << " left on the road";
}

} // namespace
