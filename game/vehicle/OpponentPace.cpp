/*
 * Sets an opponent's top speed from the player's car and the level, then hands that speed and the
 * engine torque to its AI as the reference pace.
 */
#include "game/vehicle/OpponentPace.h"

#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/vehicle/VehicleController.h"
#include "game/vehicle/AiController.h"

#include <cmath>

namespace game {

float OpponentPace::share(int level) {
    // Level 1 gives 0 and level 30 gives 1; level 15 gives 14/29, a share of about 0.735.
    const float t = engine::math::clamp01(static_cast<float>(level - 1) / 29.0f);
    return kFirstShare + (kLastShare - kFirstShare) * t;
}

float OpponentPace::pace(float playerKmh) {
    // Twice the stunt speed, 236 km/h, gives a pace of only about 156.
    return playerKmh > kStuntTopKmh ? kStuntTopKmh * std::pow(playerKmh / kStuntTopKmh, kStraightsGain)
                                    : playerKmh;
}

void OpponentPace::apply(engine::Entity& car, int level, const engine::VehicleController* player) {
    auto* drive = car.getComponent<engine::VehicleController>();
    if (!drive || !player) {
        return;
    }
    drive->maxSpeed = pace(player->maxSpeed) * share(level);
    if (auto* ai = car.getComponent<AiController>()) {
        ai->_paceKmh = drive->maxSpeed;
        ai->_paceTorque = drive->engineTorque;
    }
}

} // namespace game
