#pragma once

#include "engine/core/Component.h"

namespace game {

/// Lift zone: while a car is inside, every physics step pushes it up and forward, once for each of
/// its colliders inside.
class ApplyForceInYAxis : public engine::Component {
public:
    /// Upward force, halved per collider and step.
    float ForceInUp = 0.0f;
    /// Forward force, halved per collider and step.
    float ForceInZ = 0.0f;

    void OnTriggerStay(engine::Collider& other) override;
};

} // namespace game
