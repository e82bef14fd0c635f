/*
 * Checks DateTime and TimeSpan: calendar parts against tick counts, two text formats in both
 * directions, ordering and arithmetic. A tick is 100 nanoseconds, ten million to the second, so
 * the fraction part runs from 0 to 9999999. Building from parts and parsing both return an
 * optional that is empty for bad input. Tests that need a valid time go through a helper that
 * reports a bad one, while the rejection tests look at the optional itself.
 */
#include "engine/util/DateTime.h"

#include <gtest/gtest.h>

#include <string>

using engine::DateTime;
using engine::TimeSpan;

namespace {

DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int fraction = 0) {
    const std::optional<DateTime> time =
        DateTime::fromParts(year, month, day, hour, minute, second, fraction);
    EXPECT_TRUE(time.has_value()) << year << "-" << month << "-" << day;
    // Falls back to the default time, so that bad parts fail the expectation above without reading
    // an empty optional.
    return time.value_or(DateTime());
}

} // namespace

// The cases take both ends of the range, a leap day with a fraction of a single tick, and the last
// second of a year, where being one tick out would carry into many parts at once.
TEST(DateTime, PartsComeBackFromTheTickCount) {
    const struct {
        int year, month, day, hour, minute, second, fraction;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0},         {2024, 2, 29, 12, 30, 45, 1},        {2026, 12, 23, 16, 5, 9, 0},
        {1999, 12, 31, 23, 59, 59, 0}, {9999, 12, 31, 23, 59, 59, 9999999},
    };
    for (const auto& c : cases) {
        const DateTime time = at(c.year, c.month, c.day, c.hour, c.minute, c.second, c.fraction);
        EXPECT_EQ(time.year(), c.year);
        EXPECT_EQ(time.month(), c.month);
        EXPECT_EQ(time.day(), c.day);
        EXPECT_EQ(time.hour(), c.hour);
        EXPECT_EQ(time.minute(), c.minute);
        EXPECT_EQ(time.second(), c.second);
        EXPECT_EQ(time.fractionTicks(), c.fraction);
    }
    // The last tick of the year 9999 is the upper limit that addSeconds clamps to.
    EXPECT_EQ(at(9999, 12, 31, 23, 59, 59, 9999999).ticks(), DateTime::kMaxTicks);
}

TEST(DateTime, RejectsPartsOutsideTheCalendar) {
    // 2023 is not divisible by 4, and 1900 is divisible by 100 but not by 400, so neither has a 29
    // February. 2000 is divisible by 400 and has one.
    EXPECT_FALSE(DateTime::fromParts(2023, 2, 29));
    EXPECT_FALSE(DateTime::fromParts(1900, 2, 29));
    EXPECT_TRUE(DateTime::fromParts(2000, 2, 29));
    EXPECT_FALSE(DateTime::fromParts(2026, 4, 31));
    EXPECT_FALSE(DateTime::fromParts(0, 1, 1));
    EXPECT_FALSE(DateTime::fromParts(10000, 1, 1));
    EXPECT_FALSE(DateTime::fromParts(2026, 0, 1));
    EXPECT_FALSE(DateTime::fromParts(2026, 1, 0));
    // Here and in the next three lines, each value is the first one past its range: hour 24,
    // minute 60, second 60 and a fraction of a whole second.
    EXPECT_FALSE(DateTime::fromParts(2026, 1, 1, 24));
    EXPECT_FALSE(DateTime::fromParts(2026, 1, 1, 0, 60));
    EXPECT_FALSE(DateTime::fromParts(2026, 1, 1, 0, 0, 60));
    EXPECT_FALSE(DateTime::fromParts(2026, 1, 1, 0, 0, 0, 10000000));
    EXPECT_FALSE(DateTime::fromParts(2026, 1, 1, -1));
}

