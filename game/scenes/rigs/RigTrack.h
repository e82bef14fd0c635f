#pragma once

namespace engine {
class Scene;
} // namespace engine

namespace game {

/// The straight test track of the rigs, along +z: a flat run-up from z = -20 to the ramp (top at y 0), a
/// ramp rising at `rampDegrees` over `rampLength` metres, a gap of `gap` metres, then a long flat
/// landing at ground level. A floor far below catches a car that falls short.
class RigTrack {
public:
    /// Where the ramp starts.
    static constexpr float kRampStart = 130.0f;
    /// Length of the landing after the gap.
    static constexpr float kLandingLength = 400.0f;
    /// Height of the catch floor.
    static constexpr float kFloor = -40.0f;

    float rampDegrees = 20.0f;
    float rampLength = 12.0f;
    float gap = 20.0f;

    /// Height of the ramp's lip above the ground.
    float lipHeight() const;
    /// Where the landing starts.
    float landingStart() const;
    /// Builds the track's static colliders into `scene`.
    void build(engine::Scene& scene) const;
};

} // namespace game
