#include "game/level/LevelSetting.h"

#include "engine/core/ClassState.h"

namespace game {

// The level selection screen is still being built; these entry points do nothing yet.
void LevelSetting::ArcadeMode() {}
void LevelSetting::RacingMode() {}
void LevelSetting::ChallengeMode() {}
void LevelSetting::OnSelectLevel_2(std::int32_t, std::int32_t) {}
void LevelSetting::SliderToLvl() {}
void LevelSetting::WatchVideoToPlaySuccess() {}
void LevelSetting::RewardedVideoComplete() {}

void LevelSetting::resetClassState() {
    ModeNo = 2;
    TryOnceForLevel = false;
}

namespace {
const bool kRegistered = (engine::ClassState::registerReset(&LevelSetting::resetClassState), true);
}

} // namespace game
