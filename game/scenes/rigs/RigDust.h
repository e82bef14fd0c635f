#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class VehicleController;
} // namespace engine

namespace game {

/// Shows a rig car's contact with the track: dust streams from behind while its wheels are down, a
/// burst flies when it leaves the ground, and a cloud rises where it lands.
class RigDust : public engine::Component {
public:
    /// The car watched, and the effects it drives.
    engine::Ref<engine::VehicleController> car;
    engine::Ref<engine::ParticleSystem> trail;
    engine::Ref<engine::ParticleSystem> burst;
    /// Dust per second while grounded, and particles thrown up at take-off and landing.
    float trailRate = 45.0f;
    int takeOffCount = 80;
    int landingCount = 60;

    /// Follows the wheels after the physics has moved them.
    void LateUpdate() override;

private:
    bool wasGrounded_ = true;
};

} // namespace game
