#pragma once

#include "engine/util/Clock.h"

namespace engine {

/// A clock that only moves when told to, for tests.
class ManualClock : public Clock {
public:
    /// A clock showing the time given.
    explicit ManualClock(DateTime time = DateTime()) : time_(time) {}

    /// The time last set or advanced to.
    DateTime now() const override { return time_; }
    /// Shows this time from now on.
    void set(DateTime time) { time_ = time; }
    /// Moves the time on by the seconds (negative goes back).
    void advance(double seconds) { time_ = time_.addSeconds(seconds); }

private:
    DateTime time_;
};

} // namespace engine
