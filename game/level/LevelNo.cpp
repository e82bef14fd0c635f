/*
 * Clears the animator's "play" flag on request, and does nothing on an object without an animator.
 */
#include "game/level/LevelNo.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"

namespace game {

void LevelNo::StopAnim() {
    if (auto* animator = entity().getComponent<engine::Animator>()) {
        animator->setBool("play", false);
    }
}

} // namespace game
