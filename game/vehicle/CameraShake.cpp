/*
 * Maps a cause to a noise profile and a duration, then writes both to the shakers found in the
 * scene and fires them. ShakeOnShow feeds its own cause in whenever it is enabled.
 */
#include "game/vehicle/CameraShake.h"

#include "engine/core/FindObject.h"
#include "game/level/GameManagerScript.h"

namespace game {

vibrationType CameraShake::profileFor(Cause cause) {
    switch (cause) {
    case Cause::Blast:
        return vibrationType::n_extream;
    case Cause::Crush:
        return vibrationType::n_strong;
    case Cause::Landing:
        return vibrationType::n_mild;
    }
    return vibrationType::n_mild;
}

float CameraShake::secondsFor(Cause cause) {
    switch (cause) {
    case Cause::Blast:
        return 0.8f;
    case Cause::Crush:
        return 0.5f;
    case Cause::Landing:
        return 0.25f;
    }
    return 0.25f;
}

void CameraShake::shake(Cause cause) {
    // Scenery set up before the start, or a level already over, shakes nothing.
    const GameManagerScript* level = GameManagerScript::Instance();
    if (!level || !level->gameStart) {
        return;
    }
    // The last cause wins, since strengths are not compared: a landing after a blast replaces
    // n_extream and 0.8 s with n_mild and 0.25 s.
    for (M_ManageScript* shaker : engine::findObjectsOfType<M_ManageScript>()) {
        shaker->en_vibrationType = profileFor(cause);
        shaker->shootTime = secondsFor(cause);
        shaker->shoot();
    }
}

void ShakeOnShow::OnEnable() {
    CameraShake::shake(cause);
}

} // namespace game
