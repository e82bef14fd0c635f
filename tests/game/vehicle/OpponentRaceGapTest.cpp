#include "game/autopilot/Autopilot.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double kRunSeconds = 12.0 + 180.0 + 12.0;

struct Race {
    int level;
    int car;
    float minBehind;
    float maxBehind;
};

// (level, car, metres the opponent is behind at the finish, at least and at most): with the starter car
// or the fastest one and the autopilot at the wheel, an early race is won by a wide margin and a late
// one by a close one.
constexpr Race kRaces[] = {{2, 0, 200.0f, std::numeric_limits<float>::max()},
                           {28, 0, 0.0f, 250.0f},
                           {30, 0, 0.0f, 250.0f},
                           {2, 9, 200.0f, std::numeric_limits<float>::max()},
                           {30, 9, 0.0f, 250.0f}};

class OpponentRaceGapTest : public testing_support::GameplayFixture,
                            public testing::WithParamInterface<Race> {};

TEST_P(OpponentRaceGapTest, EarlyRacesAreWonWideAndLateOnesClose) {
    const Race race = GetParam();
    game::Autopilot* pilot = play(2, race.level, true, 1, race.car);
    runUntilDone(*pilot, kRunSeconds);
    const auto results = pilot->results();
    ASSERT_FALSE(results.empty());
    const game::LevelResult& r = results.front();
    ASSERT_EQ(r.outcome, "completed") << r.reason;
    EXPECT_EQ(r.opponentWrecks, 0);
    const float behind = (1.0f - r.opponentProgress) * r.trackLength;
    EXPECT_GE(behind, race.minBehind);
    EXPECT_LE(behind, race.maxBehind);
}

INSTANTIATE_TEST_SUITE_P(Racing, OpponentRaceGapTest, testing::ValuesIn(kRaces), [](const auto& info) {
    return "Level" + std::to_string(info.param.level) + "Car" + std::to_string(info.param.car);
});

} // namespace
