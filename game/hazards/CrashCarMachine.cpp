/*
 * Looks the animator up once at start, so startMachine only has to enable it when called later.
 * Return runs one tween per jaw toward mirrored local x positions, and a missing animator or jaw
 * is skipped.
 */
#include "game/hazards/CrashCarMachine.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void CrashCarMachine::Start() {
    anim = entity().getComponent<engine::Animator>();
}

void CrashCarMachine::startMachine() {
    if (engine::Animator* a = anim.get()) {
        a->setEnabled(true);
    }
}

void CrashCarMachine::Return() {
    if (engine::Entity* jaw = _obj1.get()) {
        engine::tweens::localMoveX(jaw->transform(), -kJawX, kReturnSeconds);
    }
    if (engine::Entity* jaw = _obj2.get()) {
        engine::tweens::localMoveX(jaw->transform(), kJawX, kReturnSeconds);
    }
}

} // namespace game
