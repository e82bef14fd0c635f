#include "game/level/LevelSetting.h"

#include "engine/core/ClassState.h"

namespace game {

void LevelSetting::resetClassState() {
    ModeNo = 2;
    TryOnceForLevel = false;
}

namespace {
const bool kRegistered = (engine::ClassState::registerReset(&LevelSetting::resetClassState), true);
}

} // namespace game
