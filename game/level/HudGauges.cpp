/*
 * Samples the driven car at a fixed interval and passes its speed, needle angle and boost fuel to
 * the HUD.
 */
#include "game/level/HudGauges.h"

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/vehicle/VehicleController.h"
#include "game/level/UIController.h"

#include <cmath>

namespace game {

void HudGauges::Update() {
    sinceReading_ += engine::Engine::current().time().unscaledDeltaTime();
    engine::VehicleController* car = engine::VehicleController::activePlayer();
    UIController* hud = UIController::Instance();
    // The counter is reset only by a real reading, so once a car and a HUD both exist the first
    // one comes without a further wait.
    if (sinceReading_ < kInterval || !car || !hud) {
        return;
    }
    sinceReading_ = 0.0f;
    const float speed = std::abs(car->speedKmh());
    // At half of maxSpeed the share is 0.5 and the needle angle -90 degrees; a maxSpeed of zero
    // gives 0 instead of a division by zero.
    const float share = car->maxSpeed > 0.0f ? engine::math::clamp01(speed / car->maxSpeed) : 0.0f;
    hud->SpeedMeter(kFullScale * share, speed);
    hud->ChangeOfNos(car->boostFuel());
}

} // namespace game
