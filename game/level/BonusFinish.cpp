#include "game/level/BonusFinish.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "game/hazards/CarContact.h"
#include "game/level/GameManagerScript.h"

namespace game {

void BonusFinish::OnTriggerEnter(engine::Collider& other) {
    // A car is several colliders; the first of them to arrive ends the level.
    if (crossed_ || !other.entity().compareTag("Player") || CarContact::isOpponent(other)) {
        return;
    }
    crossed_ = true;
    GameManagerScript* level = GameManagerScript::Instance();
    if (!level) {
        return;
    }
    if (level->cameraStateAnimator) {
        level->cameraStateAnimator->play("Complete");
    }
    level->startRoutine(level->LevelCompleteFor_Bonuse());
}

} // namespace game
