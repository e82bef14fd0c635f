#include "game/vehicle/AiController.h"

#include "engine/vehicle/VehicleController.h"

namespace game {

// Full brake so the car does not roll on past the line; the engine goes off because a brake held at a
// standstill selects reverse and would drive the car back down the track.
void AiController::Stop() {
    if (auto* car = gameObject().getComponent<engine::VehicleController>()) {
        car->setThrottle(0.0f);
        car->setBrake(1.0f);
        car->engineRunning = false;
    }
}

} // namespace game
