#pragma once

#include "engine/util/Clock.h"

namespace engine {

/// Another clock's time moved by a fixed number of hours: a player or a test jumps ahead (or back)
/// without touching the system clock.
class OffsetClock : public Clock {
public:
    /// `base` must outlive this clock.
    OffsetClock(const Clock& base, double hours) : base_(base), seconds_(hours * 3600.0) {}

    /// The base clock's time plus the offset.
    DateTime now() const override { return base_.now().addSeconds(seconds_); }

private:
    const Clock& base_;
    double seconds_;
};

} // namespace engine
