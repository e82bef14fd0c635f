#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace game {

/// Wrecks its car at a set time, as a wall would: the driver is thrown out as a ragdoll and the car
/// stops dead where it is.
class RagdollCrash : public engine::Component {
public:
    /// Seconds of driving before the wreck.
    float crashAt = 1.5f;
    /// Speed the car crashes at, metres per second, whatever it reached by then (so the throw does not
    /// change with the car's tuning).
    float crashSpeed = 14.0f;
    /// The thrown ragdoll, once the crash has happened.
    engine::Ref<engine::Entity> ragdoll;
    /// Speed of the car when it crashed, metres per second.
    float speedAtCrash = 0.0f;
    /// Simulated time of the crash, seconds.
    double crashedAt = -1.0;

    void FixedUpdate() override;
};

} // namespace game
