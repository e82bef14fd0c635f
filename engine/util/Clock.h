#pragma once

#include "engine/util/DateTime.h"

namespace engine {

/// Source of the current local time, replaceable in tests.
class Clock {
public:
    virtual ~Clock() = default;

    /// The current local time.
    virtual DateTime now() const = 0;

    /// The process-wide clock: the system clock unless setCurrent replaced it.
    static const Clock& current();
    /// Replaces the process-wide clock (it must outlive its use); nullptr restores the system clock.
    static void setCurrent(const Clock* clock);
};

} // namespace engine
