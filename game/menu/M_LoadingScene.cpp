/*
 * Starts a routine on enable that switches a list of cars on, pausing after each one.
 */
#include "game/menu/M_LoadingScene.h"

#include "engine/routine/Wait.h"

namespace game {

void M_LoadingScene::OnEnable() {
    startRoutine(lineUp());
}

engine::Routine M_LoadingScene::lineUp() {
    for (const auto& car : cars) {
        engine::setActive(car, true);
        co_await engine::WaitForSeconds(delay);
    }
}

} // namespace game
