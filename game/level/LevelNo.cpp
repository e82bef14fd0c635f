/*
 * Clears the "play" flag of the animator on its own object, if there is one.
 */
#include "game/level/LevelNo.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void LevelNo::StopAnim() {
    if (auto* animator = gameObject().getComponent<engine::Animator>()) {
        animator->setBool("play", false);
    }
}

} // namespace game
