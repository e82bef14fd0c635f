#include "game/level/LowTimeTick.h"

#include "game/level/GameManagerScript.h"

namespace game {

void LowTimeTick::Update() {
    GameManagerScript* level = GameManagerScript::Instance();
    if (!level) {
        return;
    }
    if (level->ended) {
        // A win with little time left would otherwise tick on over the completion screen.
        engine::setActive(level->timerTickSound, false);
        return;
    }
    if (!level->gameStart) {
        return;
    }
    if (!started_) {
        // From GO the low-time clock holds what the level clock holds, a checkpoint's clock included.
        started_ = true;
        level->UpdateTime(level->M_timer - level->Level_clockTime);
    }
    level->LevelTimer();
}

} // namespace game
