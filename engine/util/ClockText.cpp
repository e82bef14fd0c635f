/*
 * Formats a span as eight characters of clock text, clamping each part so that two digits suffice.
 */
#include "engine/util/ClockText.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string clockText(TimeSpan span) {
    char shown[40];
    std::snprintf(shown, sizeof shown, "%02d:%02d:%02d", std::clamp(span.hours(), 0, 23),
                  std::clamp(span.minutes(), 0, 59), std::clamp(span.seconds(), 0, 59));
    return shown;
}

} // namespace engine
