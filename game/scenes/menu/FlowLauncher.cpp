/*
 * Sets the tutorial flag from progress values, then decides whether the flow object wakes.
 */
#include "game/scenes/menu/FlowLauncher.h"

#include "game/level/FlowManager.h"
#include "game/rewards/Tutorial.h"

namespace game {

void FlowLauncher::Start() {
    FlowManager::isTutorialLevel = Tutorial::Game_tutorial() == 0;
    // Level1 at 1 overrides a tutorial value of 0.
    if (FlowManager::Level1() == 1) {
        FlowManager::isTutorialLevel = false;
    }
    if (FlowManager::isTutorialLevel || FlowManager::Level1() == 0 || FlowManager::Level2() == 0) {
        engine::setActive(flowManager, true);
    }
}

} // namespace game