// Seven digits give one decimal place per power of ten down to a single tick, so nothing is lost:
// a fraction of 1234567 ticks is written as .1234567.
TEST(DateTime, RoundTripTextHasSevenFractionDigitsAndReadsBack) {
    const std::pair<DateTime, const char*> cases[] = {
        {at(2026, 12, 23, 16, 5, 9), "2026-12-23T16:05:09.0000000"},
        {at(2026, 1, 2, 3, 4, 5, 1234567), "2026-01-02T03:04:05.1234567"},
        {at(1, 1, 1), "0001-01-01T00:00:00.0000000"},
        {at(9999, 12, 31, 23, 59, 59, 9999999), "9999-12-31T23:59:59.9999999"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(time.roundTripText(), text);
        EXPECT_EQ(DateTime::parseRoundTrip(text), time) << text;
    }
}

// Hour 0 is written as 12 AM, hour 12 as 12 PM and hour 16 as 4 PM. Month, day and hour have no
// leading zero, while minutes and seconds have two digits.
TEST(DateTime, CultureTextUsesTheTwelveHourClockAndReadsBack) {
    const std::pair<DateTime, const char*> cases[] = {
        {at(2026, 12, 23, 16, 5, 9), "12/23/2026 4:05:09 PM"},
        {at(2026, 1, 2, 0, 0, 0), "1/2/2026 12:00:00 AM"},
        {at(2026, 1, 2, 12, 0, 0), "1/2/2026 12:00:00 PM"},
        {at(2026, 1, 2, 1, 2, 3), "1/2/2026 1:02:03 AM"},
        {at(2026, 7, 4, 23, 59, 59), "7/4/2026 11:59:59 PM"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(time.cultureText(), text);
        EXPECT_EQ(DateTime::parseCulture(text), time) << text;
    }
    // The fraction is dropped, so this text reads back exactly for whole seconds only. That is why
    // this value is checked apart from the table.
    EXPECT_EQ(at(2026, 1, 2, 3, 4, 5, 999).cultureText(), "1/2/2026 3:04:05 AM");
}

// The parser accepts just the 27-character layout with in-range parts. Fields have a fixed width,
// the separators must match, and spaces, zone suffixes and signs are refused. "+026" has the right
// width for a year, so a width check alone would let it through.
TEST(DateTime, MalformedRoundTripTextGivesNothing) {
    for (const char* text : {
             "",
             "2026-12-23",
             "2026-13-01T00:00:00.0000000",
             "2026-02-30T00:00:00.0000000",
             "2026-12-23T25:00:00.0000000",
             "2026-12-23T16:60:00.0000000",
             "2026-12-23T16:05:60.0000000",
             "0000-01-01T00:00:00.0000000",
             "2026-1-23T16:05:09.0000000",
             "2026-12-23 16:05:09.0000000",
             "2026-12-23T16:05:09.000000",
             "2026-12-23T16:05:09.00000000",
             "2026-12-23T16:05:09.0000000Z",
             "2026-12-23T16:05:09.000000x",
             " 2026-12-23T16:05:09.0000000",
             "+026-12-23T16:05:09.0000000",
             "2026/12/23T16:05:09.0000000",
         }) {
        EXPECT_EQ(DateTime::parseRoundTrip(text), std::nullopt) << "'" << text << "'";
    }
}

// The hour must be 1 to 12, so both 13 PM and 0 AM fail. The marker must be in capitals, the year
// needs four digits, minutes need two, and there is one space between the parts and none at the
// end.
TEST(DateTime, MalformedCultureTextGivesNothing) {
    for (const char* text : {
             "",
             "13/1/2026 1:00:00 PM",
             "2/30/2026 1:00:00 PM",
             "2/29/2025 1:00:00 PM",
             "12/23/2026 13:05:09 PM",
             "12/23/2026 0:05:09 AM",
             "12/23/2026 4:05:09",
             "12/23/2026 4:05:09 pm",
             "12/23/2026 4:05:09 XM",
             "12/23/26 4:05:09 PM",
             "12/23/2026 4:5:09 PM",
             "12/23/2026 4:05:09 PM ",
             "123/1/2026 4:05:09 PM",
             "12/23/2026  4:05:09 PM",
             "12-23-2026 4:05:09 PM",
         }) {
        EXPECT_EQ(DateTime::parseCulture(text), std::nullopt) << "'" << text << "'";
    }
}

TEST(DateTime, EveryTruncationOfValidTextGivesNothing) {
    const std::string roundTrip = "2026-12-23T16:05:09.1234567";
    const std::string culture = "12/23/2026 4:05:09 PM";
    // Stops one short of the full length, which is the valid text. A cut inside the fraction, such
    // as .123456, must fail too and not be read as a shorter fraction.
    for (size_t length = 0; length < roundTrip.size(); ++length) {
        EXPECT_EQ(DateTime::parseRoundTrip(roundTrip.substr(0, length)), std::nullopt) << length;
    }
    for (size_t length = 0; length < culture.size(); ++length) {
        EXPECT_EQ(DateTime::parseCulture(culture.substr(0, length)), std::nullopt) << length;
    }
}

TEST(DateTime, AddingSecondsCrossesDayMonthAndYearAndClampsAtTheEnds) {
    const DateTime newYearsEve = at(2026, 12, 31, 23, 59, 59);
    EXPECT_EQ(newYearsEve.addSeconds(1), at(2027, 1, 1));
    // 2024 is a leap year, so the second before 1 March falls on 29 February.
    EXPECT_EQ(at(2024, 3, 1).addSeconds(-1), at(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(newYearsEve.addSeconds(0.5), at(2026, 12, 31, 23, 59, 59, 5000000));
    // 2027 has 365 days, so this lands on the same date and time a year later.
    EXPECT_EQ(newYearsEve.addSeconds(86400.0 * 365), at(2027, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime().addSeconds(-1), DateTime());
    // 1e12 seconds is more than 31,000 years, far past the end of the calendar, so the result
    // stops at the last tick.
    EXPECT_EQ(at(9999, 12, 31).addSeconds(1e12).ticks(), DateTime::kMaxTicks);
}

TEST(DateTime, OrdersByTimeAndSubtractsToASpan) {
    const DateTime earlier = at(2026, 3, 1, 22, 0, 0);
    const DateTime later = at(2026, 3, 3, 0, 30, 15);
    EXPECT_LT(earlier, later);
    EXPECT_GT(later, earlier);
    EXPECT_EQ(at(2026, 3, 1, 22), earlier);

    const TimeSpan span = later - earlier;
    // From 22:00 on the 1st to 00:30:15 on the 3rd is 26 hours, 30 minutes and 15 seconds. The
    // parts show what is left after the larger units, here 1 day and 2 hours, while the total is
    // 86400 + 7200 + 1800 + 15 = 95415.
    EXPECT_EQ(span.days(), 1);
    EXPECT_EQ(span.hours(), 2);
    EXPECT_EQ(span.minutes(), 30);
    EXPECT_EQ(span.seconds(), 15);
    EXPECT_DOUBLE_EQ(span.totalSeconds(), 95415);
    EXPECT_EQ((earlier - later).totalSeconds(), -95415);
}

TEST(TimeSpan, PartsCarryTheSignAndTotalsKeepFractions) {
    // 86400 + 7200 + 180 + 4.5 seconds. The half second shows up in the totals but not in the
    // whole seconds part.
    const TimeSpan span = TimeSpan::fromSeconds(93784.5);
    EXPECT_EQ(span.days(), 1);
    EXPECT_EQ(span.hours(), 2);
    EXPECT_EQ(span.minutes(), 3);
    EXPECT_EQ(span.seconds(), 4);
    EXPECT_DOUBLE_EQ(span.totalSeconds(), 93784.5);
    EXPECT_DOUBLE_EQ(span.totalHours(), 93784.5 / 3600);
    EXPECT_DOUBLE_EQ(span.totalDays(), 93784.5 / 86400);

    const TimeSpan back = TimeSpan::fromSeconds(-93784);
    // The parts round towards zero and each carries the minus sign, so the days are -1 and not -2.
    EXPECT_EQ(back.days(), -1);
    EXPECT_EQ(back.hours(), -2);
    EXPECT_EQ(back.minutes(), -3);
    EXPECT_EQ(back.seconds(), -4);
    EXPECT_LT(back, TimeSpan());
}

TEST(TimeSpan, FromSecondsRoundsToTheNearestTick) {
    EXPECT_EQ(TimeSpan::fromSeconds(1e-7).ticks(), 1);
    EXPECT_EQ(TimeSpan::fromSeconds(0.26e-7).ticks(), 0);
    // This is -1.6 ticks; cutting off the fraction would give -1 where rounding gives -2.
    EXPECT_EQ(TimeSpan::fromSeconds(-1.6e-7).ticks(), -2);
    // The value is far beyond a 64-bit tick count, so it must end as a large positive number and
    // not wrap round.
    EXPECT_GT(TimeSpan::fromSeconds(1e300).ticks(), DateTime::kMaxTicks);
}
