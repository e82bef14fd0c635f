#pragma once

#include "engine/util/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A calendar date and time of day without a zone, 0001-01-01 to 9999-12-31, in 100-ns ticks.
class DateTime {
public:
    /// Ticks of the last representable moment, 9999-12-31T23:59:59.9999999.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    /// Midnight of 0001-01-01.
    constexpr DateTime() = default;
    /// The moment with these parts; nullopt if any part is out of range (month 13, Feb 30, hour 24).
    static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int fractionTicks = 0);

    /// Year, 1 to 9999.
    int year() const;
    /// Month, 1 to 12.
    int month() const;
    /// Day of the month, from 1.
    int day() const;
    /// Hour, 0 to 23.
    int hour() const;
    /// Minute, 0 to 59.
    int minute() const;
    /// Second, 0 to 59.
    int second() const;
    /// Ticks past the whole second, 0 to 9,999,999.
    int fractionTicks() const;
    /// Ticks since 0001-01-01 midnight.
    std::int64_t ticks() const { return ticks_; }

    /// This moment moved by the seconds (negative goes back), clamped to the representable range.
    DateTime addSeconds(double seconds) const;
    /// The time from other to this moment.
    TimeSpan operator-(const DateTime& other) const;
    /// Moments order by time.
    constexpr auto operator<=>(const DateTime&) const = default;

    /// Round-trip text "2026-12-23T16:05:09.0000000".
    std::string roundTripText() const;
    /// Reads exactly the round-trip form; nullopt for anything else.
    static std::optional<DateTime> parseRoundTrip(std::string_view text);
    /// Device culture text "12/23/2026 4:05:09 PM"; the fraction of a second is dropped.
    std::string cultureText() const;
    /// Reads exactly the device culture form; nullopt for anything else.
    static std::optional<DateTime> parseCulture(std::string_view text);

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

} // namespace engine
