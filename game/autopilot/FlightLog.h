#pragma once

#include <vector>

namespace engine {
class Entity;
} // namespace engine

namespace game {

/// One time the car left the ground for longer than a bump.
struct Flight {
    /// Seconds with neither wheel of the airborne test on the ground.
    float airSeconds = 0.0f;
    /// How far the car pitched in the air, degrees; positive lifts the nose.
    float turnedDegrees = 0.0f;
    /// Seconds a rotate button was held in the air.
    float heldSeconds = 0.0f;
    /// Pitch rate when the rotate button was last let go and 0.25 s later, degrees/s.
    float rateAtRelease = 0.0f;
    float rateAfterRelease = 0.0f;
    /// Front and back flips the HUD counted during the flight.
    int frontFlips = 0;
    int backFlips = 0;
    /// The car came down within 60 degrees of level, roof up.
    bool upright = false;
};

/// Watches the player's car frame by frame and writes down each flight: a learner's record of what a
/// press did.
class FlightLog {
public:
    /// Flights shorter than this are bumps.
    static constexpr float kMinAirSeconds = 0.3f;

    /// Takes in one frame of `dt` seconds: the car, whether it is airborne, whether a rotate button is
    /// held, and the HUD's flip totals so far.
    void observe(const engine::Entity& car, bool airborne, bool rotating, float front, float back, float dt);
    /// The car was taken off its flight (a wreck and a revive): the flight so far is written down as
    /// not landed.
    void cutShort();
    void clear();
    /// The flights so far; one still in the air when the run ended (a crash on the roof ends it before
    /// the wheels touch) is listed as it stands, not upright.
    std::vector<Flight> flights() const;

private:
    std::vector<Flight> flights_;
    Flight current_;
    bool flying_ = false;
    bool wasRotating_ = false;
    float sinceRelease_ = -1.0f;
    float frontAtTakeOff_ = 0.0f;
    float backAtTakeOff_ = 0.0f;
};

} // namespace game
