/*
 * Passes each view toggle on to one bool of the current level's camera animator. No toggle clears
 * another, so several can be on at once.
 */
#include "game/vehicle/CameraViews.h"

#include "engine/anim/Animator.h"
#include "game/level/GameManagerScript.h"

namespace game {

void CameraViews::set(const char* parameter, bool on) {
    const GameManagerScript* level = GameManagerScript::Instance();
    // With no level or no animator the toggle is dropped, not kept for later.
    if (engine::Animator* views = level ? level->cameraStateAnimator.get() : nullptr) {
        views->setBool(parameter, on);
    }
}

CameraViews* CameraViews::level() {
    GameManagerScript* gm = GameManagerScript::Instance();
    return gm ? gm->entity().getComponent<CameraViews>() : nullptr;
}

void CameraViews::sidePose(bool on) {
    set("sidepose", on);
}

void CameraViews::CameraOnDepth(bool on) {
    set("depth", on);
}

void CameraViews::CameraOnHeight(bool on) {
    set("hight", on);
}

void CameraViews::CameraOnTPS(bool on) {
    set("LeftSide", on);
}

} // namespace game
