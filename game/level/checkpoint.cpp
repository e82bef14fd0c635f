/*
 * Turns a trigger volume into both a save point and a landing spot. A human player's car entering
 * it has the restart point, mode, level and clock copied into static fields of GameManagerScript,
 * where helcopterlanding later reads the point to place the helicopter. That helicopter,
 * descending into the volume, starts a timed routine that frees the car before the helicopter
 * climbs away.
 */
#include "game/level/checkpoint.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Wait.h"
#include "engine/util/Log.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HeliCopterMovement.h"
#include "game/level/LevelSetting.h"
#include "game/menu/M_MenuController.h"
#include "game/vehicle/HealthScript.h"

namespace game {

void checkpoint::OnTriggerEnter(engine::Collider& other) {
    if (other.compareTag("Player")) {
        const auto* health = other.entity().getComponentInParent<HealthScript>();
        if (health && health->_playerType != playerType::AiPlayer) {
            store();
        }
        return;
    }
    if (!other.compareTag("helicopter") || landing_) {
        return;
    }
    auto* heli = other.entity().getComponentInParent<HeliCopterMovement>();
    // Only a helicopter coming down for a revive lands here; one flying past or leaving goes on.
    if (!heli || !heli->MoveDown || heli->currentTarget == 1) {
        return;
    }
    // Both are set before the routine starts: it uses copterMovement at once without a null check,
    // and landing_ keeps another collider of the helicopter from starting a second landing.
    copterMovement = heli;
    landing_ = true;
    startRoutine(landHelicopter());
}

void checkpoint::OnTriggerExit(engine::Collider& other) {
    if (other.compareTag("Player")) {
        // Later passes still store the point, but silently.
        soundPlayed = true;
    }
}

void checkpoint::store() {
    const engine::Transform& t = transform();
    const engine::Transform* parent = t.parent();
    // Only the parent's position counts here, not its rotation or scale: local x 3 under a parent
    // at x 100 gives 103.
    const float x = t.localPosition().x + (parent ? parent->position().x : 0.0f);
    const engine::Vector3 at = t.position();
    CheckPointPosition = {x, at.y + offset, at.z};
    GameManagerScript::checkpointpostion = CheckPointPosition;
    GameManagerScript::checkpointname = name();
    GameManagerScript::_lastLevelCheckPointActive = true;
    GameManagerScript::checkpointactive = true;
    GameManagerScript::checkpointMode = LevelSetting::ModeNo;
    GameManagerScript::checkpointLevel = GameManagerScript::_currLevelSelected;
    M_MenuController::comingFromMainMenu = false;
    if (GameManagerScript* level = GameManagerScript::Instance()) {
        GameManagerScript::M_time_lastCheckPoint = level->M_timer;
    }
    engine::AudioSource* sound = checkpointSound.get();
    if (sound && !sound->isPlaying() && !soundPlayed) {
        sound->play();
    }
}

engine::Routine checkpoint::landHelicopter() {
    engine::Log::info("LandHelicopter");
    copterMovement->UnLockYAxisRotation();
    co_await engine::WaitForSeconds(kLandStep);
    // The reference is fetched again after each wait, as the helicopter may be gone by then; the
    // car is released either way.
    if (HeliCopterMovement* heli = copterMovement.get()) {
        heli->MoveDown = false;
    }
    if (GameManagerScript* level = GameManagerScript::Instance()) {
        level->CarParentNull();
        level->enableCarCamera();
    }
    co_await engine::WaitForSeconds(kLandStep);
    if (HeliCopterMovement* heli = copterMovement.get()) {
        heli->MoveUp = true;
        engine::destroy(&heli->entity(), kGoneAfter);
    }
}

} // namespace game
