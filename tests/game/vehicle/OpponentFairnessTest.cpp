#include "engine/core/Entity.h"
#include "engine/vehicle/VehicleController.h"
#include "game/autopilot/Autopilot.h"
#include "game/level/GameManagerScript.h"
#include "game/vehicle/AiController.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector3;
using game::GameManagerScript;

constexpr double kRunSeconds = 12.0 + 180.0 + 12.0;

struct Race {
    int level;
    int car;
};

// Fast cars on late tracks, where a hair's difference at a ramp's lip decides a landing.
constexpr Race kRaces[] = {{29, 9}, {30, 4}};

struct PlayerRun {
    game::LevelResult result;
    std::vector<Vector3> path;
};

class OpponentFairnessTest : public testing_support::GameplayFixture,
                             public testing::WithParamInterface<Race> {
protected:
    // The race with the opponent held to `paceShare` of the pace the level gives it, from a fresh
    // install each time.
    PlayerRun race(float paceShare) {
        TearDown();
        SetUp();
        const Race r = GetParam();
        game::Autopilot* pilot = play(2, r.level, true, 1, r.car);
        PlayerRun run;
        const engine::Entity* rival = GameManagerScript::Instance()->enemyCar.get();
        if (!pilot || !rival) {
            ADD_FAILURE() << "no race or no opponent";
            return run;
        }
        auto* drive = rival->getComponent<engine::VehicleController>();
        auto* ai = rival->getComponent<game::AiController>();
        drive->maxSpeed *= paceShare;
        ai->_paceKmh = drive->maxSpeed;
        int frame = 0;
        runUntil(
            [&] {
                const GameManagerScript* level = GameManagerScript::Instance();
                const engine::Entity* car = GameManagerScript::Vehicle.get();
                if (level && !level->ended && car && ++frame % 30 == 0) {
                    run.path.push_back(car->transform().position());
                }
                return pilot->finished();
            },
            kRunSeconds);
        const auto results = pilot->results();
        if (!results.empty()) {
            run.result = results.front();
        }
        return run;
    }
};

// The two cars race on separate copies of the track: how fast the opponent goes never moves the
// player's car by a hair, so whether the player crashes or how soon it finishes is its own driving.
TEST_P(OpponentFairnessTest, ThePlayersRunIsTheSameAtAnyOpponentPace) {
    // The first race a process plays differs from those after it, so both compared races follow one.
    race(1.0f);
    const PlayerRun fast = race(1.0f);
    const PlayerRun slow = race(0.8f);
    EXPECT_EQ(fast.result.progress, slow.result.progress);
    EXPECT_EQ(fast.result.clockLeft, slow.result.clockLeft);
    EXPECT_GT(fast.result.opponentProgress, slow.result.opponentProgress) << "the opponent's pace took";
    ASSERT_EQ(fast.path.size(), slow.path.size());
    for (std::size_t i = 0; i < fast.path.size(); ++i) {
        ASSERT_EQ(fast.path[i], slow.path[i]) << "half a second " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Racing, OpponentFairnessTest, testing::ValuesIn(kRaces), [](const auto& info) {
    return "Level" + std::to_string(info.param.level) + "Car" + std::to_string(info.param.car);
});

} // namespace
