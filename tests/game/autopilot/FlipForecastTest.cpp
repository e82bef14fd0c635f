#include "game/autopilot/FlipForecast.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using game::BackOrFront;
using game::FlipForecast;

// The counter after `quarters` were marked, `label` pending and the zones `on` switched on.
FlipForecast state(std::array<bool, 4> quarters, BackOrFront label, std::array<bool, 4> on) {
    FlipForecast f;
    f.marks.quarters = quarters;
    f.marks.label = label;
    f.on = on;
    return f;
}

// Driving level: the nose sensor sits in the front zone, its only mark.
const FlipForecast kDriving =
    state({false, true, false, false}, BackOrFront::backFlip, {true, false, true, false});
// A steep ramp's lip pitched the nose into the top zone before take-off.
const FlipForecast kSteepLip =
    state({true, true, false, false}, BackOrFront::frontFlip, {false, true, false, true});
// A turn ran on past level into the top zone and the car settled back: the top quarter stays marked.
const FlipForecast kOvershot =
    state({true, false, false, false}, BackOrFront::frontFlip, {true, false, true, false});

struct TurnCase {
    const char* name;
    FlipForecast before;
    float degrees;
    int front;
    int back;
    std::array<bool, 4> quartersAfter;
};

class FlipForecastTurnTest : public testing::TestWithParam<TurnCase> {};

TEST_P(FlipForecastTurnTest, CountsAsTheCounterWould) {
    const TurnCase& c = GetParam();
    const FlipForecast after = c.before.turned(0.0f, c.degrees);
    EXPECT_EQ(after.front, c.front);
    EXPECT_EQ(after.back, c.back);
    EXPECT_EQ(after.marks.quarters, c.quartersAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, FlipForecastTurnTest,
    testing::Values(
        TurnCase{"NoseDownFromLevel", kDriving, 360.0f, 1, 0, {false, true, false, false}},
        TurnCase{"NoseUpFromLevel", kDriving, -360.0f, 0, 1, {false, true, false, false}},
        TurnCase{"NoseDownShortOfTheTopCountsNothing", kDriving, 200.0f, 0, 0, {false, true, true, true}},
        TurnCase{"NoseDownAfterASteepLipCountsNothing", kSteepLip, 360.0f, 0, 0, {true, true, false, false}},
        TurnCase{"NoseUpAfterASteepLip", kSteepLip, -360.0f, 0, 1, {false, true, false, false}},
        TurnCase{"NoseDownAfterAnOvershoot", kOvershot, 360.0f, 0, 0, {true, true, false, false}},
        TurnCase{"NoseUpAfterAnOvershoot", kOvershot, -360.0f, 0, 1, {false, false, false, false}},
        TurnCase{"TwoNoseDownTurns", kDriving, 720.0f, 2, 0, {false, true, false, false}}),
    [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

struct WayCase {
    const char* name;
    FlipForecast before;
    bool front;
    int way;
    int now;
};

class FlipForecastWayTest : public testing::TestWithParam<WayCase> {};

TEST_P(FlipForecastWayTest, PicksTheTurnThatCountsTheLabel) {
    const WayCase& c = GetParam();
    EXPECT_EQ(c.before.direction(c.front, 0.0f), c.way);
    EXPECT_EQ(c.before.directNow(c.front, 0.0f), c.now);
}

// Where no turn counts the label now, the one that lets the next flight count it.
INSTANTIATE_TEST_SUITE_P(Ways, FlipForecastWayTest,
                         testing::Values(WayCase{"FrontFromLevel", kDriving, true, -1, -1},
                                         WayCase{"BackFromLevel", kDriving, false, 1, 1},
                                         WayCase{"FrontAfterASteepLip", kSteepLip, true, 1, 0},
                                         WayCase{"BackAfterASteepLip", kSteepLip, false, 1, 1},
                                         WayCase{"FrontAfterAnOvershoot", kOvershot, true, 1, 0}),
                         [](const testing::TestParamInfo<WayCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FlipForecastTest, TakeOffPitchCountsTowardTheTurn) {
    // From 40 degrees nose up a nose-down flip to level turns 400 degrees and still counts one.
    const FlipForecast after = kDriving.turned(-40.0f, 400.0f);
    EXPECT_EQ(after.front, 1);
    EXPECT_EQ(after.back, 0);
    EXPECT_EQ(kDriving.direction(true, 40.0f), -1);
}

} // namespace
