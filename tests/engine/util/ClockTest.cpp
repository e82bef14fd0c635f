/*
 * Checks that the current clock can be replaced by a hand-driven one and put back, and that the
 * system clock gives local time.
 */
#include "engine/util/Clock.h"
#include "engine/util/ManualClock.h"
#include "engine/util/SystemClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace engine;

TEST(Clock, CurrentCanBeReplacedAndRestored) {
    ManualClock manual(*DateTime::fromParts(2026, 12, 23, 16, 5, 9));
    Clock::setCurrent(&manual);
    EXPECT_EQ(Clock::current().now(), *DateTime::fromParts(2026, 12, 23, 16, 5, 9));

    manual.advance(90);
    EXPECT_EQ(Clock::current().now(), *DateTime::fromParts(2026, 12, 23, 16, 6, 39));
    manual.set(*DateTime::fromParts(2027, 1, 1));
    EXPECT_EQ(Clock::current().now(), *DateTime::fromParts(2027, 1, 1));

    // Null brings back the system clock. This has to happen before manual goes out of scope,
    // because the current clock refers to it.
    Clock::setCurrent(nullptr);
    EXPECT_NE(dynamic_cast<const SystemClock*>(&Clock::current()), nullptr);
}

TEST(Clock, SystemClockAgreesWithTheCLibraryLocalTime) {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm counts years from 1900 and months from 0. Its seconds can reach 60 in a leap second,
    // which fromParts refuses, hence the limit of 59.
    const DateTime expected = *DateTime::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                   local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));

    const double apart = (SystemClock().now() - expected).totalSeconds();
    EXPECT_GE(apart, 0);
    EXPECT_LT(apart, 5);
}
