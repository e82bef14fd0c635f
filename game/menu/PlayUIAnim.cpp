/*
 * Passes its own object to ToggleAnimation and keeps no open or closed state here.
 */
#include "game/menu/PlayUIAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleAnimation.h"

namespace game {

void PlayUIAnim::Toggle() {
    engine::ToggleAnimation::toggleOn(&gameObject());
}

} // namespace game
