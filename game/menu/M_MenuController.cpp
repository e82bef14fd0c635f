#include "game/menu/M_MenuController.h"

#include "engine/core/ClassState.h"

namespace game {

void M_MenuController::resetClassState() {
    comingFromMainMenu = true;
}

namespace {
const bool kRegistered = (engine::ClassState::registerReset(&M_MenuController::resetClassState), true);
}

} // namespace game
