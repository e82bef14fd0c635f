/*
 * Converts between a signed 64-bit tick count and seconds, hours or days. The part getters use
 * integer division, which truncates toward zero, so each part keeps the span's sign: -90 s reads
 * as minutes -1 and seconds -30.
 */
#include "engine/util/TimeSpan.h"

#include <cassert>
#include <cmath>

namespace engine {
namespace {

// Beyond +-2^62 ticks (about 14,600 years) a span means nothing to a calendar; clamping there keeps the
// double-to-integer conversion defined.
constexpr double kMaxTicks = 4.611686018427387904e18;

} // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) {
    assert(!std::isnan(seconds));
    const double ticks = seconds * static_cast<double>(kTicksPerSecond);
    // The negated comparison also catches infinities, and NaN where asserts are compiled out, so
    // none of them reaches llround. copysign keeps the direction of the span when it is clamped.
    if (!(std::fabs(ticks) < kMaxTicks)) {
        return TimeSpan(static_cast<std::int64_t>(std::copysign(kMaxTicks, ticks)));
    }
    return TimeSpan(std::llround(ticks));
}

int TimeSpan::days() const {
    return static_cast<int>(ticks_ / kTicksPerDay);
}

int TimeSpan::hours() const {
    return static_cast<int>(ticks_ / kTicksPerHour % 24);
}

int TimeSpan::minutes() const {
    return static_cast<int>(ticks_ / kTicksPerMinute % 60);
}

int TimeSpan::seconds() const {
    return static_cast<int>(ticks_ / kTicksPerSecond % 60);
}

double TimeSpan::totalSeconds() const {
    return static_cast<double>(ticks_) / static_cast<double>(kTicksPerSecond);
}

double TimeSpan::totalHours() const {
    return static_cast<double>(ticks_) / static_cast<double>(kTicksPerHour);
}

double TimeSpan::totalDays() const {
    return static_cast<double>(ticks_) / static_cast<double>(kTicksPerDay);
}

} // namespace engine
