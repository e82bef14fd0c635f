#include "game/menu/M_CarEconomy.h"

#include "engine/core/ClassState.h"

namespace game {

void M_CarEconomy::resetClassState() {
    TryOnce_VehicalSelection = false;
    tryOnceCarUnlock = 0;
}

namespace {
const bool kRegistered = (engine::ClassState::registerReset(&M_CarEconomy::resetClassState), true);
}

} // namespace game
