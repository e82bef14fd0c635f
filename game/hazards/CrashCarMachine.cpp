/*
 * Switches on the animator of its own object and tweens two jaws to mirrored local positions, each
 * jaw checked separately so that a missing one does not hold back the other.
 */
#include "game/hazards/CrashCarMachine.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void CrashCarMachine::Start() {
    // This overwrites anim, so a reference assigned before Start does not survive it.
    anim = gameObject().getComponent<engine::Animator>();
}

void CrashCarMachine::startMachine() {
    if (engine::Animator* a = anim.get()) {
        a->setEnabled(true);
    }
}

void CrashCarMachine::Return() {
    if (engine::GameObject* jaw = _obj1.get()) {
        engine::tweens::localMoveX(jaw->transform(), -kJawX, kReturnSeconds);
    }
    if (engine::GameObject* jaw = _obj2.get()) {
        engine::tweens::localMoveX(jaw->transform(), kJawX, kReturnSeconds);
    }
}

} // namespace game
