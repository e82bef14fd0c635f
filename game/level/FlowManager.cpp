#include "game/level/FlowManager.h"

#include "engine/core/ClassState.h"
#include "engine/platform/Preferences.h"

namespace game {

std::int32_t FlowManager::Level1() {
    return engine::Preferences::current().getInt("Level1", 0);
}

void FlowManager::Level1(std::int32_t value) {
    engine::Preferences::current().setInt("Level1", value);
}

std::int32_t FlowManager::Level2() {
    return engine::Preferences::current().getInt("Level2", 0);
}

void FlowManager::Level2(std::int32_t value) {
    engine::Preferences::current().setInt("Level2", value);
}

void FlowManager::resetClassState() {
    isTutorialLevel = false;
    TutorialFailed = false;
}

namespace {
const bool kRegistered = (engine::ClassState::registerReset(&FlowManager::resetClassState), true);
}

} // namespace game
