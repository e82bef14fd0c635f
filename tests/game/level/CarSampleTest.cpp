#include "game/autopilot/Autopilot.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

constexpr double kRunSeconds = 12.0 + 180.0 + 12.0;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

struct Sample {
    int mode;
    int level;
    const char* name;
};

// Loops taken at every car's top speed, and the last level of Arcade and Racing.
constexpr Sample kSamples[] = {
    {1, 8, "ArcadeLoop8"}, {1, 10, "ArcadeTwoLoops10"}, {1, 30, "Arcade30"}, {2, 30, "Racing30"}};

class CarSampleTest : public testing_support::GameplayFixture,
                      public ::testing::WithParamInterface<std::tuple<int, Sample>> {};

// Every car, from the starter to the fastest, finishes the sample with the autopilot holding the gas.
TEST_P(CarSampleTest, EveryCarFinishes) {
    const auto [car, sample] = GetParam();
    if (kSanitized && car != 9) {
        GTEST_SKIP() << "the sanitized build drives the fastest car only";
    }
    game::Autopilot* pilot = play(sample.mode, sample.level, true, 1, car);
    runUntilDone(*pilot, kRunSeconds);
    const auto results = pilot->results();
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.front().outcome, "completed")
        << "car " << car << ": " << results.front().reason << " at progress " << results.front().progress;
}

INSTANTIATE_TEST_SUITE_P(Sweep, CarSampleTest,
                         ::testing::Combine(::testing::Range(0, 10), ::testing::ValuesIn(kSamples)),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).name) + "Car" +
                                    std::to_string(std::get<0>(info.param));
                         });

} // namespace
