/*
 * Passes this component's own entity to the shared toggle, keeping no state here.
 */
#include "game/menu/PlayUIAnim.h"

#include "engine/core/Entity.h"
#include "engine/ui/ToggleAnimation.h"

namespace game {

void PlayUIAnim::Toggle() {
    engine::ToggleAnimation::toggleOn(&entity());
}

} // namespace game
