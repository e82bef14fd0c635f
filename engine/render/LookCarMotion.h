#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

#include <array>

namespace engine {

/// Drives the look rig's car on rails: along the road at a steady speed, up the ramp, off the lip in a
/// burst of sparks, a ballistic jump, a landing in a cloud of dust, then back to the start. No physics:
/// it only has to look right.
class LookCarMotion : public Component {
public:
    /// Metres per second along the road.
    float speed = 22.0f;
    /// The ramp rises from rampStart to rampEnd (z) to rampHeight.
    float rampStart = 40.0f;
    float rampEnd = 52.0f;
    float rampHeight = 3.5f;
    /// Where each run starts, and past which z it starts again.
    float startZ = -12.0f;
    float restartZ = 260.0f;
    float wheelRadius = 0.36f;
    /// Front left, front right, rear left, rear right; the left ones are turned half round y.
    std::array<Ref<Entity>, 4> wheels;
    /// Dust kicked up while the wheels are on the ground, and the burst at the ramp's lip.
    Ref<ParticleSystem> dust;
    Ref<ParticleSystem> takeOffBurst;

    /// True between leaving the lip and touching down.
    bool airborne() const { return airborne_; }

    /// Puts the car at the start, then moves it every frame in scaled time.
    void Start() override;
    void Update() override;

private:
    float surfaceHeight(float z) const;
    void restart();

    Vector3 position_;
    float verticalSpeed_ = 0.0f;
    float forwardSpeed_ = 0.0f;
    float wheelAngle_ = 0.0f;
    bool airborne_ = false;
};

} // namespace engine
