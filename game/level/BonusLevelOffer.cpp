#include "game/level/BonusLevelOffer.h"

#include "engine/util/Log.h"
#include "game/level/BonusLevelRun.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelSetting.h"
#include "game/level/SceneManage.h"

namespace game {

void BonusLevelOffer::OnEnable() {
    // A level played once after a video, or the bonus level itself, offers nothing.
    const bool offered =
        !LevelSetting::TryOnceForLevel && !BonusLevelRun::active &&
        BonusLevelRun::offeredAfter(LevelSetting::ModeNo, GameManagerScript::_currLevelSelected);
    engine::setActive(button, offered);
}

void BonusLevelOffer::PlayBonusLevel() {
    // A second tap while the scene loads would load it twice.
    if (loading_) {
        return;
    }
    loading_ = true;
    engine::Log::info("PlayBonusLevel");
    BonusLevelRun::active = true;
    // The bonus track starts at its own start pad.
    GameManagerScript::clearCheckpoint();
    SceneManage::loadGameplay();
}

} // namespace game
