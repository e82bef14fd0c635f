/*
 * Moves to the target's position each frame while one exists.
 */
#include "game/vehicle/FollowAiCar.h"

namespace game {

void FollowAiCar::Update() {
    if (target) {
        follow(target->transform().position());
    }
}

} // namespace game
