#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A signed length of time in 100-nanosecond ticks.
class TimeSpan {
public:
    /// Ticks in one second.
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    /// Ticks in one minute.
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    /// Ticks in one hour.
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    /// Ticks in one day.
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    /// A zero length.
    constexpr TimeSpan() = default;
    /// The span of this many ticks.
    static constexpr TimeSpan fromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    /// The span of this many seconds, to the nearest tick; saturates far outside the date range.
    static TimeSpan fromSeconds(double seconds);

    /// Length in ticks.
    constexpr std::int64_t ticks() const { return ticks_; }
    /// Whole days; like the parts below it carries the span's sign.
    int days() const;
    /// Hours past the whole days, -23 to 23.
    int hours() const;
    /// Minutes past the whole hours, -59 to 59.
    int minutes() const;
    /// Seconds past the whole minutes, -59 to 59.
    int seconds() const;
    /// The whole length in seconds.
    double totalSeconds() const;
    /// The whole length in hours.
    double totalHours() const;
    /// The whole length in days.
    double totalDays() const;

    /// Spans order by length.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

} // namespace engine
