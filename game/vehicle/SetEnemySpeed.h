#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <map>

namespace engine {
class VehicleController;
}

namespace game {

/// A zone on the opponent's track that sets the opponent's engine torque for a while.
class SetEnemySpeed : public engine::Component {
public:
    /// Engine torque inside the zone's time, newton-metres.
    float newSpeed = 0.0f;
    /// The torque restored afterwards, taken from the car as it enters.
    float oldSpeed = 0.0f;
    /// Seconds (scaled) until the torque is restored.
    float resetTime = 10.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Routine restore(engine::Ref<engine::VehicleController> car);

    // Colliders of each car inside: a car with several colliders enters once.
    std::map<const engine::Entity*, int> inside_;
};

} // namespace game
