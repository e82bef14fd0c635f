#include "game/vehicle/AiController.h"

#include "engine/vehicle/VehicleController.h"

namespace game {

// Full brake rather than released pedals: a car let go at the line would roll on past it.
void AiController::Stop() {
    if (auto* car = gameObject().getComponent<engine::VehicleController>()) {
        car->setThrottle(0.0f);
        car->setBrake(1.0f);
    }
}

} // namespace game
