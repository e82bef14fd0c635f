#pragma once

#include "engine/util/Clock.h"

namespace engine {

/// The operating system's wall clock in the local time zone.
class SystemClock : public Clock {
public:
    /// The current local time from the system clock.
    DateTime now() const override;
};

} // namespace engine
