#include "engine/util/SystemClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::now() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const std::time_t seconds = wholeSeconds.count();
    std::tm local{};
    // libstdc++ 12 has no time zone database; localtime_r is the thread-safe way to local time.
    localtime_r(&seconds, &local);
    const auto fraction = std::chrono::duration_cast<Ticks>(sinceEpoch - wholeSeconds).count();
    // tm_sec reaches 60 on a leap second, which DateTime cannot hold.
    const std::optional<DateTime> now =
        DateTime::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(fraction));
    return now.value_or(DateTime());
}

} // namespace engine
