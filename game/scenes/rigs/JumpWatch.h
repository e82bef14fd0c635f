#pragma once

namespace game {

class RigRun;

/// Follows a car through a jump, one physics step at a time: how high it got, how long it flew, how fast
/// it went, and whether it came down on all four wheels the right way up and stayed there.
class JumpWatch {
public:
    /// The car must stay level on all four wheels this long after a flight to count as landed.
    static constexpr double kSettleSeconds = 0.5;
    /// Flights shorter than this are bumps, not jumps.
    static constexpr double kMinFlightSeconds = 0.3;

    /// Takes in the state after one step of `dt` seconds.
    void observe(const RigRun& run, double dt);
    /// True once the car has landed, crashed or fallen off.
    bool finished() const { return landed_ || failed_; }

    /// Highest the car's origin rose above its ride height on flat ground, metres.
    float maxHeight() const { return maxHeight_; }
    /// Seconds with no wheel on the ground.
    double airborneSeconds() const { return airborne_; }
    /// Highest speed along the car, km/h.
    float topSpeedKmh() const { return topSpeed_; }
    /// Whether the car came down and settled after a jump.
    bool landed() const { return landed_; }
    /// Whether the car has left the ground for a real flight.
    bool hasFlown() const { return longestFlight_ >= kMinFlightSeconds; }

private:
    float maxHeight_ = 0.0f;
    double airborne_ = 0.0;
    double flight_ = 0.0;
    double longestFlight_ = 0.0;
    double settled_ = 0.0;
    float topSpeed_ = 0.0f;
    bool landed_ = false;
    bool failed_ = false;
};

} // namespace game
