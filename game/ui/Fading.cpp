/*
 * Toggles the object's open/close animation once at start and again on each call.
 */
#include "game/ui/Fading.h"

#include "engine/core/Entity.h"
#include "engine/ui/ToggleAnimation.h"

namespace game {

void Fading::Start() {
    FadeInOut();
}

void Fading::FadeInOut() {
    engine::ToggleAnimation::toggleOn(&entity());
}

} // namespace game
